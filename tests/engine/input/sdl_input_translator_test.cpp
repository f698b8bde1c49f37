/*
 * Checks the step from SDL events to the engine's own input events. The translator needs the
 * window size first, because it scales positions to pixels and turns SDL's top-down y into
 * bottom-up. It also remembers which fingers are down, so finger events must go through the same
 * instance in order.
 */
#include <gtest/gtest.h>

#include "engine/input/sdl_input_translator.h"

namespace {

using engine::input::InputEventType;
using engine::input::KeyCode;
using engine::input::SdlInputTranslator;

TEST(SdlInputTranslatorTest, MousePositionsBecomeBottomUpPixels) {
  SdlInputTranslator translator;
  // 540 by 960 window units on 1080 by 1920 pixels: both axes scale by 2.
  translator.SetWindowSize({540, 960}, {1080, 1920});  // a high-density display
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 100;
  event.button.y = 60;
  auto out = translator.Translate(event);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->type, InputEventType::PointerDown);
  EXPECT_EQ(out->pointerId, 0);
  // x is 100 * 2 = 200; y is 60 * 2 = 120 from the top, so 1800 from the bottom.
  EXPECT_EQ(out->position, glm::vec2(200, 1920 - 120));

  event.button.which = SDL_TOUCH_MOUSEID;  // SDL's echo of a finger
  EXPECT_FALSE(translator.Translate(event).has_value());
}

TEST(SdlInputTranslatorTest, FingersGetSmallStableIds) {
  SdlInputTranslator translator;
  translator.SetWindowSize({100, 200}, {100, 200});
  // SDL gives finger positions as fractions of the window, 0 to 1. The touch device is the same
  // throughout, so only the finger id tells the fingers apart.
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return translator.Translate(event);
  };
  auto first = finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f);
  auto second = finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->pointerId, 1);
  EXPECT_EQ(second->pointerId, 2);
  // x is 0.5 * 100 = 50; y is 0.25 * 200 = 50 from the top, so 150 from the bottom.
  EXPECT_EQ(first->position, glm::vec2(50, 150));
  EXPECT_EQ(finger(SDL_FINGERUP, 900, 0.5f, 0.25f)->pointerId, 1);
  EXPECT_EQ(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)->pointerId, 1);        // the free id again
  EXPECT_FALSE(finger(SDL_FINGERMOTION, 1234, 0.5f, 0.5f).has_value());  // never went down
}

TEST(SdlInputTranslatorTest, KeysMapAndRepeatsAreDropped) {
  EXPECT_EQ(SdlInputTranslator::TranslateKey(SDLK_ESCAPE), KeyCode::Escape);
  // SDL reports Android's back button with this code, so it shares a key with Escape.
  EXPECT_EQ(SdlInputTranslator::TranslateKey(SDLK_AC_BACK), KeyCode::Escape);
  EXPECT_EQ(SdlInputTranslator::TranslateKey(SDLK_q), KeyCode::Q);
  EXPECT_EQ(SdlInputTranslator::TranslateKey(SDLK_7), KeyCode::Alpha7);
  EXPECT_EQ(SdlInputTranslator::TranslateKey(SDLK_F12), KeyCode::F12);
  EXPECT_EQ(SdlInputTranslator::TranslateKey(SDLK_CAPSLOCK), KeyCode::None);
  SdlInputTranslator translator;
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_SPACE;
  EXPECT_EQ(translator.Translate(event)->key, KeyCode::Space);
  // Nothing but the repeat flag differs from the event that was accepted above.
  event.key.repeat = 1;
  EXPECT_FALSE(translator.Translate(event).has_value());
}

}  // namespace
