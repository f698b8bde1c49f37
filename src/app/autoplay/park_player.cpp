/*
 * Chooses the bot's next press in the park from a snapshot of the visible UI. Decide reads the
 * coins and the player level, then tries its steps in a fixed order, and the first one that gives
 * an action ends the look. The steps share state between looks: coins_ sets the budgets,
 * lastAdAsked_ spaces out advertisement requests, panelPurchases_ limits a menu visit, and
 * location_ picks the price table. Actions point at nodes of the snapshot, so the snapshot must
 * outlive them.
 */
#include "app/autoplay/park_player.h"

#include <algorithm>

#include "app/autoplay/short_currency.h"
#include "app/autoplay/upgrade_choice.h"

namespace app::autoplay {
namespace {

// Both panels have a closeBtn, so this part of the path tells them apart.
constexpr const char* kOrnamentsPanel = "/ParkPanelsCanvas/menuPanel/";
constexpr const char* kLocationsPanel = "/ParkPanelsCanvas/panel/";
// How often the bot looks into the menus and the puzzle, in game seconds.
constexpr double kCastleEvery = 25.0;
constexpr double kOrnamentsEvery = 40.0;
constexpr double kLocationsEvery = 60.0;
constexpr double kPuzzleEvery = 300.0;
// A tap on the speed-up button this often keeps its boost (3 s of boosted game time) going.
constexpr double kBoostTapEvery = 1.5;
// An advertisement asked for that has not come by then is not asked for again before this.
constexpr double kAdRetrySeconds = 8.0;
// A full-screen advertisement that opens this soon after the bot asked for one is its reward.
constexpr double kRewardedWithin = 10.0;
// Spare coins a player spends in the menus: a price up to this share of the purse.
constexpr double kCastleShare = 0.5;
constexpr double kOrnamentShare = 0.25;
// At most this many purchases on one visit to a menu, so the main upgrades get their turn.
constexpr int kPurchasesPerVisit = 4;

// One main upgrade: its button, the badge that shows it is offered for an advertisement, its key
// in the figures' upgrades, and the track whose gain the income table knows.
struct TrackButton {
  const char* node;
  const char* badge;
  const char* name;
  Track track;
};
constexpr TrackButton kTracks[] = {
    {"upgradeSpeedBtn", "speedAdObject", "speed", Track::Speed},
    {"upgradeTicketBtn", "ticketAdObject", "ticket", Track::Ticket},
    {"upgradeSlidesBtn", "sliderAdObject", "slides", Track::Slides},
};

// The same without a track: the income tables do not cover these, so they are bought on price
// alone.
struct CastleButton {
  const char* node;
  const char* badge;
  const char* name;
};
constexpr CastleButton kCastle[] = {
    {"uLobbyCapacityBtn", "uLobbyCapacityAdObj", "lobby"},
    {"uQueueFrequencyBtn", "uQueueFrequencyAdObj", "frequency"},
    {"uQueueCapacityBtn", "uQueueCapacityAdObj", "queue"},
};

// Gives -1 when the label holds no readable price, so callers must rule out negative values before
// comparing with the purse.
double PriceUnder(const UiSnapshot& screen, const UiNode& button, const char* label) {
  const std::optional<double> price = ParseShortCurrency(TextInside(screen, button, label));
  return price.value_or(-1.0);
}

// The first text under a node: where the castle's buttons carry their price.
std::string FirstText(const UiSnapshot& screen, const UiNode& parent) {
  // The slash keeps out neighbours whose names merely begin the same: "/menu/buy" must not match
  // "/menu/buyAll/text".
  const std::string prefix = parent.path + "/";
  for (const UiNode& node : screen.nodes) {
    if (node.path.starts_with(prefix) && node.text) {
      return *node.text;
    }
  }
  return {};
}

}  // namespace

ParkPlayer::ParkPlayer(std::vector<std::optional<IncomeTable>> tables)
    : tables_(std::move(tables)) {}

std::optional<BotAction> ParkPlayer::Decide(const UiSnapshot& screen, double time,
                                            AutoplayFigures& figures) {
  if (const UiNode* coins = Named(screen, "coinsTxt", "/TopBar/")) {
    // An unreadable amount keeps the last known purse, so one bad reading does not upset the
    // budgets.
    coins_ = ParseShortCurrency(coins->text.value_or("")).value_or(coins_);
  }
  if (const UiNode* level = Named(screen, "levelTxt", "/TopBar/")) {
    if (std::optional<int> value = FirstNumber(level->text.value_or(""))) {
      figures.SawPlayerLevel(*value, time);
    }
  }
  // Autoplay::Tick has already asked this about the same screen, but NoteAd counts only a change,
  // so nothing is counted twice. The action can be empty here: the bot then waits for the
  // advertisement and tries nothing else.
  if (std::optional<BotAction> action; InFront(screen, time, figures, action)) {
    return action;
  }
  for (auto step : {&ParkPlayer::Panels, &ParkPlayer::Offers}) {
    if (std::optional<BotAction> action = (this->*step)(screen, time, figures)) {
      return action;
    }
  }
  // Castle, Ornaments and Locations act only while their own panel is open. They run before Menus,
  // so an open panel is used and closed before the next one is opened.
  if (std::optional<BotAction> action = Castle(screen, figures)) {
    return action;
  }
  if (std::optional<BotAction> action = Ornaments(screen, figures)) {
    return action;
  }
  if (std::optional<BotAction> action = Locations(screen, time, figures)) {
    return action;
  }
  if (std::optional<BotAction> action = Menus(screen, time)) {
    return action;
  }
  if (std::optional<BotAction> action = Upgrade(screen, time, figures)) {
    return action;
  }
  return SpeedUp(screen, time, figures);
}

bool ParkPlayer::InFront(const UiSnapshot& screen, double time, AutoplayFigures& figures,
                         std::optional<BotAction>& action) {
  // Must run first, since it sets adShowing_, which the result depends on. An advertisement with
  // nothing to press yet is still in front.
  NoteAd(screen, time, figures);
  action = Interrupts(screen, time, figures);
  return adShowing_ || action.has_value();
}

void ParkPlayer::NoteAd(const UiSnapshot& screen, double time, AutoplayFigures& figures) {
  const bool showing = Named(screen, "Countdown", "/Full Screen Ad/") != nullptr ||
                       Named(screen, "Close", "/Full Screen Ad/") != nullptr;
  // Only the change from hidden to showing counts, so an advertisement seen on twenty looks is
  // counted once. One asked for at 100 and first seen at 104 is a reward; first seen at 115, it is
  // an interstitial.
  if (showing && !adShowing_) {
    if (time - lastAdAsked_ <= kRewardedWithin) {
      ++figures.rewardedAds;
      figures.boosters += askedForBooster_ ? 1 : 0;
      // Uses the request up: another advertisement without a new request counts as an
      // interstitial, and Watch may ask again without waiting.
      lastAdAsked_ = -1e9;
    } else {
      ++figures.interstitialAds;
    }
  }
  adShowing_ = showing;
}

// Gives nothing while the last request is younger than kAdRetrySeconds, so callers need another
// move ready. Otherwise it notes the time and whether a booster was asked for, which NoteAd needs
// to credit the advertisement when it opens.
std::optional<BotAction> ParkPlayer::Watch(const UiNode* offer, double time, bool booster) {
  if (time - lastAdAsked_ < kAdRetrySeconds) {
    return std::nullopt;
  }
  lastAdAsked_ = time;
  askedForBooster_ = booster;
  return TapOn(offer);
}

// What stands in front of everything: the consent form, an advertisement, the rating prompt.
std::optional<BotAction> ParkPlayer::Interrupts(const UiSnapshot& screen, double,
                                                AutoplayFigures&) {
  // An advertisement is sat through: closed only once its countdown has run out.
  const bool counting = Named(screen, "Countdown", "/Full Screen Ad/") != nullptr;
  // The order is the priority: Keep is pressed ahead of Close when both can be.
  for (auto [name, within] : {std::pair{"Keep", "/Full Screen Ad/"},
                              std::pair{counting ? "" : "Close", "/Full Screen Ad/"},
                              std::pair{"Accept", "/Consent/"}, std::pair{"laterBtn", ""}}) {
    if (const UiNode* node = Named(screen, name, within); Pressable(node)) {
      return TapOn(node);
    }
  }
  return std::nullopt;
}

std::optional<BotAction> ParkPlayer::Panels(const UiSnapshot& screen, double time,
                                            AutoplayFigures&) {
  // The tripled reward is tried first. If Watch declines because an advertisement was just asked
  // for, the same look falls through to the plain collect button, so the panel does not hold up
  // the game.
  for (const char* panel : {"/LevelUp/", "/PassiveIncome/"}) {
    if (const UiNode* tripled = Named(screen, "x3CollectBtn", panel); Pressable(tripled)) {
      if (auto watch = Watch(tripled, time, false)) {
        return watch;
      }
    }
    if (const UiNode* collect = Named(screen, "collectBtn", panel); Pressable(collect)) {
      return TapOn(collect);
    }
  }
  if (const UiNode* tenfold = Named(screen, "get10xRewardBtn"); Pressable(tenfold)) {
    if (auto watch = Watch(tenfold, time, false)) {
      return watch;
    }
  }
  // Closing comes after the reward buttons, so a reward is asked for before its panel is
  // dismissed.
  for (auto [name, within] :
       {std::pair{"closeRewardBtn", ""}, std::pair{"close10xRewardBtn", ""},
        std::pair{"_closeBtn", "/NewSlide/"}, std::pair{"closeBtn", "/NewSlide/"}}) {
    if (const UiNode* node = Named(screen, name, within); Pressable(node)) {
      return TapOn(node);
    }
  }
  // A level-up waiting on the top bar opens its panel, once no other panel is in the way.
  if (const UiNode* waiting = Named(screen, "lvlUpBtn", "/TopBar/"); Pressable(waiting)) {
    return TapOn(waiting);
  }
  return std::nullopt;
}

std::optional<BotAction> ParkPlayer::Offers(const UiSnapshot& screen, double time,
                                            AutoplayFigures& figures) {
  // Passing true marks the request as a booster. It is counted when the advertisement opens, not
  // when the button is pressed.
  for (const char* offer : {"offerBtn", "doubleProfit10MinsBtn"}) {
    if (const UiNode* button = Named(screen, offer); Pressable(button)) {
      if (std::optional<BotAction> watch = Watch(button, time, true)) {
        return watch;
      }
    }
  }
  if (const UiNode* drone = Named(screen, "droneBtn"); Pressable(drone)) {
    ++figures.droneTaps;
    return TapOn(drone);
  }
  return std::nullopt;
}

std::optional<BotAction> ParkPlayer::Castle(const UiSnapshot& screen, AutoplayFigures& figures) {
  // No action means the menu is closed and Decide goes on. While it is open the result is always a
  // tap: one purchase per look, or the close button once the visit's limit is reached or nothing
  // fits the budget.
  if (!Named(screen, "menuPanel", "/CastleMenu/")) {
    return std::nullopt;
  }
  if (panelPurchases_ < kPurchasesPerVisit) {
    for (const CastleButton& track : kCastle) {
      const UiNode* button = Named(screen, track.node, "/CastleMenu/");
      if (!Pressable(button)) {
        continue;
      }
      const bool free = Named(screen, track.badge, "/CastleMenu/") != nullptr;
      const std::optional<double> price = ParseShortCurrency(FirstText(screen, *button));
      // With 1000 coins a price up to 500 is accepted. A price that cannot be read is passed over
      // unless the badge makes it free.
      if (free || (price && *price <= coins_ * kCastleShare)) {
        ++panelPurchases_;
        ++figures.upgrades[track.name];
        return TapOn(button);
      }
    }
  }
  return TapOn(Named(screen, "closeBtn", "/CastleMenu/"));
}

std::optional<BotAction> ParkPlayer::Ornaments(const UiSnapshot& screen, AutoplayFigures& figures) {
  const UiNode* close = Named(screen, "closeBtn", kOrnamentsPanel);
  const UiNode* scroll = Named(screen, "menuScroll", kOrnamentsPanel);
  if (!close || !scroll) {
    return std::nullopt;
  }
  if (panelPurchases_ < kPurchasesPerVisit) {
    for (const UiNode* element : Children(screen, *scroll)) {
      const UiNode* button = Inside(screen, *element, "button");
      if (!Pressable(button)) {
        continue;
      }
      const bool free = Inside(screen, *element, "adImage") != nullptr;
      const double price = PriceUnder(screen, *button, "Price");
      // With 1000 coins the limit is 250. Without the lower bound, the -1 of an unreadable price
      // would pass as a bargain.
      if (free || (price >= 0.0 && price <= coins_ * kOrnamentShare)) {
        ++panelPurchases_;
        ++figures.ornaments;
        return TapOn(button);
      }
    }
  }
  return TapOn(close);
}

std::optional<BotAction> ParkPlayer::Locations(const UiSnapshot& screen, double time,
                                               AutoplayFigures& figures) {
  const UiNode* close = Named(screen, "closeBtn", kLocationsPanel);
  const UiNode* list = Named(screen, "Entries", kLocationsPanel);
  if (!close || !list) {
    return std::nullopt;
  }
  // An entry's position is its location number, the same index that tables_ and locationReachedAt
  // use, so the order of this list matters.
  const std::vector<const UiNode*> entries = Children(screen, *list);
  int unlocked = 0;
  const UiNode* best = nullptr;
  double bestIncome = -1.0;
  double currentIncome = 0.0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (Inside(screen, *entries[i], "buttonlockedPanel")) {
      continue;
    }
    ++unlocked;
    const double income =
        ParseShortCurrency(TextInside(screen, *entries[i], "infoTxt")).value_or(0.0);
    const UiNode* button = Inside(screen, *entries[i], "button");
    // An unlocked park whose button cannot be pressed is taken to be the one being played. This
    // brings location_ back in line with the screen on each visit.
    if (!Pressable(button)) {
      location_ = static_cast<int>(i);
      currentIncome = income;
      continue;
    }
    // A park never played is worth a visit; after that, the one that earns most.
    const bool unseen = !figures.locationReachedAt.contains(static_cast<int>(i));
    // The huge value puts unseen parks ahead of real incomes. As the comparison is strict, the
    // first of several unseen parks wins.
    const double worth = unseen ? 1e300 : income;
    if (worth > bestIncome) {
      best = button;
      bestIncome = worth;
    }
  }
  figures.locationsUnlocked = std::max(figures.locationsUnlocked, unlocked);
  // try_emplace keeps the first time a park was reached, so coming back later does not move it.
  figures.locationReachedAt.try_emplace(location_, time);
  // Moving needs a strictly higher income: with 120 here and 90 as the best elsewhere, the panel
  // is just closed.
  if (best && bestIncome > currentIncome) {
    // Recovers the chosen button's location number by finding the entry whose path contains it.
    const size_t index =
        static_cast<size_t>(std::find_if(entries.begin(), entries.end(),
                                         [&](const UiNode* entry) {
                                           return best->path.starts_with(entry->path + "/");
                                         }) -
                            entries.begin());
    // Set at the tap, so that Upgrade uses the new park's table from the next look on.
    location_ = static_cast<int>(index);
    figures.locationReachedAt.try_emplace(location_, time);
    return TapOn(best);
  }
  return TapOn(close);
}

std::optional<BotAction> ParkPlayer::Upgrade(const UiSnapshot& screen, double time,
                                             AutoplayFigures& figures) {
  const IncomeTable* table = location_ < static_cast<int>(tables_.size()) && tables_[location_]
                                 ? &*tables_[location_]
                                 : nullptr;
  TrackLevels levels;
  std::vector<UpgradeOption> options;
  std::vector<const TrackButton*> tracks;
  // The levels are read in a pass of their own because a track's gain depends on all three: each
  // must be known before the first Gain call.
  for (const TrackButton& track : kTracks) {
    const UiNode* button = Named(screen, track.node);
    if (!button) {
      return std::nullopt;  // the park's buttons are covered
    }
    const int level = FirstNumber(TextInside(screen, *button, "Level")).value_or(1);
    (track.track == Track::Speed    ? levels.speed
     : track.track == Track::Ticket ? levels.ticket
                                    : levels.slides) = level;
  }
  for (const TrackButton& track : kTracks) {
    const UiNode* button = Named(screen, track.node);
    const double price = PriceUnder(screen, *button, "Amount");
    if (price < 0.0) {
      continue;  // MAX
    }
    if (!Pressable(button)) {
      continue;  // neither affordable nor offered for an advertisement
    }
    const bool free = Named(screen, track.badge) != nullptr;
    if (free && time - lastAdAsked_ < kAdRetrySeconds) {
      continue;  // the last advertisement asked for has not come yet
    }
    // Without a table every track counts as gaining 1, which leaves the price as the only
    // difference between them.
    const double gain = table ? table->Gain(levels, track.track) : 1.0;
    // An upgrade offered for an advertisement costs no coins. The price of 0 also sends it through
    // Watch below.
    options.push_back({track.node, free ? 0.0 : price, gain});
    tracks.push_back(&track);
  }
  const UpgradeOption* best = BestIncomePerCoin(options);
  if (!best) {
    return std::nullopt;
  }
  const UiNode* button = Named(screen, best->node);
  // tracks is filled in step with options, so the offset of best serves both. With speed at MAX
  // the options are ticket and slides, and offset 1 means slides.
  const TrackButton& track = *tracks[static_cast<size_t>(best - options.data())];
  std::optional<BotAction> press =
      best->price <= 0.0 ? Watch(button, time, false) : std::optional(TapOn(button));
  // Watch can decline, so the upgrade is counted only when there is a press.
  if (press) {
    ++figures.upgrades[track.name];
  }
  return press;
}

std::optional<BotAction> ParkPlayer::Menus(const UiSnapshot& screen, double time) {
  // `last` points at the member that holds the menu's previous visit, so one loop can both test
  // and update it.
  struct Visit {
    const char* node;
    double every;
    double* last;
  };
  const Visit visits[] = {{"castleBtn", kCastleEvery, &lastCastle_},
                          {"ornamentBtn", kOrnamentsEvery, &lastOrnaments_},
                          {"locationsBtn", kLocationsEvery, &lastLocations_},
                          {"slidePuzzleBtn", kPuzzleEvery, &lastPuzzle_}};
  // When several menus are due, the earlier entry goes first. The time is noted only on a press,
  // so a menu whose button is covered stays due. A castle visit at 100 is due again from 125.
  for (const Visit& visit : visits) {
    const UiNode* button = Named(screen, visit.node);
    if (time - *visit.last >= visit.every && Pressable(button)) {
      *visit.last = time;
      // One counter serves the castle and the ornaments, so each opened menu starts with a full
      // allowance.
      panelPurchases_ = 0;
      return TapOn(button);
    }
  }
  return std::nullopt;
}

std::optional<BotAction> ParkPlayer::SpeedUp(const UiSnapshot& screen, double time,
                                             AutoplayFigures& figures) {
  const UiNode* boost = Named(screen, "boostBtn");
  // Skipped while the last tap still works: after a tap at 10.0 the next can come from 11.5. Until
  // then Decide ends without an action.
  if (time - lastBoostTap_ < kBoostTapEvery || !Pressable(boost)) {
    return std::nullopt;
  }
  lastBoostTap_ = time;
  ++figures.speedUpTaps;
  return TapOn(boost);
}

}  // namespace app::autoplay
