#include "park/sim/coin_splash_effect.h"

#include "park/core/event_manager.h"

void CoinSplashEffect::OnEnable() {
  EventManager::StartListening(EventKind::SHOW_COIN_SPLASH,
                               EventListener::Of(this, &CoinSplashEffect::ShowSplashEffect));
}

void CoinSplashEffect::OnDisable() {
  EventManager::StopListening(EventKind::SHOW_COIN_SPLASH,
                              EventListener::Of(this, &CoinSplashEffect::ShowSplashEffect));
}

void CoinSplashEffect::ShowSplashEffect() {
  if (particles) {
    particles->Play();
  }
}
