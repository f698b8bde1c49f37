// In "GameScene" on a 540 × 960 phone the HUD leaves every location's signs in view: no
// drawn element of it covers the face of the queue or the lobby sign, as the location's
// camera shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/components/camera_component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "park/core/game_manager.h"
#include "scenes/park_scene_fixture.h"
#include "scenes/ui_fit_checks.h"
#include "scenes/world/park_world.h"

namespace {

constexpr glm::vec2 kScreen{540.0f, 960.0f};

// An empty box starts turned inside out, low at 1e9 and high at -1e9, so the first Add sets both
// corners and a box with no points overlaps nothing on the screen.
struct Box {
  glm::vec2 low{1e9f};
  glm::vec2 high{-1e9f};
  void Add(glm::vec2 p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // The comparisons are strict, so an element that only touches a sign's edge does not count as
  // covering it.
  bool Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
           other.low.y < high.y;
  }
};

// Walks the tree depth first and takes a "Face" only when its direct parent is a "Board", so a
// "Face" elsewhere in the world is not mistaken for a sign.
void CollectFaces(engine::Transform* t, std::vector<engine::Transform*>& faces) {
  const engine::Transform* parent = t->parent();
  if (t->gameObject()->name == "Face" && parent != nullptr &&
      parent->gameObject()->name == "Board") {
    faces.push_back(t);
  }
  for (size_t i = 0; i < t->childCount(); ++i) {
    CollectFaces(t->GetChild(i), faces);
  }
}

// A sign's face on screen (pixels, y up, as the UI counts): its box's eight corners.
Box OnScreen(const engine::Transform* face, const engine::render::Camera& camera) {
  Box box;
  const glm::mat4 world = face->localToWorldMatrix();
  // The three low bits of the index choose the sign of x, y and z: corner 5 (binary 101) is {0.5,
  // -0.5, 0.5}. Taking all eight corners bounds the face however the camera turns it.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                          corner & 4 ? 0.5f : -0.5f};
    const glm::vec3 p = camera.WorldToScreenPoint(glm::vec3(world * glm::vec4(local, 1.0f)));
    box.Add({p.x, kScreen.y - p.y});
  }
  return box;
}

class HudClearOfSignsTest : public ParkSceneTest {
 protected:
  void SetUp() override {
    // The size is set before the base fixture starts and reset after it has shut down, since the
    // screen is static state that outlives a single test.
    engine::ui::Screen::SetResolution(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    ParkSceneTest::SetUp();
  }
  void TearDown() override {
    ParkSceneTest::TearDown();
    engine::ui::Screen::Reset();
  }
  engine::GameObject* Hud() {
    for (engine::GameObject* root : loop.scenes().GetActiveScene().GetRootGameObjects()) {
      if (root->name == "HUD Canvas") {
        return root;
      }
    }
    return nullptr;
  }
  // The drawn elements of the HUD that cover any of `signs`.
  std::vector<std::string> Covering(const std::vector<Box>& signs) {
    std::vector<std::string> covering;
    for (engine::ui::Image* image : Hud()->GetComponentsInChildren<engine::ui::Image>()) {
      Box box;
      for (const glm::vec3& corner : image->rectTransform()->GetWorldCorners()) {
        box.Add(glm::vec2(corner));
      }
      if (std::any_of(signs.begin(), signs.end(), [&](const Box& s) { return s.Overlaps(box); })) {
        covering.push_back(testing_support::ui_fit::PathOf(image->gameObject()));
      }
    }
    return covering;
  }
};

TEST_F(HudClearOfSignsTest, NoHudElementCoversASignInAnyLocation) {
  LoadPark();
  ASSERT_NE(Hud(), nullptr);
  GameManager* game = GameManager::Instance;
  const int locations = static_cast<int>(game->locationSettings.size());
  ASSERT_GE(locations, 3);
  for (int location = 0; location < locations; ++location) {
    // The park starts in location 0, which the assertion below confirms; the others have to be
    // unlocked before the switch.
    if (location > 0) {
      game->UnlockLocation(location);
      game->SwitchLocation(location);
    }
    StepFrames(2);
    scenes::ParkWorld* world = shownWorld();
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->locationNumber, location);
    std::vector<engine::Transform*> faces;
    CollectFaces(world->transform(), faces);
    ASSERT_EQ(faces.size(), 2u) << "the queue's and the lobby's signs";
    // Built for the same 540 × 960 as the UI, so the signs and the HUD's rectangles are compared
    // in the same pixels.
    const engine::render::Camera camera = world->camera->ToCamera(kScreen);
    std::vector<Box> signs;
    for (const engine::Transform* face : faces) {
      signs.push_back(OnScreen(face, camera));
      // A sign past the side of the screen could not be covered by anything, and the check below
      // would pass without testing it.
      EXPECT_GT(signs.back().low.x, 0.0f) << "the sign is in view";
      EXPECT_LT(signs.back().high.x, kScreen.x);
    }
    EXPECT_EQ(Covering(signs), std::vector<std::string>{}) << "location " << location;
  }
}

}  // namespace
