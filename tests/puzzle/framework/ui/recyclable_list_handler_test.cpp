/*
 * Tests a list that shows long data with a small pool of row objects. A placeholder stands for a
 * data entry and gives the content its full height, while rows are bound only to the placeholders
 * the view touches. Most tests move the content, let the handler react, and compare the numbers
 * held by the live rows with the range worked out from the offset. Static counters on the row
 * class show how many rows were made and given back.
 */
#include "puzzle/framework/ui/recyclable_list_handler.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "puzzle/framework/ui/list_fixture.h"

namespace {

using quillon::RecyclableListHandler;

// Counts what the controller asks of it.
class NumberRow : public quillon::RecyclableListItem<int> {
 public:
  // Static so that the counts cover all rows the handler makes; SetUp sets them back to zero
  // because they outlive a single test.
  static inline int initialized = 0;
  static inline int removed = 0;
  int shown = -1;
  void Initialize(const int&) override { ++initialized; }
  void Setup(const int& number) override { shown = number; }
  void Removed() override {
    ++removed;
    // Clears the number so that a row given back but still listed as live would show -1 instead of
    // a plausible old value.
    shown = -1;
  }
};

class RecyclableListTest : public list_testing::ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    NumberRow::initialized = 0;
    NumberRow::removed = 0;
    auto* rowRect = Element("row", canvasRect, {800.0f, kRowHeight});
    // The click tests reach this button through the row's UIButton.
    rowRect->gameObject()->AddComponent<engine::ui::Button>();
    rowTemplate = rowRect->gameObject()->AddComponent<NumberRow>();
    rowRect->gameObject()->SetActive(false);
  }
  void Make(int count) {
    list = std::make_unique<RecyclableListHandler<int>>(Numbers(count), rowTemplate, content,
                                                        scrollRect);
    list->Setup();
  }
  void ScrollTo(float offset) {
    content->SetAnchoredPosition({0.0f, offset});
    // Calls the handler directly, so no frame is needed after a move. The offset reaches it
    // through the content's position, as the argument stays zero.
    list->OnListScrolled({0.0f, 0.0f});
  }
  // Data indexes of the rows now shown, in placeholder order.
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(list->dataObjects.size()); ++i) {
      // RowAt gives null for an entry without a live row, so entries outside the view are skipped.
      if (auto* row = list->RowAt(i)) {
        shown.push_back(static_cast<NumberRow*>(row)->shown);
      }
    }
    return shown;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> range;
    for (int i = first; i <= last; ++i) {
      range.push_back(i);
    }
    return range;
  }

  NumberRow* rowTemplate = nullptr;
  std::unique_ptr<RecyclableListHandler<int>> list;
};

TEST_F(RecyclableListTest, AThousandRowsShowOnlyTheVisibleOnes) {
  Make(1000);
  EXPECT_EQ(list->listItemPlaceholders.size(), 1000u);
  EXPECT_NEAR(content->rect().height, 100000.0f, 1e-2f);
  // The view covers 0 to 1000. Row 10 starts exactly at its lower edge and does not count as
  // visible.
  EXPECT_EQ(Shown(), Range(0, 9));
  EXPECT_EQ(list->topItemIndex, 0);
  EXPECT_EQ(list->bottomItemIndex, 9);
}

TEST_F(RecyclableListTest, ScrollingAllTheWayKeepsAboutTenRowObjects) {
  Make(1000);
  // Steps of 37 are smaller than a row, so rows leave and enter one at a time and partly visible
  // rows occur often.
  for (float offset = 0.0f; offset <= 99000.0f; offset += 37.0f) {
    ScrollTo(offset);
  }
  // Between row boundaries the view touches 11 rows, so a limit of 12 leaves room for one spare.
  // Initialize must run once for a pooled object, not again on reuse.
  EXPECT_LE(list->listItemPool->poolObjects.size(), 12u);
  EXPECT_EQ(static_cast<size_t>(NumberRow::initialized), list->listItemPool->poolObjects.size());
  ScrollTo(99000.0f);
  EXPECT_EQ(Shown(), Range(990, 999));
}

TEST_F(RecyclableListTest, AFlingPastEveryLiveRowRefillsInTheDirectionOfTheMove) {
  Make(1000);
  ScrollTo(50000.0f);
  EXPECT_EQ(Shown(), Range(500, 509));
  EXPECT_EQ(list->topItemIndex, 500);
  EXPECT_EQ(list->bottomItemIndex, 509);
  ScrollTo(12345.0f);  // back up, past every live row
  // The view covers 12345 to 13345, which cuts through row 123 (12300 to 12400) and row 133 (13300
  // to 13400), giving 11 rows.
  EXPECT_EQ(Shown(), Range(123, 133));
  EXPECT_EQ(list->topItemIndex, 123);
  EXPECT_EQ(list->bottomItemIndex, 133);
  EXPECT_LE(list->listItemPool->poolObjects.size(), 12u);
}

TEST_F(RecyclableListTest, AHalfRowAtEachEndIsStillShown) {
  Make(100);
  ScrollTo(150.0f);
  // From 150 to 1150 the view cuts rows 1 and 11 in half, and both must stay bound.
  EXPECT_EQ(Shown(), Range(1, 11));
}

TEST_F(RecyclableListTest, ScrollingThroughTheScrollViewUpdatesTheRows) {
  Make(1000);
  StepFrames(1);  // the scroll view learns its content
  scrollRect->SetVerticalNormalizedPosition(0.5f);
  StepFrames(1);
  const float offset = content->anchoredPosition().y;
  // Makes sure the scroll view really moved; at offset 0 the checks below would hold without any
  // update.
  ASSERT_GT(offset, 1000.0f);
  const int first = static_cast<int>(offset / kRowHeight);
  EXPECT_EQ(list->topItemIndex, first);
  EXPECT_EQ(Shown().front(), first);
}

TEST_F(RecyclableListTest, FewerDataObjectsHideTheSurplusAndReturnEveryRow) {
  Make(30);
  ScrollTo(1200.0f);
  const int removedBefore = NumberRow::removed;
  list->UpdateDataObjects(Numbers(5));
  // At offset 1200 the ten rows 12 to 21 are live, and all of them must be given back before the
  // shorter data is bound.
  EXPECT_GE(NumberRow::removed - removedBefore, 10);
  for (size_t i = 0; i < list->listItemPlaceholders.size(); ++i) {
    // Surplus placeholders are kept but inactive, so that longer data can use them again.
    EXPECT_EQ(list->listItemPlaceholders[i]->gameObject()->activeSelf(), i < 5) << i;
  }
  EXPECT_EQ(content->anchoredPosition().y, 0.0f);
  EXPECT_EQ(Shown(), Range(0, 4));
  list->UpdateDataObjects(Numbers(40));
  // Growing from 5 to 40 entries ends with exactly 40 placeholders, the hidden ones counted in.
  EXPECT_EQ(list->listItemPlaceholders.size(), 40u);
  EXPECT_EQ(Shown(), Range(0, 9));
}

TEST_F(RecyclableListTest, RefreshBindsTheLiveRowsAgain) {
  Make(20);
  list->dataObjects[3] = 300;
  // Writing to dataObjects does not reach a bound row by itself; Refresh binds the live rows
  // again.
  list->Refresh();
  EXPECT_EQ(static_cast<NumberRow*>(list->RowAt(3))->shown, 300);
}

TEST_F(RecyclableListTest, ARowClickPassesItsDataObjectOn) {
  Make(20);
  std::vector<int> clicked;
  list->OnListItemClicked = [&](const int& number) { clicked.push_back(number); };
  list->Reset();
  StepFrames(1);
  list->RowAt(4)->UIButton()->onClick.Invoke();
  // The listener gets the data value of the clicked row, which equals its index here because
  // Numbers counts up from 0.
  EXPECT_EQ(clicked, (std::vector<int>{4}));
}

TEST_F(RecyclableListTest, AClickWithoutAListenerWarns) {
  Make(20);
  StepFrames(1);
  engine::Log::Capture log;
  // No listener was set, so the click must end in a warning instead of a call.
  list->RowAt(0)->UIButton()->onClick.Invoke();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ClickableListItem]",
                           "OnListItemClicked has not been set on object"));
}

}  // namespace
