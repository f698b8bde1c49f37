// The real program in a real window: the UI gallery under a private X server, pressed and
// dragged with xdotool, checked by the pixels of screenshots of the window.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "e2e/support/child_process.h"
#include "e2e/support/game_window_test.h"
#include "e2e/support/picture.h"
#include "e2e/support/x_window.h"
#include "e2e/support/xvfb_server.h"
#include "scenes/headless_gallery.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using e2e::Near;
using e2e::Picture;
using e2e::PixelRect;
using testing_support::HeadlessGallery;

// Window renderers differ from each other by a level or two in blends.
constexpr int kTolerance = 3;

// Where the widgets the tests touch sit in a window of a given size, and how they look:
// worked out by laying the same gallery out headless at that size.
struct Landmarks {
  glm::ivec2 buttonFace;  // a plain part of "Tap me", clear of its caption
  glm::vec3 normal;       // the button's colour at rest, hovered and pressed
  glm::vec3 highlighted;
  glm::vec3 pressed;
  PixelRect counter;   // the click counter's label
  PixelRect viewport;  // the scroll list's window onto its rows
  int swatchX = 0;     // a column through the rows' colour swatches
  glm::ivec2 rest;     // a spot over no widget, for the pointer to wait on
  PixelRect ticking;   // the rolling wave, redrawn every frame
};

PixelRect WindowRect(const engine::ui::RectTransform* rect) {
  glm::ivec2 topLeft = HeadlessGallery::WindowPoint(rect, {0.0f, 1.0f});
  glm::ivec2 bottomRight = HeadlessGallery::WindowPoint(rect, {1.0f, 0.0f});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Landmarks Measure(glm::ivec2 windowSize) {
  HeadlessGallery gallery(windowSize);
  scenes::gallery::GalleryIndex& index = gallery.index();
  engine::ui::Button* button = index.tapButton.get();
  Landmarks marks;
  marks.buttonFace = HeadlessGallery::WindowPoint(button->rectTransform(), {0.1f, 0.5f});
  glm::vec3 face(button->GetComponent<engine::ui::Image>()->color());
  marks.normal = face * glm::vec3(button->colors.normalColor);
  marks.highlighted = face * glm::vec3(button->colors.highlightedColor);
  marks.pressed = face * glm::vec3(button->colors.pressedColor);
  marks.counter = WindowRect(index.clicks->label->rectTransform());
  marks.viewport = WindowRect(index.list->viewRect());
  engine::Transform* firstRow = index.list->content->GetChild(0);
  auto* swatch = engine::ui::RectTransform::Of(firstRow->GetChild(0));
  marks.swatchX = HeadlessGallery::WindowPoint(swatch).x;
  marks.rest = HeadlessGallery::WindowPoint(index.worldWindow.get(), {0.02f, 0.5f});
  marks.ticking = WindowRect(index.wave->rectTransform());
  return marks;
}

class GalleryWindowTest : public e2e::GameWindowTest {
 protected:
  void SetUp() override {
    StartGame({"--scene", "gallery"});
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    glm::ivec2 size = window_->Size();
    ASSERT_GT(size.x, 0);
    marks_ = Measure(size);
    // The X server's pointer starts in the middle of the screen: put it somewhere neutral
    // first, so the first motion the game sees is not over a widget.
    ASSERT_TRUE(window_->MoveTo(marks_.rest));
    idle_ = window_->CaptureUntil(
        [this](const Picture& p) {
          return Near(p.At(marks_.buttonFace), marks_.normal, kTolerance);
        },
        20s);
    ASSERT_TRUE(idle_);
    ASSERT_TRUE(Near(idle_->At(marks_.buttonFace), marks_.normal, kTolerance))
        << "the button at rest shows " << Face(idle_) << "; the game said:\n"
        << GameOutput();
  }

  // What the button's face showed in `shot`, for failure messages.
  std::string Face(const std::optional<Picture>& shot) const {
    return shot ? e2e::Describe(shot->At(marks_.buttonFace)) : "no picture at all";
  }

  // Captures until the button's face shows `color`; whether it did.
  bool ButtonShows(glm::vec3 color, std::optional<Picture>& shot) {
    shot = window_->CaptureUntil(
        [&](const Picture& p) { return Near(p.At(marks_.buttonFace), color, kTolerance); }, 5s);
    return shot && Near(shot->At(marks_.buttonFace), color, kTolerance);
  }

  // Waits until the game has shown two new frames. Input sent before the first capture
  // here was in the event queue by then, so the second new frame has taken it in.
  bool InputTakenIn() {
    std::optional<Picture> last = window_->Capture();
    for (int i = 0; i < 2 && last; ++i) {
      auto newer = [&](const Picture& p) {
        return p.CountDifferences(*last, marks_.ticking, 0) > 0;
      };
      std::optional<Picture> next = window_->CaptureUntil(newer, 5s);
      if (!next || !newer(*next)) {
        return false;
      }
      last = std::move(next);
    }
    return last.has_value();
  }

  // Captures until the list's viewport has changed from `from` and held still for a frame.
  std::optional<Picture> ListSettledAwayFrom(const Picture& from) {
    std::optional<Picture> previous;
    return window_->CaptureUntil(
        [&](const Picture& p) {
          bool moved = p.CountDifferences(from, marks_.viewport, kTolerance) > 100;
          bool still = previous && p.CountDifferences(*previous, marks_.viewport, kTolerance) == 0;
          previous = p;
          return moved && still;
        },
        10s);
  }

  Landmarks marks_;
  std::optional<Picture> idle_;
};

TEST_F(GalleryWindowTest, PressingTheButtonTintsItAndReleasingCountsAClick) {
  std::optional<Picture> shot;
  ASSERT_TRUE(window_->MoveTo(marks_.buttonFace));
  EXPECT_TRUE(ButtonShows(marks_.highlighted, shot)) << "hovered, the button shows " << Face(shot);

  ASSERT_TRUE(window_->Press());
  ASSERT_TRUE(ButtonShows(marks_.pressed, shot)) << "pressed, the button shows " << Face(shot);
  EXPECT_EQ(shot->CountDifferences(*idle_, marks_.counter, kTolerance), 0)
      << "a press alone is not a click";

  ASSERT_TRUE(window_->Release());
  shot = window_->CaptureUntil(
      [&](const Picture& p) { return p.CountDifferences(*idle_, marks_.counter, kTolerance) > 20; },
      5s);
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->CountDifferences(*idle_, marks_.counter, kTolerance), 20)
      << "the click counter's label never changed";
  EXPECT_TRUE(ButtonShows(marks_.highlighted, shot)) << "released, the button shows " << Face(shot);
}

TEST_F(GalleryWindowTest, DraggingTheListMovesItsRowsWithThePointer) {
  const PixelRect& view = marks_.viewport;
  const glm::ivec2 start(view.x + view.width / 2, view.y + view.height * 85 / 100);
  constexpr int kSteps = 7;
  constexpr int kStep = 16;
  // One step a frame at least, as a finger moves; moves landing in one frame would make one
  // jump, and a drag starts where the pointer is when it crosses the threshold.
  ASSERT_TRUE(window_->MoveTo(start) && InputTakenIn());
  ASSERT_TRUE(window_->Press() && InputTakenIn());
  for (int i = 1; i <= kSteps; ++i) {
    ASSERT_TRUE(window_->MoveTo(start - glm::ivec2(0, kStep * i)) && InputTakenIn());
  }
  std::optional<Picture> held = ListSettledAwayFrom(*idle_);
  ASSERT_TRUE(held) << "the list never moved";

  // Held, the rows sit where the pointer took them: the whole way, less the first step, which
  // carried the pointer past the drag threshold and so started the drag.
  std::optional<int> shift = e2e::VerticalShift(*idle_, *held, marks_.swatchX, view.y,
                                                view.y + view.height, view.height - 20, 20);
  ASSERT_TRUE(shift);
  EXPECT_NEAR(*shift, kStep * (kSteps - 1), 2);

  ASSERT_TRUE(window_->Release());
  std::optional<Picture> after = ListSettledAwayFrom(*idle_);
  ASSERT_TRUE(after) << "after the release the list went back or never settled";
  std::optional<int> kept = e2e::VerticalShift(*idle_, *after, marks_.swatchX, view.y,
                                               view.y + view.height, view.height - 20, 20);
  ASSERT_TRUE(kept);
  EXPECT_GE(*kept, *shift - kTolerance) << "the list sprang back after the release";
}

}  // namespace
