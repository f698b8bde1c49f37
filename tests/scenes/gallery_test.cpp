// The UI gallery, headless: it builds with every kind of widget, and injected input
// presses, drags and scrolls it the way a player would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/render/components/billboard.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text3d.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/gallery/star_graphic.h"
#include "scenes/gallery/wave_graphic.h"
#include "scenes/headless_gallery.h"
#include "scenes/scene_catalogue.h"

namespace {

using engine::ui::Image;
using engine::ui::RectTransform;
using testing_support::HeadlessGallery;

// Sums what each root of the active scene finds in its own subtree. Roots do not overlap, so no
// component is counted twice.
template <class T>
size_t CountInScene() {
  size_t count = 0;
  for (engine::GameObject* root :
       engine::SceneManager::Current().GetActiveScene().GetRootGameObjects()) {
    count += root->GetComponentsInChildren<T>().size();
  }
  return count;
}

// Counts an image only when its type is Filled as well, because the fill method alone does not say
// that the image is drawn as a fill. The comparison adds 1 or 0.
size_t CountFills(Image::FillMethod method) {
  size_t count = 0;
  for (engine::GameObject* root :
       engine::SceneManager::Current().GetActiveScene().GetRootGameObjects()) {
    for (Image* image : root->GetComponentsInChildren<Image>()) {
      count += image->type() == Image::Type::Filled && image->fillMethod() == method;
    }
  }
  return count;
}

// Each test gets its own gallery, so clicks, scrolling and toggles never carry over from one test
// to another.
class GalleryTest : public ::testing::Test {
 protected:
  HeadlessGallery gallery;
  // Must stay declared after the gallery, since members are initialised in that order and this
  // reference is taken from it.
  scenes::gallery::GalleryIndex& index = gallery.index();
};

TEST(GalleryCatalogueTest, TheCatalogueRegistersTheGallery) {
  // A bare loop is enough, as the test only asks whether the name is registered and loads no
  // scene.
  engine::Loop loop;
  scenes::RegisterScenes(loop.scenes(), nullptr);
  EXPECT_TRUE(loop.scenes().IsRegistered(scenes::kGalleryScene));
}

TEST_F(GalleryTest, ShowsEveryKindOfWidget) {
  // The counts are taken while the list below is being built. They are lower bounds, so the
  // gallery may gain widgets without breaking the test.
  struct Kind {
    const char* name;
    size_t count;
    size_t atLeast;
  };
  const std::vector<Kind> kinds = {
      {"buttons", CountInScene<engine::ui::Button>(), 4},
      {"toggles", CountInScene<engine::ui::Toggle>(), 2},
      {"sliders", CountInScene<engine::ui::Slider>(), 1},
      {"scroll views", CountInScene<engine::ui::ScrollRect>(), 1},
      {"clipping masks", CountInScene<engine::ui::RectMask2D>(), 1},
      {"horizontal fills", CountFills(Image::FillMethod::Horizontal), 1},
      {"vertical fills", CountFills(Image::FillMethod::Vertical), 1},
      {"radial fills", CountFills(Image::FillMethod::Radial360), 2},
      {"horizontal groups", CountInScene<engine::ui::HorizontalLayoutGroup>(), 2},
      {"vertical groups", CountInScene<engine::ui::VerticalLayoutGroup>(), 2},
      {"grid groups", CountInScene<engine::ui::GridLayoutGroup>(), 1},
      {"content fitters", CountInScene<engine::ui::ContentSizeFitter>(), 2},
      {"canvas groups", CountInScene<engine::ui::CanvasGroup>(), 2},
      {"star meshes", CountInScene<scenes::gallery::StarGraphic>(), 1},
      {"wave meshes", CountInScene<scenes::gallery::WaveGraphic>(), 1},
      {"cameras", CountInScene<engine::render::CameraComponent>(), 1},
      {"3D meshes", CountInScene<engine::render::MeshRenderer>(), 7},
      {"billboards", CountInScene<engine::render::Billboard>(), 2},
      {"3D texts", CountInScene<engine::render::Text3D>(), 1},
  };
  for (const Kind& kind : kinds) {
    // EXPECT and not ASSERT, so one run names every kind that falls short.
    EXPECT_GE(kind.count, kind.atLeast) << kind.name;
  }
  // An exact number, unlike the bounds above, because the culling test below does its sums with
  // 200 rows.
  EXPECT_EQ(index.list->content->childCount(), 200u);
}

TEST_F(GalleryTest, AFrameDrawsTheWorldAndClipsTheListToItsViewport) {
  // The draw statistics describe a drawn frame, so one has to run before they are read.
  gallery.Step();
  const auto& stats = engine::ui::UiSystem::Current().lastDrawStats();
  EXPECT_GT(stats.graphicsDrawn, 80u);
  // Each row is four graphics; all but the handful in the viewport are culled, not drawn
  // over the cards below.
  EXPECT_GE(stats.graphicsCulled, 4u * (200u - 10u));
  // Seven is also the least number of mesh renderers the widget test asks for.
  EXPECT_GE(gallery.pass().stats().meshesDrawn, 7u);
  EXPECT_GE(gallery.pass().stats().spritesDrawn, 5u);
  EXPECT_GT(gallery.pass().stats().sceneTriangles, 1000u);
}

TEST_F(GalleryTest, ClicksCountOnlyOnTheInteractableButton) {
  int disabledClicks = 0;
  index.disabledButton->onClick.AddListener([&] { ++disabledClicks; });
  // The disabled button is clicked between two good clicks, so the count of 2 also shows that a
  // refused click does not block the one after it.
  gallery.input().InjectClick(HeadlessGallery::ScreenPoint(index.tapButton->rectTransform()));
  gallery.input().InjectClick(HeadlessGallery::ScreenPoint(index.disabledButton->rectTransform()));
  gallery.input().InjectClick(HeadlessGallery::ScreenPoint(index.tapButton->rectTransform()));
  // All three clicks are queued before any frame runs. If press and release take a frame each,
  // that makes six frames, and eight leave some to spare.
  gallery.Step(8);
  EXPECT_EQ(index.clicks->count(), 2);
  EXPECT_EQ(index.clicks->label->text(), "Clicks: 2");
  EXPECT_EQ(disabledClicks, 0);
}

TEST_F(GalleryTest, PressingTheButtonShowsThePressedTint) {
  engine::ui::Button* button = index.tapButton.get();
  glm::vec2 centre = HeadlessGallery::ScreenPoint(button->rectTransform());
  gallery.input().InjectPointerDown(centre);
  gallery.Step(6);  // past the tint's fade
  EXPECT_EQ(button->currentSelectionState(), engine::ui::Selectable::SelectionState::Pressed);
  EXPECT_NEAR(button->GetComponent<Image>()->tint().r, button->colors.pressedColor.r, 1e-3f);
  // A press alone is not a click. The count rises only after the release below.
  EXPECT_EQ(index.clicks->count(), 0);
  gallery.input().InjectPointerUp(centre);
  gallery.Step(6);
  EXPECT_EQ(index.clicks->count(), 1);
  // The pointer still rests on the button after the release, so the state need not be the normal
  // one. Only Pressed is ruled out.
  EXPECT_NE(button->currentSelectionState(), engine::ui::Selectable::SelectionState::Pressed);
}

TEST_F(GalleryTest, DraggingTheListScrollsItAndInertiaCarriesItOn) {
  RectTransform* content = index.list->content.get();
  RectTransform* viewport = index.list->viewRect();
  // Pixels per canvas unit, for a canvas 1080 units wide. On a screen 540 pixels wide it is 0.5,
  // so a drag of 120 pixels moves the content by 240 units.
  const float scale = engine::ui::Screen::size().x / 1080.0f;
  // Starts low in the viewport, a fifth of the way up, to leave room for the upward swipe.
  const glm::vec2 from = HeadlessGallery::ScreenPoint(viewport, {0.5f, 0.2f});
  const float start = content->anchoredPosition().y;
  // Upwards on screen: the rows follow the finger up, showing later rows.
  gallery.input().InjectSwipe(from, from + glm::vec2(0.0f, 150.0f), 5);
  gallery.Step(7);
  // The drag starts at the first move past the threshold (30 pixels) and follows from there.
  const float released = content->anchoredPosition().y - start;
  // Of the 150 pixels swiped, 30 go to the threshold and 120 move the list. Dividing by the scale
  // gives canvas units, and one unit is allowed for rounding.
  EXPECT_GE(released, 120.0f / scale - 1.0f);
  // No input arrives during these frames, so any further movement comes from inertia.
  gallery.Step(60);
  const float settled = content->anchoredPosition().y - start;
  EXPECT_GT(settled, released + 10.0f);
  // The speed dies away gradually, so the test asks for a slow list and not for one standing
  // still.
  EXPECT_LT(glm::length(index.list->velocity()), 50.0f);
  // The position is 1 at the top of the list, so anything lower means later rows have come into
  // view.
  EXPECT_LT(index.list->verticalNormalizedPosition(), 1.0f);
}

TEST_F(GalleryTest, TheSliderDrivesTheBarAndTheRing) {
  engine::ui::Slider* slider = index.slider.get();
  // The handle moves within its parent, so a point a quarter of the way along that rectangle
  // should give a value near 0.25.
  RectTransform* track = slider->handleRect->parentRect();
  gallery.input().InjectClick(HeadlessGallery::ScreenPoint(track, {0.25f, 0.5f}));
  gallery.Step(3);
  EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
  // Compared with the slider's own value and not with 0.25, since the click is only accurate to
  // 0.01 while the bar and the ring must follow exactly.
  EXPECT_FLOAT_EQ(index.bar->fillAmount(), slider->value());
  EXPECT_FLOAT_EQ(index.ring->fillAmount(), slider->value());
}

TEST_F(GalleryTest, TogglesFlipWhenClicked) {
  // Without this the last check could pass on a toggle that was off from the start.
  ASSERT_TRUE(index.soundToggle->isOn());
  gallery.input().InjectClick(HeadlessGallery::ScreenPoint(index.soundToggle->rectTransform()));
  gallery.Step(3);
  EXPECT_FALSE(index.soundToggle->isOn());
}

TEST_F(GalleryTest, HidingThePanelFadesItAndDisablesWhatIsInside) {
  // Worked out once and used for both clicks, so the button has to stay in the same place while
  // the panel is hidden.
  glm::vec2 hide = HeadlessGallery::ScreenPoint(index.hideButton->rectTransform());
  gallery.input().InjectClick(hide);
  // Twenty frames outlast the fade, so the alpha is read at its final value.
  gallery.Step(20);
  EXPECT_NEAR(index.hideableGroup->alpha(), 0.3f, 1e-3f);
  // Nothing here touches the inner button itself. It is disabled through the group around it.
  EXPECT_FALSE(index.innerButton->IsInteractable());
  EXPECT_EQ(index.innerButton->currentSelectionState(),
            engine::ui::Selectable::SelectionState::Disabled);

  // The second click reverses the first, which also shows that the hide button still works while
  // the panel is faded.
  gallery.input().InjectClick(hide);
  gallery.Step(20);
  EXPECT_NEAR(index.hideableGroup->alpha(), 1.0f, 1e-3f);
  EXPECT_TRUE(index.innerButton->IsInteractable());
}

}  // namespace
