#pragma once
// The puzzle's coin counter: shows the controller's coin balance and flies coin icons into
// it. A flight of n coins from rectangles on the board or a popup counts the balance up as
// each coin lands, so the last coin shows the final balance:
//
//   CoinController::Instance()->AnimateCoins(100, 104, {a, b, c, d});   // 101 … 104
//
// A flying coin is a pooled copy of `coinTemplate` placed exactly over its source, then
// moved under `animationContainer` keeping its place on screen; it travels to `animateTo`,
// growing or shrinking to its size, ease-out over `animationDuration`, and returns to the
// pool when it arrives.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "puzzle/ui/ui_animation.h"
#include "puzzle/utilities/object_pool.h"
#include "puzzle/utilities/singleton_component.h"

namespace Lexigrid {

class CoinController : public SingletonComponent<CoinController> {
 public:
  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Text> coinsText;
  engine::Ref<engine::ui::RectTransform> animateTo;
  engine::Ref<engine::ui::RectTransform> animationContainer;
  engine::Ref<engine::GameObject> coinTemplate;
  float animationDuration = 0.5f;
  float delayBetweenCoins = 0.1f;

  void Awake() override;
  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void SetCoinsText(int coins);
  void SetCoinsText(const std::string& text);
  void AnimateCoins(int fromCoinAmount, int toCoinAmount,
                    const std::vector<engine::ui::RectTransform*>& fromRects);
  void AnimateCoin(engine::ui::RectTransform* coinRect, float startDelay, int setCoinAmountTextTo);
  static void PlayAnimation(UIAnimation* anim, float startDelay);
  engine::Routine WaitThenSetCoinsText(int coinAmount, float waitTime);

  // --- Runtime state ---
  std::unique_ptr<ObjectPool> coinPool;

 private:
  void MakePool();
  void PlaceOver(engine::GameObject* coin, engine::ui::RectTransform* source) const;
};

}  // namespace Lexigrid
