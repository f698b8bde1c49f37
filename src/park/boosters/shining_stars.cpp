/*
 * A repeating call creates the stars, and each star's own tween sequence scales it and destroys it
 * at the end, so StopShining only prevents new ones.
 */
#include "park/boosters/shining_stars.h"

#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

namespace General::RoundBooster {

namespace {
// Starting and cancelling must use the same name, since CancelInvoke finds the repeat by it.
constexpr const char* kSpawnStar = "SpawnStar";
}

void ShiningStars::StartShining() {
  InvokeRepeating(kSpawnStar, kFirstStarDelay, kStarInterval, [this] { SpawnStar(); });
}

void ShiningStars::StopShining() {
  CancelInvoke(kSpawnStar);
}

void ShiningStars::SpawnStar() {
  if (!starTemplate || !parent) {
    return;
  }
  engine::GameObject* star = engine::Instantiate(*starTemplate, parent->transform());
  const glm::vec2 offset{engine::Random::Range(-rangeX, rangeX),
                         engine::Random::Range(-rangeY, rangeY)};
  // A RectTransform is placed relative to its anchor; any other transform gets a local position
  // with z at 0.
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(star->transform())) {
    rect->SetAnchoredPosition(offset);
  } else {
    star->transform()->SetLocalPosition(glm::vec3(offset, 0.0f));
  }
  // Zeroed before activation, so the star does not appear at the template's size first.
  star->transform()->SetLocalScale(glm::vec3(0.0f));
  star->SetActive(true);
  engine::tween::NewSequence()
      .Append(engine::tween::DOScale(star->transform(), 1.0f, kGrowSeconds))
      .Append(engine::tween::DOScale(star->transform(), kShrunkScale, kShrinkSeconds))
      .OnComplete([star] { engine::Destroy(star); });
}

}  // namespace General::RoundBooster
