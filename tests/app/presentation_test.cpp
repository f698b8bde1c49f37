// The program's window and its stand-ins: which device each mode gets, how it is wired into
// the loop, and what the window's events become (input, pause, quit). SDL's dummy video
// driver stands in for a display.
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "app/presentation.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/components/render_pass.h"
#include "engine/ui/screen.h"
#include "support/env_override.h"
#include "support/loop_fixture.h"

namespace {

// Keeps each callback in the order it came instead of the latest state, so a pause reported twice
// would show up as an extra entry.
class PauseRecorder : public engine::Component {
 public:
  std::vector<bool> pauses;
  std::vector<bool> focus;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
};

class PresentationTest : public testing_support::LoopFixture {
 protected:
  // The size of 320 by 480 differs from the default window, so a matching device proves that the
  // options were used. A failure is recorded here but null is still returned, so callers must
  // assert before using the result.
  std::unique_ptr<app::Presentation> Open(bool headless, bool screenshot) {
    app::Options options;
    options.headless = headless;
    options.windowWidth = 320;
    options.windowHeight = 480;
    if (screenshot) {
      options.screenshot = dataDir / "shot.png";
    }
    std::string error;
    auto made = app::Presentation::Create(options, loop, false, error);
    EXPECT_TRUE(made) << error;
    return made;
  }

  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // error, so comparing with 1 catches both failures.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
  }

  // The loop is taken down first, while the screen still has its size. The screen is shared by the
  // whole process, so without the reset the size set by one test would leak into the next.
  void TearDown() override {
    LoopFixture::TearDown();
    engine::ui::Screen::Reset();
  }

  // As members these are set before the test body runs, so SDL finds the dummy drivers when the
  // presentation is created.
  testing_support::EnvOverride video{"SDL_VIDEODRIVER", "dummy"};
  testing_support::EnvOverride audio{"SDL_AUDIODRIVER", "dummy"};
};

// Covers a window, a headless run and a headless run that takes a picture. The last one needs a
// device that really presents, yet still does not draw every frame, which is what separates it
// from both others.
TEST_F(PresentationTest, EachModeGetsItsDeviceAndDrawsAsOftenAsItShould) {
  struct Mode {
    bool headless;
    bool screenshot;
    bool presents;
    bool everyFrame;
    bool silent;
  };
  for (const Mode mode :
       {Mode{false, false, true, true, false}, Mode{true, false, false, false, true},
        Mode{true, true, true, false, true}}) {
    SCOPED_TRACE("headless " + std::to_string(mode.headless) + " screenshot " +
                 std::to_string(mode.screenshot));
    auto presentation = Open(mode.headless, mode.screenshot);
    ASSERT_TRUE(presentation);
    auto& pass = engine::render::RenderPass::Current();
    EXPECT_EQ(presentation->device().presents(), mode.presents);
    EXPECT_EQ(presentation->device().size(), glm::ivec2(320, 480));
    EXPECT_EQ(engine::ui::Screen::size(), glm::vec2(320.0f, 480.0f));
    EXPECT_EQ(pass.device(), &presentation->device());
    EXPECT_NE(pass.fonts(), nullptr);
    EXPECT_EQ(pass.drawEveryFrame, mode.everyFrame);
    EXPECT_EQ(presentation->windowed(), !mode.headless);
    EXPECT_EQ(engine::audio::AudioSystem::Current().output().silent(), mode.silent);
    // The render pass is shared and outlives the presentation, so it must drop its pointers to the
    // device and the fonts here, or it would be left pointing at destroyed objects.
    presentation.reset();
    EXPECT_EQ(pass.device(), nullptr) << "unwired when it goes";
    EXPECT_EQ(pass.fonts(), nullptr);
  }
}

TEST_F(PresentationTest, WindowEventsBecomeInputPauseAndQuit) {
  auto presentation = Open(false, false);
  ASSERT_TRUE(presentation);
  auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
  // Pumping first moves the events still waiting in the video driver into the queue, where the
  // flush can remove them. Otherwise an early focus event could reach the recorder and spoil the
  // lists compared below.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the window said when it opened

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.state = SDL_PRESSED;
  press.button.x = 10;
  press.button.y = 20;
  Push(press);
  presentation->PumpEvents();
  // The press is handed to the input by the pump, but it counts as pressed this frame only once
  // the loop has stepped.
  loop.Step(kFrame);
  const auto& input = engine::input::Input::Current();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // SDL counts y from the top and the game from the bottom, so 20 in a window 480 high becomes
  // 460.
  EXPECT_EQ(input.mousePosition(), glm::vec2(10.0f, 480.0f - 20.0f)) << "counted from the bottom";

  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // said twice, paused once
  // Losing focus is reported separately from being minimised and must not add a second pause.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  presentation->PumpEvents();
  EXPECT_FALSE(engine::render::RenderPass::Current().drawEveryFrame) << "nothing to see";
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  presentation->PumpEvents();
  EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(engine::render::RenderPass::Current().drawEveryFrame);
  EXPECT_EQ(recorder->focus, (std::vector<bool>{false, true}));

  // Checked before the close event is pushed, so that the flag seen afterwards can only come from
  // it.
  EXPECT_FALSE(engine::Application::quitRequested());
  Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  presentation->PumpEvents();
  EXPECT_TRUE(engine::Application::quitRequested()) << "closing the window quits";
}

}  // namespace
