/*
 * Plays the word puzzle one press or drag per call. Decide handles the first screen it recognises
 * in a fixed order: finished level, popup, home screen, letter wheel, then whatever else has a
 * back button. Between calls it keeps the visit's start time and level count, along with the
 * current wheel, its candidate words and the place reached in them. Taps go only to interactable
 * buttons; when there is none to press, the call returns nothing and the next one looks again.
 */
#include "app/autoplay/puzzle_player.h"

#include "app/autoplay/short_currency.h"

namespace app::autoplay {
namespace {

// Pieces of node paths, matched anywhere in a path; the closing slash means only nodes below the
// named one match.
constexpr const char* kCanvas = "/Puzzle Canvas/";
constexpr const char* kPopups = "/Puzzle Canvas/Popups/";
constexpr const char* kGame = "/Puzzle Canvas/Screens/game/";
constexpr const char* kMain = "/Puzzle Canvas/Screens/main/";
// A visit to the puzzle ends after this many levels or this much game time.
constexpr int kLevelsPerVisit = 2;
constexpr double kVisitSeconds = 240.0;
// After this many words without a hint, a hint when the puzzle's coins pay for it.
constexpr int kTriesPerHint = 25;
// Seconds a letter takes under the finger.
constexpr double kSecondsPerLetter = 0.08;

// The popups' buttons that send a popup away, in the order a player would press them.
constexpr const char* kDismiss[] = {"acceptButton", "claimButton", "okButton", "closeButton"};

}  // namespace

bool PuzzlePlayer::Showing(const UiSnapshot& screen) {
  return Named(screen, "topBarLevelText", kCanvas) != nullptr ||
         Named(screen, "playButton", kMain) != nullptr;
}

// Either limit is enough: a visit begun at 100 s is over at 340 s, or sooner once two levels are
// done. The time test needs the start that Decide sets on a visit's first call.
bool PuzzlePlayer::VisitOver(double time) const {
  return levelsThisVisit_ >= kLevelsPerVisit || time - visitStart_ >= kVisitSeconds;
}

std::optional<BotAction> PuzzlePlayer::Decide(const UiSnapshot& screen, double time,
                                              AutoplayFigures& figures) {
  if (!inVisit_) {
    inVisit_ = true;
    visitStart_ = time;
    levelsThisVisit_ = 0;
  }
  const bool complete = Named(screen, "nextLevelButton", kPopups) != nullptr;
  // The finished-level panel can stay up over several calls, so a level counts only when the panel
  // goes from hidden to shown.
  if (complete && !completeSeen_) {
    ++figures.puzzleLevels;
    ++levelsThisVisit_;
  }
  completeSeen_ = complete;
  if (complete) {
    const char* next = VisitOver(time) ? "backButton" : "nextLevelButton";
    // The level was counted above, so the second finished level of a visit already picks the back
    // button here.
    if (const UiNode* button = Named(screen, next, "/level_complete/"); Pressable(button)) {
      return TapOn(button);
    }
    // Waits for the button instead of falling through, so no later branch acts while the panel is
    // up.
    return std::nullopt;
  }
  if (std::optional<BotAction> action = Popups(screen, figures)) {
    return action;
  }
  if (Named(screen, "playButton", kMain)) {
    const char* next = VisitOver(time) ? "backButton" : "playButton";
    const UiNode* button = Named(screen, next, kMain);
    if (VisitOver(time)) {
      inVisit_ = false;
    }
    return Pressable(button) ? std::optional(TapOn(button)) : std::nullopt;
  }
  if (Named(screen, "letter_0", kGame)) {
    // Leaves in the middle of a level when the visit is over; if the back button can't be pressed
    // yet, spelling goes on.
    if (VisitOver(time) && Pressable(Named(screen, "topBarBackButton", kCanvas))) {
      return TapOn(Named(screen, "topBarBackButton", kCanvas));
    }
    return Spell(screen, figures);
  }
  // The pack or level lists: back to the home screen.
  if (const UiNode* back = Named(screen, "topBarBackButton", kCanvas); Pressable(back)) {
    return TapOn(back);
  }
  return std::nullopt;
}

std::optional<BotAction> PuzzlePlayer::Popups(const UiSnapshot& screen, AutoplayFigures&) {
  // The order of names decides, not the order on screen: with both showing, acceptButton is
  // pressed before closeButton.
  for (const char* name : kDismiss) {
    if (const UiNode* button = Named(screen, name, kPopups); Pressable(button)) {
      return TapOn(button);
    }
  }
  return std::nullopt;
}

std::optional<BotAction> PuzzlePlayer::Spell(const UiSnapshot& screen, AutoplayFigures& figures) {
  std::vector<const UiNode*> letters;
  std::string wheel;
  // Letters are numbered from 0 without gaps, so the first missing number ends the wheel. Wheel
  // position i must stay the node at letters[i], because WheelPath's indexes are used on that list
  // below.
  for (int i = 0;; ++i) {
    const UiNode* letter = Named(screen, "letter_" + std::to_string(i), kGame);
    if (!letter) {
      break;
    }
    letters.push_back(letter);
    wheel += TextInside(screen, *letter, "letterText");
  }
  const UiNode* levelText = Named(screen, "topBarLevelText", kCanvas);
  const std::string level = (levelText ? levelText->text.value_or("") : "") + " " + wheel;
  // A new level or changed letters make a new key and restart the list; the level text is part of
  // it so that equal letters on another level also count as new.
  if (level != level_) {
    level_ = level;
    candidates_ = words_.WordsFrom(wheel);
    next_ = 0;
    triesSinceHint_ = 0;
  }
  const UiNode* hint = Named(screen, "hintButton", kGame);
  const UiNode* coins = Named(screen, "coinsText", kCanvas);
  // An unreadable purse counts as 0 and an unreadable price as 1e300, so neither leads to a hint.
  const double purse = coins ? ParseShortCurrency(coins->text.value_or("")).value_or(0.0) : 0.0;
  const double price =
      hint ? ParseShortCurrency(TextInside(screen, *hint, "coinsPerHintText")).value_or(1e300)
           : 1e300;
  const bool outOfWords = next_ >= candidates_.size();
  // Running out of words asks for a hint only after at least one try since the last, which
  // prevents hints back to back. With ten words: ten drags, a hint on call 11, the rewind on call
  // 12, and the longest word again on call 13.
  const bool due = triesSinceHint_ >= kTriesPerHint || (outOfWords && triesSinceHint_ > 0);
  if (due && Pressable(hint) && price <= purse) {
    triesSinceHint_ = 0;
    ++figures.puzzleHints;
    return TapOn(hint);
  }
  if (outOfWords) {
    next_ = 0;  // a hint has shown more letters: the list again, from the longest
    return std::nullopt;
  }
  const std::string& word = candidates_[next_++];
  ++triesSinceHint_;
  ++figures.puzzleWordsTried;
  BotAction drag{BotAction::Kind::Drag, {}, {}, kSecondsPerLetter * word.size()};
  // The candidates came from this same wheel, so the path is never empty here.
  for (int index : WheelPath(wheel, word)) {
    drag.nodes.push_back(letters[static_cast<size_t>(index)]);
  }
  return drag;
}

}  // namespace app::autoplay
