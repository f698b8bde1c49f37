/*
 * Shows the coin balance and flies pooled coins into it. AnimateCoins splits a change of balance
 * over the source rectangles and calls AnimateCoin for each one. That call lays a coin over its
 * source, starts its animations and, separately, a routine that sets the text when the flight
 * ends. The pool is built in Start or, failing that, at a later flight, once template and
 * container are set.
 */
#include "puzzle/game/coin_controller.h"

#include "engine/core/reference_visitor.h"
#include "puzzle/framework/sound/sound_manager.h"

namespace Lexigrid {

void CoinController::Awake() {
  SetInstance();
}

void CoinController::Start() {
  MakePool();
}

void CoinController::MakePool() {
  if (!coinPool && coinTemplate && animationContainer) {
    coinPool = std::make_unique<ObjectPool>(coinTemplate.get(), 1, animationContainer.get());
  }
}

void CoinController::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(coinsText, animateTo, animationContainer, coinTemplate);
}

void CoinController::SetCoinsText(int coins) {
  SetCoinsText(std::to_string(coins));
}

void CoinController::SetCoinsText(const std::string& text) {
  if (coinsText) {
    coinsText->SetText(text);
  }
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                  const std::vector<engine::ui::RectTransform*>& fromRects) {
  if (quillon::SoundManager::Exists()) {
    quillon::SoundManager::Instance()->Play("coins-awarded");
  }
  const double count = static_cast<double>(fromRects.size());
  for (size_t i = 0; i < fromRects.size(); ++i) {
    // Coin i brings the total to (i + 1) / count of the change, so the last share is exactly 1.
    // From 100 to 110 over four coins the texts are 102, 105, 107 and 110, the cast cutting the
    // halves.
    const double share = static_cast<double>(i + 1) / count;
    const int amount = static_cast<int>(fromCoinAmount + (toCoinAmount - fromCoinAmount) * share);
    AnimateCoin(fromRects[i], delayBetweenCoins * static_cast<float>(i), amount);
  }
}

void CoinController::PlaceOver(engine::GameObject* coin, engine::ui::RectTransform* source) const {
  auto* coinRect = engine::ui::RectTransform::Of(coin);
  // Under the source's own parent the copied anchors, pivot and offsets mean the same as they do
  // for the source. Only then is the coin moved to the container, keeping its world position.
  coin->transform()->SetParent(source->parent(), false);
  coinRect->SetAnchors(source->anchorMin(), source->anchorMax());
  coinRect->SetPivot(source->pivot());
  coinRect->SetSizeDelta(source->sizeDelta());
  coinRect->SetAnchoredPosition(source->anchoredPosition());
  coin->transform()->SetLocalScale(source->localScale());
  coin->transform()->SetLocalPosition(source->localPosition());
  coin->transform()->SetParent(animationContainer.get(), true);
}

void CoinController::AnimateCoin(engine::ui::RectTransform* coinRect, float startDelay,
                                 int setCoinAmountTextTo) {
  MakePool();
  if (coinPool && coinRect != nullptr && animateTo && animationContainer) {
    engine::GameObject* coin = coinPool->GetObject();
    UIAnimation::DestroyAllAnimations(coin);
    PlaceOver(coin, coinRect);
    // The counter's coin icon, as a position in the container's own layout.
    const glm::vec3 local = animationContainer->InverseTransformPoint(animateTo->position());
    // The local point counts from the container's pivot, but the coin's anchors sit at the
    // container's centre, so the centre is subtracted.
    const glm::vec2 to = glm::vec2(local) - animationContainer->rect().center();
    auto* rect = engine::ui::RectTransform::Of(coin);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(glm::vec2(rect->localPosition()) -
                              animationContainer->rect().center());
    const glm::vec2 size = animateTo->rect().size();
    engine::Ref<CoinController> self(this);
    for (UIAnimation* anim : {UIAnimation::PositionX(coin, to.x, animationDuration),
                              UIAnimation::PositionY(coin, to.y, animationDuration),
                              UIAnimation::ScaleX(coin, 1.0f, animationDuration),
                              UIAnimation::ScaleY(coin, 1.0f, animationDuration),
                              UIAnimation::Width(coin, size.x, animationDuration),
                              UIAnimation::Height(coin, size.y, animationDuration)}) {
      anim->OnAnimationFinished = [self](engine::GameObject* landed) {
        // Each of the six animations calls this when it ends; the coin is returned only while
        // still active. The Ref covers a controller destroyed during the flight.
        if (self && self->coinPool && landed->activeSelf()) {
          self->coinPool->ReturnObjectToPool(landed);
        }
      };
      PlayAnimation(anim, startDelay);
    }
  }
  // Stands outside the condition, so the text reaches its amount even when no coin can fly. With
  // the default times the third coin waits 0.2 s and its text changes at 0.7 s.
  StartRoutine(WaitThenSetCoinsText(setCoinAmountTextTo, animationDuration + startDelay));
}

void CoinController::PlayAnimation(UIAnimation* anim, float startDelay) {
  anim->style = UIAnimation::Style::EaseOut;
  anim->startDelay = startDelay;
  anim->startOnFirstFrame = true;
  anim->Play();
}

engine::Routine CoinController::WaitThenSetCoinsText(int coinAmount, float waitTime) {
  co_await engine::Wait(waitTime);
  SetCoinsText(coinAmount);
}

}  // namespace Lexigrid
