/*
 * Scores each option by income gained per coin and keeps the best in one pass; the result points
 * into the caller's vector.
 */
#include "app/autoplay/upgrade_choice.h"

#include <limits>

namespace app::autoplay {
namespace {

double Worth(const UpgradeOption& option) {
  if (option.incomeGain <= 0.0) {
    return 0.0;
  }
  return option.price <= 0.0 ? std::numeric_limits<double>::infinity()
                             : option.incomeGain / option.price;
}

}  // namespace

const UpgradeOption* BestIncomePerCoin(const std::vector<UpgradeOption>& options) {
  const UpgradeOption* best = nullptr;
  double bestWorth = 0.0;
  for (const UpgradeOption& option : options) {
    const double worth = Worth(option);
    // Starting from 0 with a strict comparison skips options without gain and keeps the earlier of
    // two equals.
    if (worth > bestWorth) {
      best = &option;
      bestWorth = worth;
    }
  }
  return best;
}

}  // namespace app::autoplay
