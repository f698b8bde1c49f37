/*
 * Builds a small 3D water park on a turntable, with a camera tied to a UI rectangle and a sun to
 * light it. Solid turns a mesh and a colour into an object, and the helpers above the entry point
 * work out the tower's and the slide's shapes. The slide is computed from the tower and pool
 * positions, so it follows when either is moved. The park and its sprites are children of the
 * turntable and turn with it, while the camera and the sun have no parent.
 */
#include "scenes/gallery/gallery_world.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/components/billboard.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text3d.h"
#include "engine/render/mesh_primitives.h"
#include "scenes/gallery/look_along.h"
#include "scenes/gallery/panel_camera.h"
#include "scenes/gallery/spinner.h"

namespace scenes::gallery {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::render::MeshRenderer;
using engine::ui::RectTransform;

// Where the tower stands; the slide winds down around it into the pool.
constexpr glm::vec3 kTower{-0.6f, 0.0f, -0.8f};
// The slide's end and the splash ring are offsets from this point; the coins have positions of
// their own and must be moved by hand.
constexpr glm::vec3 kPool{2.1f, 0.0f, 1.1f};

MeshRenderer* Solid(const std::string& name, Transform* parent, engine::render::Mesh mesh,
                    glm::vec3 position, glm::vec4 color) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  // The mesh is moved into shared, read-only storage, which avoids copying its vertices.
  return object->AddComponent<MeshRenderer>(
      std::make_shared<const engine::render::Mesh>(std::move(mesh)), color);
}

// The tower is stacked from short drums: faces sort back to front one by one, and a single
// tall face would sort against the slide winding round it by its middle alone.
engine::render::Mesh TowerMesh() {
  constexpr int kDrums = 6;
  constexpr float kHeight = 3.2f;
  const engine::render::Mesh drum = engine::render::MakeCylinder(0.45f, kHeight / kDrums, 20);
  engine::render::Mesh tower;
  for (int i = 0; i < kDrums; ++i) {
    // A cylinder is centred on its origin, so each drum is lifted by half its height. The centres
    // run from about 0.27 to 2.93, and the stack fills 0 to 3.2 without gaps.
    float y = (static_cast<float>(i) + 0.5f) * kHeight / kDrums;
    engine::render::AppendMesh(tower, drum, glm::translate(glm::mat4(1.0f), {0.0f, y, 0.0f}));
  }
  return tower;
}

// One and a quarter turns down around the tower, then a straight run into the pool.
std::vector<glm::vec3> SlidePath() {
  std::vector<glm::vec3> path;
  constexpr int kSteps = 40;
  constexpr float kTurns = 1.25f;
  // Includes the last step, so there are 41 points and t reaches exactly 1.
  for (int i = 0; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    float angle = 2.0f * std::numbers::pi_v<float> * kTurns * t;
    // The path keeps 1.3 from the tower's axis, well outside its radius of 0.45, and sinks evenly
    // from a height of 3.0 to 0.6. After 1.25 turns, or 450 degrees, it stands at (-0.6, 0.6,
    // 0.5).
    path.push_back(kTower +
                   glm::vec3(1.3f * std::cos(angle), 3.0f - 2.4f * t, 1.3f * std::sin(angle)));
  }
  // The last point lies 0.3 above the pool's centre height, lower than the 0.6 where the winding
  // ends, so the slide keeps going down.
  path.push_back(kPool + glm::vec3(-0.4f, 0.3f, -0.3f));
  return path;
}

void AddPark(Transform* table, const engine::ui::WidgetKit& kit) {
  // A round lawn, so its far edge stays level as the table turns.
  Solid("Ground", table, engine::render::MakeCylinder(16.0f, 0.1f, 64), {0.0f, -0.05f, 0.0f},
        {0.45f, 0.74f, 0.36f, 1.0f})
      ->layer = -2;
  // The lawn's top is at 0, so the pool is lifted by 0.02 to keep the two surfaces apart. Their
  // layers, -2 and -1, also fix their order, which sorting such wide, nearly level faces by their
  // middles could get wrong.
  Solid("Pool", table, engine::render::MakePlane({3.0f, 2.2f}), kPool + glm::vec3(0, 0.02f, 0),
        {0.22f, 0.62f, 0.95f, 1.0f})
      ->layer = -1;
  Solid("Tower", table, TowerMesh(), kTower, {0.93f, 0.9f, 0.84f, 1.0f});
  std::vector<glm::vec3> path = SlidePath();
  // The path already holds table positions, so the object itself stays at the origin. Both sides
  // are drawn, so the inner surface shows as well as the outer one.
  Solid("Slide", table, engine::render::MakeTube(path, 0.3f, 14, 200.0f), {0.0f, 0.0f, 0.0f},
        kit.Color("sun"))
      ->doubleSided = true;
  // The box, sphere and capsule rest on the lawn because each is raised by half its height: 0.5,
  // 0.55 and 0.7. Change a size and its y together.
  Solid("Box", table, engine::render::MakeBox({1.0f, 1.0f, 1.0f}), {-3.1f, 0.5f, 1.1f},
        kit.Color("coral"));
  Solid("Sphere", table, engine::render::MakeSphere(0.55f, 20, 14), {-1.7f, 0.55f, 1.8f},
        kit.Color("violet"));
  Solid("Capsule", table, engine::render::MakeCapsule(0.32f, 1.4f), {0.5f, 0.7f, 2.0f},
        kit.Color("mint"));
}

// Coins over the pool and a ring on the water, always facing the camera; a sign on top.
void AddSprites(Transform* table, const engine::ui::WidgetKit& kit) {
  const glm::vec3 coins[] = {{1.6f, 1.5f, 1.3f}, {2.2f, 1.9f, 0.9f}, {2.8f, 1.4f, 1.4f}};
  for (const glm::vec3& at : coins) {
    GameObject* coin = GameObject::Create("Coin", table);
    coin->transform()->SetLocalPosition(at);
    auto* billboard = coin->AddComponent<engine::render::Billboard>();
    billboard->shape = engine::render::BillboardShape::Disc;
    billboard->size = {0.45f, 0.45f};
    billboard->color = kit.Color("sun");
  }
  GameObject* splash = GameObject::Create("Splash", table);
  // Raised by half of the ring's 0.9 size, so its lower edge stays near the water.
  splash->transform()->SetLocalPosition(kPool + glm::vec3(0.3f, 0.45f, 0.2f));
  auto* ring = splash->AddComponent<engine::render::Billboard>();
  ring->shape = engine::render::BillboardShape::Ring;
  ring->size = {0.9f, 0.9f};
  ring->color = {1.0f, 1.0f, 1.0f, 0.9f};

  GameObject* sign = GameObject::Create("Sign", table);
  // The tower is 3.2 high, so 3.8 puts the sign's origin 0.6 above its top.
  sign->transform()->SetLocalPosition(kTower + glm::vec3(0.0f, 3.8f, 0.0f));
  auto* text = sign->AddComponent<engine::render::Text3D>();
  text->text = "SPLASH!";
  text->worldHeight = 0.75f;
  text->color = kit.Color("ink");
}

}  // namespace

void BuildWorldDemo(RectTransform* window, const engine::ui::WidgetKit& kit) {
  GameObject* eye = GameObject::Create("Gallery Camera");
  auto* camera = eye->AddComponent<engine::render::CameraComponent>();
  camera->backgroundColor = kit.Color("sky");
  camera->farClipPlane = 100.0f;
  auto* framing = eye->AddComponent<PanelCamera>();
  // The window may be null if the page has no such node; here it is only stored, not read.
  framing->frame = window;
  framing->target = {0.0f, 2.0f, 0.3f};
  framing->radius = 3.0f;

  GameObject* sun = GameObject::Create("Sun");
  // Points mostly downwards, so the light falls from above. The vector is about 1.19 long, so
  // LookAlong has to accept a direction that isn't unit length.
  sun->transform()->SetRotation(LookAlong({0.35f, -1.0f, 0.55f}));
  sun->AddComponent<engine::render::Light>();

  GameObject* table = GameObject::Create("Turntable");
  // At 10 degrees a second, a full turn takes 36 seconds.
  table->AddComponent<Spinner>()->degreesPerSecond = 10.0f;
  AddPark(table->transform(), kit);
  AddSprites(table->transform(), kit);
}

}  // namespace scenes::gallery
