#pragma once
// Which upgrade a thrifty player buys next: the one that adds the most income for each coin
// it costs. A pure function, so the choice can be checked against a table of prices and
// incomes.
#include <string>
#include <vector>

namespace app::autoplay {

struct UpgradeOption {
  std::string node;         // the button that buys it
  double price = 0.0;       // coins; 0 for a level given for watching an advertisement
  double incomeGain = 0.0;  // coins a second it adds
};

// The option with the highest income gain per coin (a free one with a gain beats every
// priced one; ties go to the earlier option); null when none adds income.
const UpgradeOption* BestIncomePerCoin(const std::vector<UpgradeOption>& options);

}  // namespace app::autoplay
