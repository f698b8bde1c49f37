/*
 * Drives the letter wheel through slot layout, scrambling, scaling, selection and the line drawn
 * between chosen tiles. Some tests call the selection methods directly with wheel-local points,
 * while others inject pointer input in screen points and step frames so that the whole press, drag
 * and release path runs. Tiles land on shuffled slots, so tests ask for a tile's current position
 * instead of assuming one. Tests of the animated scramble also step time before reading final
 * places.
 */
#include "puzzle/ui/letter_wheel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "puzzle/ui/wheel_fixture.h"

namespace {

using Lexigrid::LetterWheel;

class LetterWheelTest : public lexigrid_testing::WheelFixture {};

TEST_F(LetterWheelTest, FourSlotsRunCounterClockwiseFromTheTop) {
  const std::vector<glm::vec2> slots = wheel->GetLetterPositions(4);
  ASSERT_EQ(slots.size(), 4u);
  // The radius is half the 400-unit wheel, 200, and four slots lie 90 degrees apart: top, left,
  // bottom, right.
  const glm::vec2 expected[] = {{0, 200}, {-200, 0}, {0, -200}, {200, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(ui_testing::Near(slots[i], expected[i], 1e-3f)) << "slot " << i;
  }
}

TEST_F(LetterWheelTest, SetupPutsEveryLetterOnADifferentSlotInThePackColour) {
  wheel->Setup("WORD", kPackColor);
  ASSERT_EQ(wheel->letterUIs.size(), 4u);
  std::vector<glm::vec2> slots = wheel->GetLetterPositions(4);
  for (size_t i = 0; i < 4; ++i) {
    // The tile list keeps the order of the word; only the positions are shuffled.
    EXPECT_EQ(wheel->letterUIs[i]->letterText->text(), std::string(1, "WORD"[i]));
    EXPECT_EQ(wheel->letterUIs[i]->selectedIndicator->color(), kPackColor);
    auto slot = std::find_if(slots.begin(), slots.end(), [&](glm::vec2 s) {
      return ui_testing::Near(s, TilePosition(i), 1e-2f);
    });
    ASSERT_NE(slot, slots.end()) << "tile " << i << " is on no free slot";
    // A matched slot is taken out, so two tiles sharing one slot would make the second search
    // fail.
    slots.erase(slot);
  }
  EXPECT_EQ(line->color(), kPackColor);
}

TEST_F(LetterWheelTest, EveryScrambleMovesTheFirstTile) {
  // A fixed seed makes the scrambles the same on each run.
  engine::Random::InitState(7);
  for (const std::string letters : {"AB", "ABC", "ABCD", "ABCDEFG"}) {
    wheel->Setup(letters, kPackColor);
    for (int round = 0; round < 40; ++round) {
      const glm::vec2 before = TilePosition(0);
      // Without animation the tiles move at once, so the new position can be read on the next
      // line.
      wheel->Scramble(false);
      EXPECT_GE(glm::distance(before, TilePosition(0)), 1.0f) << letters << " round " << round;
    }
  }
}

TEST_F(LetterWheelTest, AScaleRowSizesTheWheelAndTilesAndTheLastRowIsTheFallback) {
  // Each row gives a letter count, a tile scale and a wheel size. Three letters match the first
  // row; seven are more than either row covers, so the last one applies.
  wheel->scaleInfos = {{3, 1.2f, 360.0f}, {5, 0.8f, 480.0f}};
  wheel->Setup("ABC", kPackColor);
  EXPECT_EQ(wheelRect->sizeDelta(), glm::vec2(360.0f, 360.0f));
  EXPECT_FLOAT_EQ(wheel->letterUIs[0]->RectT()->localScale().x, 1.2f);
  // Half of the new 360-unit size is 180, so the slots must be worked out after the wheel is
  // resized.
  EXPECT_NEAR(glm::length(TilePosition(0)), 180.0f, 1e-3f) << "slots follow the new size";
  wheel->Setup("ABCDEFG", kPackColor);
  EXPECT_EQ(wheelRect->sizeDelta(), glm::vec2(480.0f, 480.0f));
  EXPECT_FLOAT_EQ(wheel->letterUIs[0]->RectT()->localScale().x, 0.8f);
}

TEST_F(LetterWheelTest, WithoutScaleRowsTheWheelKeepsItsSizeAndTilesTheirs) {
  wheel->Setup("ABCDE", kPackColor);
  EXPECT_EQ(wheelRect->sizeDelta(), glm::vec2(400.0f, 400.0f));
  EXPECT_FLOAT_EQ(wheel->letterUIs[0]->RectT()->localScale().x, 1.0f);
}

TEST_F(LetterWheelTest, DraggingBackOverASelectedLetterKeepsTheWordGrowing) {
  std::vector<std::string> updates;
  wheel->OnSelectedLettersUpdated = [&](const std::string& letters) { updates.push_back(letters); };
  wheel->Setup("CAT", kPackColor);
  wheel->UpdateSelectedLetters(TilePosition(0));
  wheel->UpdateSelectedLetters(TilePosition(1));
  // Revisiting C neither removes A nor adds C again, so no third update is reported and the line
  // keeps its two points.
  wheel->UpdateSelectedLetters(TilePosition(0));  // back over the first
  EXPECT_EQ(wheel->GetSelectedWord(), "CA");
  EXPECT_EQ(updates, (std::vector<std::string>{"C", "CA"}));
  EXPECT_EQ(wheel->letterUIs[0]->letterText->color(), wheel->selectedTextColor);
  EXPECT_TRUE(wheel->letterUIs[0]->selectedIndicator->gameObject()->activeSelf());
  EXPECT_EQ(line->LinePoints(), (std::vector<glm::vec2>{TilePosition(0), TilePosition(1)}));
}

TEST_F(LetterWheelTest, TheLineReachesTheFingerOnlyPastTheThreshold) {
  wheel->Setup("CAT", kPackColor);
  const glm::vec2 tile = TilePosition(0);
  // A unit vector towards the centre, so the multiples below are exact distances from the tile.
  const glm::vec2 inward = -glm::normalize(tile);
  wheel->UpdateSelectedLetters(tile);
  wheel->UpdateLine(tile + inward * 50.0f);  // exactly at the threshold: not yet
  EXPECT_EQ(line->LinePoints(), std::vector<glm::vec2>{tile});
  const glm::vec2 finger = tile + inward * 51.0f;
  wheel->UpdateLine(finger);
  // At 51 units, one past the threshold of 50, the finger becomes an extra last point after the
  // selected tile.
  EXPECT_EQ(line->LinePoints(), (std::vector<glm::vec2>{tile, finger}));
}

TEST_F(LetterWheelTest, WithNothingSelectedTheLineDoesNotFollowTheFinger) {
  wheel->Setup("CAT", kPackColor);
  wheel->UpdateLine({0.0f, 0.0f});
  // The finger's point only ever extends a selection, so without one the line stays empty.
  EXPECT_TRUE(line->LinePoints().empty());
}

TEST_F(LetterWheelTest, ADragAcrossTheWheelSpellsTheWordAndReleaseClearsIt) {
  std::vector<std::string> words;
  wheel->OnWordSelected = [&](const std::string& word) { words.push_back(word); };
  wheel->Setup("TEA", kPackColor);
  // The path visits A, E, the empty centre and then T, so the word follows the drag, AET, and not
  // the order given to Setup.
  input().InjectDrag({Screen(TilePosition(2)), Screen(TilePosition(1)), Screen({0.0f, 0.0f}),
                      Screen(TilePosition(0))});
  // Injected input is consumed as frames run; these are enough for the whole drag and its release.
  StepFrames(8);
  EXPECT_EQ(words, std::vector<std::string>{"AET"});
  EXPECT_TRUE(wheel->selectedLetterUIs.empty());
  EXPECT_TRUE(line->LinePoints().empty());
  EXPECT_EQ(wheel->state, LetterWheel::State::Idle);
  EXPECT_EQ(wheel->letterUIs[2]->letterText->color(), wheel->normalTextColor);
}

TEST_F(LetterWheelTest, AReleaseWithNothingSelectedReportsNoWord) {
  int reports = 0;
  wheel->OnWordSelected = [&](const std::string&) { ++reports; };
  wheel->Setup("TEA", kPackColor);
  // The centre lies 200 units from the slots, so this press and release touches no tile.
  input().InjectClick(Screen({0.0f, 0.0f}));
  StepFrames(4);
  EXPECT_EQ(reports, 0);
}

TEST_F(LetterWheelTest, AScrambleAnimationBlocksSelectionAndFurtherScramblesUntilItEnds) {
  wheel->Setup("ABCD", kPackColor);
  wheel->Scramble();
  ASSERT_TRUE(wheel->isAnimatingLetters);
  // The lambda runs on the spot: it steps past the end of the first scramble and then records
  // where the tiles came to rest.
  const std::vector<glm::vec2> targets = [&] {
    std::vector<glm::vec2> seen;
    StepSeconds(0.5);
    for (size_t i = 0; i < 4; ++i) {
      seen.push_back(TilePosition(i));
    }
    return seen;
  }();
  EXPECT_FALSE(wheel->isAnimatingLetters);

  wheel->Scramble();
  // Two frames leave the second scramble part way, with the tiles between slots.
  StepFrames(2);
  const glm::vec2 sliding = TilePosition(0);
  wheel->Scramble(false);  // refused while the first still runs
  EXPECT_EQ(TilePosition(0), sliding);
  // The drag point lies right on tile 0, so only the running animation can keep it from being
  // selected.
  wheel->UpdateDrag(Screen(sliding));
  EXPECT_TRUE(wheel->selectedLetterUIs.empty());
  StepSeconds(0.5);
  // The tiles end on slots, tile 0 on another than before.
  EXPECT_GE(glm::distance(TilePosition(0), targets[0]), 1.0f);
  const std::vector<glm::vec2> slots = wheel->GetLetterPositions(4);
  EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [&](glm::vec2 s) {
    return ui_testing::Near(s, TilePosition(0), 1e-2f);
  }));
}

// The second Setup comes two frames into a four-tile scramble. The old animation must neither
// block the placing of the three new tiles nor pull them towards slots of the four-letter layout.
TEST_F(LetterWheelTest, ANewLevelDuringAScrambleStillPlacesItsTiles) {
  wheel->Setup("ABCD", kPackColor);
  wheel->Scramble();
  StepFrames(2);
  wheel->Setup("XYZ", kPackColor);
  StepSeconds(0.5);
  const std::vector<glm::vec2> slots = wheel->GetLetterPositions(3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(
        std::any_of(slots.begin(), slots.end(),
                    [&](glm::vec2 s) { return ui_testing::Near(s, TilePosition(i), 1e-2f); }))
        << "tile " << i;
  }
}

}  // namespace
