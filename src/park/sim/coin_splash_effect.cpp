/*
 * Subscribes on enable and answers a coin splash event by starting `particles`, if set.
 */
#include "park/sim/coin_splash_effect.h"

#include "park/core/event_manager.h"

void CoinSplashEffect::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::SHOW_COIN_SPLASH, [this] { ShowSplashEffect(); }));
}

void CoinSplashEffect::ShowSplashEffect() {
  if (particles) {
    particles->Play();
  }
}
