#pragma once
// How the bot plays the word puzzle once the park's puzzle button has opened it: play the
// next level from the home screen, spell words by dragging across the wheel's letters (the
// words of the game's lists the letters make, longest first), take a hint now and then when
// the words run dry, play on to the next level a few times, then go back to the park.
#include <optional>
#include <set>
#include <string>

#include "app/autoplay/autoplay_figures.h"
#include "app/autoplay/bot_action.h"
#include "app/autoplay/screen_reading.h"
#include "app/autoplay/word_finder.h"

namespace app::autoplay {

class PuzzlePlayer {
 public:
  explicit PuzzlePlayer(WordFinder words) : words_(std::move(words)) {}

  // Whether the puzzle is on screen.
  static bool Showing(const UiSnapshot& screen);
  // What to press in the puzzle now; nothing when the bot waits.
  std::optional<BotAction> Decide(const UiSnapshot& screen, double time, AutoplayFigures& figures);

 private:
  std::optional<BotAction> Popups(const UiSnapshot& screen, AutoplayFigures& figures);
  std::optional<BotAction> Spell(const UiSnapshot& screen, AutoplayFigures& figures);
  bool VisitOver(double time) const;

  WordFinder words_;
  std::string level_;  // the wheel and the level it was read on
  std::vector<std::string> candidates_;
  size_t next_ = 0;
  int triesSinceHint_ = 0;
  bool inVisit_ = false;
  double visitStart_ = 0.0;
  int levelsThisVisit_ = 0;
  bool completeSeen_ = false;
};

}  // namespace app::autoplay
