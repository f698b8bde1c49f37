/*
 * Checks two helpers on location data: Replace(), which reorders the ornament list in place, and
 * FindLevelRow(), which searches a table by level. WithOrnaments() names ornaments after their
 * starting index, so Names() reveals where each one ended up.
 */
#include "park/core/location_settings.h"

#include <gtest/gtest.h>

#include "park/core/row_lookup.h"

namespace {

LocationSettings WithOrnaments(int count) {
  LocationSettings s;
  for (int i = 0; i < count; ++i) {
    Ornament o;
    o.ornamentName = "o" + std::to_string(i);
    s.ornaments.push_back(o);
  }
  return s;
}

std::vector<std::string> Names(const LocationSettings& s) {
  std::vector<std::string> names;
  for (const Ornament& o : s.ornaments) {
    names.push_back(o.ornamentName);
  }
  return names;
}

TEST(LocationSettingsReplace, SwapsTheSixthAndSeventhOrnament) {
  LocationSettings s = WithOrnaments(9);
  s.Replace();
  EXPECT_EQ(Names(s),
            (std::vector<std::string>{"o0", "o1", "o2", "o3", "o4", "o6", "o5", "o7", "o8"}));
  // The swap undoes itself, so calling Replace() twice on the same settings restores the original
  // order.
  s.Replace();
  EXPECT_EQ(Names(s), Names(WithOrnaments(9)));
}

// The swap needs indexes 5 and 6, so six ornaments stay as they are and seven is the shortest list
// that changes.
TEST(LocationSettingsReplace, LeavesShortListsAlone) {
  LocationSettings s = WithOrnaments(6);
  s.Replace();
  EXPECT_EQ(Names(s), Names(WithOrnaments(6)));
  LocationSettings seven = WithOrnaments(7);
  seven.Replace();
  EXPECT_EQ(Names(seven).back(), "o5");
}

// The rows are unsorted and level 1 occurs twice, so the search may not assume order or unique
// levels. A level without a row gives a null pointer, which callers must rule out before reading a
// field.
TEST(FindLevelRow, TakesTheFirstMatchInListOrder) {
  const std::vector<TicketParameters> rows = {
      {3, 30, 300}, {1, 10, 100}, {2, 20, 200}, {1, 11, 111}};
  ASSERT_NE(FindLevelRow(rows, 1), nullptr);
  EXPECT_EQ(FindLevelRow(rows, 1)->ticketIncome, 100);
  EXPECT_EQ(FindLevelRow(rows, 3)->ticketIncome, 300);
  EXPECT_EQ(FindLevelRow(rows, 4), nullptr);
  EXPECT_EQ(FindLevelRow(std::vector<TicketParameters>{}, 1), nullptr);
}

}  // namespace
