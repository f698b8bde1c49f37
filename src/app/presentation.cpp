/*
 * Opens the device a run draws on, lends it to the loop's services together with the fonts, and
 * turns SDL events into input, pauses and quit requests. Create chooses between the null device
 * and an SDL one, then Attach does the wiring. The services keep plain pointers to objects owned
 * here, so the loop must outlive the Presentation and the destructor takes those pointers back
 * first. PumpEvents runs before each frame's step; size changes go through FollowWindowSize, which
 * Attach also calls once so the first scene already finds a resolution.
 */
#include "app/presentation.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/nav/navigation_system.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/render_pass.h"
#include "engine/render/null_device.h"
#include "engine/render/window_device.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/icons/icon_painter.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_system.h"
#include "scenes/game_templates.h"

namespace app {
namespace {

constexpr char kTag[] = "[Presentation]";

engine::render::FontPaths ConfiguredFonts() {
  engine::render::FontPaths paths;
  paths.regular =
      engine::Settings::GetString("font_regular", "SPLASHFALL_FONT_REGULAR", paths.regular);
  paths.bold = engine::Settings::GetString("font_bold", "SPLASHFALL_FONT_BOLD", paths.bold);
  return paths;
}

// SDL falls back to drawing off-screen when there is no display. Asked for a window, that is
// no window at all, unless the caller chose such a driver on purpose.
bool ShowsOnAScreen(const engine::render::WindowDevice& device) {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  // An empty variable counts as unset. With SDL_VIDEODRIVER=dummy the window is accepted, but the
  // same driver reached as SDL's own fallback is refused.
  if (chosen != nullptr && *chosen != '\0') {
    return true;
  }
  return device.videoDriver() != "offscreen" && device.videoDriver() != "dummy";
}

}  // namespace

std::unique_ptr<Presentation> Presentation::Create(const Options& options, engine::Loop& loop,
                                                   bool takesPictures, std::string& error) {
  // A windowed run needs a real renderer in any case; a headless one gets the null device unless
  // the options or the caller want pictures.
  const bool wantsPicture = !options.headless || options.screenshot.has_value() || takesPictures;
  if (!wantsPicture) {
    auto device = std::make_unique<engine::render::NullDevice>(
        glm::ivec2(options.windowWidth, options.windowHeight));
    // The constructor is private, so make_unique cannot call it. The null window pointer turns
    // PumpEvents into a no-op and leaves FollowWindowSize with the device's size alone.
    std::unique_ptr<Presentation> made(new Presentation(loop, std::move(device), nullptr, false));
    // When Attach fails, `made` still owns the object, and its destructor clears the services on
    // the way out.
    return made->Attach(false, error) ? std::move(made) : nullptr;
  }
  // While the window opens.
  engine::ui::IconPainter::PaintAhead();
  scenes::ReadGameTemplatesAhead();
  engine::render::SdlDeviceOptions sdlOptions;
  sdlOptions.width = options.windowWidth;
  sdlOptions.height = options.windowHeight;
  sdlOptions.offscreen = options.headless;
  engine::render::WindowDeviceResult opened = engine::render::OpenWindowDevice(sdlOptions);
  const char* hint = options.headless ? "" : "; try --headless to run without a window";
  if (!opened.device) {
    error = opened.error + hint;
    return nullptr;
  }
  // Taken before ownership moves into the Presentation below; moving the unique_ptr does not move
  // the device, so the pointer stays good.
  engine::render::WindowDevice* window = opened.device.get();
  if (!options.headless && !ShowsOnAScreen(*window)) {
    error = "no display to open a window on (SDL fell back to its " + window->videoDriver() +
            " driver; is DISPLAY set?)" + hint;
    return nullptr;
  }
  // The off-screen device is passed as the window too, so its SDL events are pumped as well. Code
  // that needs a window the player can see must test windowed_, not window_.
  std::unique_ptr<Presentation> made(
      new Presentation(loop, std::move(opened.device), window, !options.headless));
  return made->Attach(!options.headless, error) ? std::move(made) : nullptr;
}

Presentation::Presentation(engine::Loop& loop, std::unique_ptr<engine::render::Device> device,
                           engine::render::WindowDevice* window, bool windowed)
    : loop_(loop), device_(std::move(device)), window_(window), windowed_(windowed) {}

void Presentation::ShowError(const std::string& message) {
  if (windowed_) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Splashfall", message.c_str(), nullptr);
  }
}

bool Presentation::Attach(bool withSound, std::string& error) {
  const engine::render::FontPaths fonts = ConfiguredFonts();
  // The font cache is built on the device, so it has to be destroyed before it; the member order
  // in the class sees to that. The check comes before any wiring, so a bad font leaves the
  // services as they were.
  fonts_ = std::make_unique<engine::render::FontCache>(*device_, fonts);
  if (!fonts_->ok()) {
    // A game without its texts is no game: a wrong font setting is the player's to mend.
    error = "cannot read the font " + fonts.regular.string() +
            " (set font_regular in config.json or SPLASHFALL_FONT_REGULAR to a font file)";
    return false;
  }
  auto& pass = loop_.Service<engine::render::RenderPass>();
  pass.SetDevice(device_.get());
  pass.SetFonts(fonts_.get());
  // A window shows every frame; headless, only a frame that a screenshot asks for is drawn.
  pass.drawEveryFrame = windowed_;
  pass.skipPictureWorkWhenUndrawn = !windowed_;
  // This covers headless runs that take pictures too, not just those on the null device.
  if (!windowed_) {
    loop_.Service<engine::nav::NavigationSystem>().crowdInterval =
        engine::nav::NavigationSystem::kUnwatchedCrowdInterval;
  }
  loop_.Service<engine::ui::UiSystem>().SetFonts(fonts_.get());
  // The lambda captures nothing and reads the screen size at each call, so a resize does not
  // require setting it again.
  loop_.Service<engine::ui::EventSystem>().SetSceneRay([](glm::vec2 point) {
    return engine::render::CameraComponent::MainCameraRay(point, engine::ui::Screen::size());
  });
  if (withSound) {
    auto& audio = loop_.Service<engine::audio::AudioSystem>();
    audio.SetOutput(engine::audio::OpenAudioOutput(audio.mixer(), true));
  }
  FollowWindowSize();
  return true;
}

Presentation::~Presentation() {
  // This body runs before the members are destroyed, while the device and fonts still exist.
  // Leaving a service out would leave it holding a dangling pointer.
  auto& pass = loop_.Service<engine::render::RenderPass>();
  pass.SetDevice(nullptr);
  pass.SetFonts(nullptr);
  loop_.Service<engine::ui::UiSystem>().SetFonts(nullptr);
  loop_.Service<engine::ui::EventSystem>().SetSceneRay({});
  loop_.Service<engine::audio::AudioSystem>().SetOutput(nullptr);
}

void Presentation::FollowWindowSize() {
  const glm::ivec2 pixels = device_->size();
  engine::ui::Screen::SetResolution(pixels.x, pixels.y);
  // The window's size and the drawing surface's size in pixels can differ on a high-density
  // display, for example 540 by 960 against 1080 by 1920. SDL reports the mouse in window units,
  // so the translator is given both.
  if (window_ != nullptr) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_->window(), &width, &height);
    translator_.SetWindowSize({static_cast<float>(width), static_cast<float>(height)},
                              glm::vec2(pixels));
  }
}

void Presentation::PumpEvents() {
  if (window_ == nullptr) {
    return;
  }
  auto& input = loop_.Service<engine::input::Input>();
  SDL_Event event;
  // Empties the whole queue, so no event waits for a later frame. A quit request does not break
  // off the loop: the frame in hand is still stepped, and Run looks at the request afterwards.
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      engine::Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window.event);
    } else if (auto translated = translator_.Translate(event)) {
      input.Feed(*translated);
    }
  }
}

void Presentation::HandleWindowEvent(uint8_t event) {
  switch (event) {
    case SDL_WINDOWEVENT_CLOSE:
      engine::Application::Quit();
      break;
    // SDL sends this for resizes made by the program as well as by the user, unlike
    // SDL_WINDOWEVENT_RESIZED.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FollowWindowSize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimised_) {
        minimised_ = true;
        // A phone sends the game to the background; nothing is seen, so nothing is drawn.
        loop_.Service<engine::render::RenderPass>().drawEveryFrame = false;
        loop_.SendApplicationPause(true);
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // SDL also reports a restore when a maximised window returns to its normal size. The flag
      // keeps that from sending a resume that no pause came before.
      if (minimised_) {
        minimised_ = false;
        loop_.Service<engine::render::RenderPass>().drawEveryFrame = true;
        loop_.SendApplicationPause(false);
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      loop_.SendApplicationFocus(true);
      break;
    // Losing focus leaves drawing on, since the window may still be in view.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      loop_.SendApplicationFocus(false);
      break;
    default:
      break;
  }
}

}  // namespace app
