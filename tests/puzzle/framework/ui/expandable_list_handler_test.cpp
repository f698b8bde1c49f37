/*
 * Tests a list whose rows can grow and shrink while it recycles row objects during scrolling. Make
 * builds the handler over numbered data; a test expands or collapses a row, checks the state that
 * changes at once, then calls Settle and checks the heights and scroll offset left by the
 * animation. Heights belong to placeholders that last as long as the list, while row objects come
 * and go, so a row may have to be told again that it is expanded. Rows report finished collapses
 * into a journal shared through a static pointer.
 */
#include "puzzle/framework/ui/expandable_list_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/framework/ui/list_fixture.h"

namespace {

using quillon::ExpandableListHandler;

class PackRow : public quillon::ExpandableListItem<int> {
 public:
  // Static because the handler makes the rows from the template, so a test has no chance to hand a
  // journal to a new row. SetUp points it at the current test's journal.
  static inline std::vector<std::string>* journal = nullptr;
  int shown = -1;
  bool shownExpanded = false;
  void Setup(const int& number, bool isExpanded) override {
    shown = number;
    shownExpanded = isExpanded;
  }
  void Collapsed() override { journal->push_back("collapsed " + std::to_string(shown)); }
};

class ExpandableListTest : public list_testing::ListFixture {
 protected:
  static constexpr float kDuration = 0.3f;

  void SetUp() override {
    ListFixture::SetUp();
    PackRow::journal = &journal;
    auto* rowRect = Element("pack", canvasRect, {800.0f, kRowHeight});
    rowTemplate = rowRect->gameObject()->AddComponent<PackRow>();
    // The template sits on the canvas itself, so it is hidden to keep it from showing as a row.
    rowRect->gameObject()->SetActive(false);
  }
  void Make(int count) {
    list = std::make_unique<ExpandableListHandler<int>>(Numbers(count), rowTemplate, content,
                                                        scrollRect, kDuration);
    list->Setup();
    StepFrames(1);
  }
  void ScrollTo(float offset) {
    content->SetAnchoredPosition({0.0f, offset});
    // The argument is zero whatever the offset, so the handler has to work from the content's
    // position, which must be set first.
    list->OnListScrolled({0.0f, 0.0f});
  }
  float HeightOf(int index) { return list->listItemPlaceholders[index]->rect().height; }
  float Offset() { return content->anchoredPosition().y; }
  // The top of a placeholder in the content, from the content's top down.
  float TopOf(int index) {
    auto* placeholder = list->listItemPlaceholders[index].get();
    // Positions run downwards as negative y and mark the row's middle: a 100 unit row at y -550
    // has its top at 550 - 50 = 500.
    return -placeholder->anchoredPosition().y - placeholder->rect().height / 2.0f;
  }
  // Twice kDuration, so an expand or collapse started just before has surely ended.
  void Settle() { StepSeconds(0.6); }

  PackRow* rowTemplate = nullptr;
  std::unique_ptr<ExpandableListHandler<int>> list;
  std::vector<std::string> journal;
};

TEST_F(ExpandableListTest, ExpandingGrowsTheRowAndHoldsTheScrollViewMeanwhile) {
  Make(30);
  auto* row = static_cast<PackRow*>(list->RowAt(2));
  row->Expand(200.0f);
  EXPECT_TRUE(list->IsExpandingOrCollapsing);
  EXPECT_FALSE(scrollRect->enabled());
  EXPECT_TRUE(row->IsExpanded);
  EXPECT_EQ(list->expandedItemIndex, 2);
  // The argument is the height to add, not the final height: 100 + 200 = 300.
  EXPECT_FLOAT_EQ(list->expandedHeight, 300.0f);
  list->ExpandListItem(7, 100.0f);  // ignored while animating
  EXPECT_EQ(list->expandedItemIndex, 2);
  Settle();
  EXPECT_NEAR(HeightOf(2), 300.0f, 1e-3f);
  EXPECT_FALSE(list->IsExpandingOrCollapsing);
  EXPECT_TRUE(scrollRect->enabled());
  // Rows 0 and 1 take 200 units and the grown row 2 takes 300, so row 3 starts at 500.
  EXPECT_NEAR(TopOf(3), 500.0f, 1e-3f);
  EXPECT_NEAR(Offset(), 0.0f, 1e-3f);  // centring would go above the start
}

TEST_F(ExpandableListTest, ExpandingAnotherRowCollapsesTheFirstAndCentresTheNew) {
  Make(30);
  list->ExpandListItem(2, 200.0f);
  Settle();
  list->ExpandListItem(5, 200.0f);
  // Both flags flip at once, before any height has changed; the journal entry for row 2 is checked
  // after settling.
  EXPECT_FALSE(list->RowAt(2)->IsExpanded);
  EXPECT_TRUE(list->RowAt(5)->IsExpanded);
  Settle();
  EXPECT_NEAR(HeightOf(2), 100.0f, 1e-3f);
  EXPECT_NEAR(HeightOf(5), 300.0f, 1e-3f);
  EXPECT_EQ(journal, (std::vector<std::string>{"collapsed 2"}));
  // Row 5 now spans 500..800 of the content; its centre sits in the middle of the view.
  EXPECT_NEAR(TopOf(5), 500.0f, 1e-3f);
  // The view is 1000 units tall, so centring on 650 means an offset of 150.
  EXPECT_NEAR(Offset() + kViewHeight / 2.0f, 650.0f, 1e-3f);
  EXPECT_FALSE(list->IsExpandingOrCollapsing);
}

TEST_F(ExpandableListTest, ExpandingTheLastRowNeverScrollsPastTheEnd) {
  Make(12);
  ScrollTo(200.0f);
  list->ExpandListItem(11, 200.0f);
  Settle();
  // Twelve rows of 100 plus the added 200 make 1400, which leaves 400 as the largest offset.
  // Centring row 11, which spans 1100 to 1400, would ask for 750 and is cut back.
  EXPECT_NEAR(content->rect().height, 1400.0f, 1e-3f);
  EXPECT_NEAR(Offset(), 400.0f, 1e-3f);
}

TEST_F(ExpandableListTest, CollapsingNearTheTopNeverScrollsAboveTheStart) {
  Make(30);
  list->ExpandListItem(0, 200.0f);
  Settle();
  list->RowAt(0)->Collapse();
  // The index is cleared when the collapse begins, not when the row has finished shrinking.
  EXPECT_EQ(list->expandedItemIndex, -1);
  Settle();
  EXPECT_NEAR(HeightOf(0), 100.0f, 1e-3f);
  EXPECT_NEAR(Offset(), 0.0f, 1e-3f);
  EXPECT_EQ(journal, (std::vector<std::string>{"collapsed 0"}));
  EXPECT_TRUE(scrollRect->enabled());
}

TEST_F(ExpandableListTest, CollapsingARowThatIsNotExpandedIsIgnored) {
  Make(30);
  list->ExpandListItem(3, 100.0f);
  Settle();
  // Row 3 is the expanded one, so a collapse meant for row 4 must neither start an animation nor
  // clear the index.
  list->CollapseListItem(4, false);
  EXPECT_EQ(list->expandedItemIndex, 3);
  EXPECT_FALSE(list->IsExpandingOrCollapsing);
}

TEST_F(ExpandableListTest, AnExpandedRowScrolledAwayAndBackKeepsItsHeight) {
  Make(60);
  list->ExpandListItem(1, 300.0f);
  Settle();
  ScrollTo(3000.0f);
  StepFrames(1);
  // Row 1 is far above the view and its row object has been taken back, so the expanded state must
  // outlive it.
  EXPECT_EQ(list->RowAt(1), nullptr);
  ScrollTo(0.0f);
  StepFrames(1);
  auto* row = static_cast<PackRow*>(list->RowAt(1));
  ASSERT_NE(row, nullptr);
  // The row bound on return is told it is expanded, and the placeholder still has 100 + 300 units.
  EXPECT_TRUE(row->shownExpanded);
  EXPECT_NEAR(HeightOf(1), 400.0f, 1e-3f);
}

TEST_F(ExpandableListTest, ResetCollapsesEverythingAndStartsAtTheTop) {
  Make(30);
  list->ExpandListItem(4, 200.0f);
  Settle();
  ScrollTo(800.0f);
  // Reset does not animate: the height, offset and index are checked straight away without a frame
  // in between.
  list->Reset();
  EXPECT_EQ(list->expandedItemIndex, -1);
  EXPECT_EQ(Offset(), 0.0f);
  EXPECT_NEAR(HeightOf(4), 100.0f, 1e-3f);
  EXPECT_EQ(list->topItemIndex, 0);
}

}  // namespace
