#pragma once
// How the bot plays the park, one decision at a time from what is on screen: answer the
// consent form and the rating prompt, sit out advertisements to their close button, collect
// the level-up, new-slide, offline and drone panels (through the advertisement when one is
// offered), take round boosters, the ten-minute doubling and the drone, buy the upgrade with
// the best income per coin, now and then open the castle, ornaments and parks menus to buy
// and to move to the best park, and otherwise keep the speed-up button pressed now and then. It
// only ever picks buttons that are interactable.
#include <optional>

#include "app/autoplay/autoplay_figures.h"
#include "app/autoplay/bot_action.h"
#include "app/autoplay/income_table.h"
#include "app/autoplay/screen_reading.h"

namespace app::autoplay {

class ParkPlayer {
 public:
  // The parks' price lists, by location number (missing ones are skipped).
  explicit ParkPlayer(std::vector<std::optional<IncomeTable>> tables);

  // What to press now, counted in `figures`; nothing when the bot waits.
  std::optional<BotAction> Decide(const UiSnapshot& screen, double time, AutoplayFigures& figures);
  // Whether something stands in front of the game (an advertisement, the consent form, the
  // rating prompt), with what to press about it, if anything; checked before any move in the
  // park or the puzzle.
  bool InFront(const UiSnapshot& screen, double time, AutoplayFigures& figures,
               std::optional<BotAction>& action);
  int currentLocation() const { return location_; }

 private:
  std::optional<BotAction> Interrupts(const UiSnapshot& screen, double time,
                                      AutoplayFigures& figures);
  std::optional<BotAction> Panels(const UiSnapshot& screen, double time, AutoplayFigures& figures);
  std::optional<BotAction> Castle(const UiSnapshot& screen, AutoplayFigures& figures);
  std::optional<BotAction> Ornaments(const UiSnapshot& screen, AutoplayFigures& figures);
  std::optional<BotAction> Locations(const UiSnapshot& screen, double time,
                                     AutoplayFigures& figures);
  std::optional<BotAction> Offers(const UiSnapshot& screen, double time, AutoplayFigures& figures);
  std::optional<BotAction> Upgrade(const UiSnapshot& screen, double time, AutoplayFigures& figures);
  std::optional<BotAction> Menus(const UiSnapshot& screen, double time);
  std::optional<BotAction> SpeedUp(const UiSnapshot& screen, double time, AutoplayFigures& figures);
  void NoteAd(const UiSnapshot& screen, double time, AutoplayFigures& figures);
  // A press that asks for a rewarded advertisement, unless one was asked for just now.
  std::optional<BotAction> Watch(const UiNode* offer, double time, bool booster);

  std::vector<std::optional<IncomeTable>> tables_;
  int location_ = 0;
  double coins_ = 0.0;
  double lastCastle_ = 0.0;
  double lastOrnaments_ = 0.0;
  double lastLocations_ = 0.0;
  double lastBoostTap_ = 0.0;
  double lastAdAsked_ = -1e9;
  double lastPuzzle_ = 0.0;
  bool adShowing_ = false;
  bool askedForBooster_ = false;
  int panelPurchases_ = 0;
};

}  // namespace app::autoplay
