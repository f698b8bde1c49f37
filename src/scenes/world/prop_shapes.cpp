/*
 * Puts each prop together from stretched and turned copies of the shared meshes, added as children
 * of the root. All numbers are in the root's own space, with y = 0 at its base, so its position,
 * turn and scale carry over to the parts. The main colour goes to the parts that mark the prop,
 * while the fixed colours below paint the rest. Parts are placed by hand to touch or slightly
 * overlap, so changing one height usually means moving what rests on it.
 */
#include "scenes/world/prop_shapes.h"

#include <cmath>

#include "engine/render/components/billboard.h"
#include "scenes/world/scene_parts.h"

namespace scenes::props {
namespace {

constexpr glm::vec4 kWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kWood{0.62f, 0.42f, 0.24f, 1.0f};
constexpr glm::vec4 kBark{0.55f, 0.37f, 0.2f, 1.0f};
constexpr glm::vec4 kBarkLight{0.68f, 0.48f, 0.27f, 1.0f};
constexpr glm::vec4 kDark{0.2f, 0.2f, 0.24f, 1.0f};
constexpr glm::vec4 kStraw{0.93f, 0.78f, 0.38f, 1.0f};
constexpr glm::vec4 kLamp{1.0f, 0.93f, 0.45f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.83f, 0.2f, 1.0f};

// Alpha is kept. A factor above 1 lightens instead, as in Bush, and nothing clamps the result, so
// the colour passed in needs headroom.
glm::vec4 Darker(glm::vec4 color, float factor = 0.8f) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// A cylinder of `radius` from `bottom` up `height`.
void Column(engine::Transform* root, ParkMeshes& meshes, glm::vec3 bottom, float radius,
            float height, glm::vec4 color) {
  // The part is placed by its centre, so half the height is added to keep the foot at `bottom`: a
  // bottom of 1.1 and a height of 1.2 give a centre at 1.7.
  AddPart(root, "Column", meshes.post, color,
          {bottom + glm::vec3(0.0f, height * 0.5f, 0.0f), {radius * 2, height, radius * 2}});
}

// `height` is where the cone's wide base lies, and its tip is 0.55 radii higher. The stripes are
// in the mesh, so the part's own colour is white. It is two-sided because it can be seen from
// below.
void Canopy(engine::Transform* root, ParkMeshes& meshes, float height, float radius,
            glm::vec4 color) {
  AddTwoSidedPart(root, "Canopy", meshes.StripedCone(color, kWhite), glm::vec4(1.0f),
                  {{0.0f, height, 0.0f}, {radius * 2, radius * 0.55f, radius * 2}});
}

}  // namespace

// The trunk is five segments that bend gradually towards +x. `at` is the foot of the next segment
// and ends as the crown, about (0.93, 4.5, 0), from which the fronds and coconuts are placed.
void Palm(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  glm::vec3 at{0.0f};
  float lean = 0.0f;
  for (int i = 0; i < 5; ++i) {
    const float radius = 0.17f - 0.012f * static_cast<float>(i);
    // Segments are 0.95 long but only 0.9 apart, so the overlap covers the joints as the trunk
    // bends. The negative lean tips them towards +x, the way `at` moves.
    AddPart(root, "Trunk", meshes.post, i % 2 == 0 ? kBark : kBarkLight,
            {at + glm::vec3(0.0f, 0.45f, 0.0f), {radius * 2, 0.95f, radius * 2}, {0, 0, -lean}});
    // The lean grows only after the segment is placed, so the first stands upright and the last
    // leans 16 degrees.
    lean += 4.0f;
    at += glm::vec3(std::sin(glm::radians(lean)) * 0.9f, 0.9f, 0.0f);
  }
  for (int i = 0; i < 7; ++i) {
    // The pivot sits at the crown and the leaf is pushed out along its z axis, so turning the
    // pivot swings the leaf like a spoke. Seven steps of 51.4 degrees make nearly a full circle,
    // and the pitch alternates between 28 and 34 degrees so that neighbours droop differently.
    engine::GameObject* pivot =
        AddEmpty(root, "Frond", at, {28.0f + 6.0f * static_cast<float>(i % 2), 51.4f * i, 0});
    AddTwoSidedPart(pivot->transform(), "Leaf", meshes.ball, i % 2 == 0 ? main : Darker(main),
                    {{0.0f, 0.0f, 1.0f}, {0.55f, 0.07f, 2.1f}});
  }
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::radians(120.0f * static_cast<float>(i));
    AddPart(root, "Coconut", meshes.ball, kBark,
            {at + glm::vec3(0.16f * std::sin(angle), -0.15f, 0.16f * std::cos(angle)),
             glm::vec3(0.2f)});
  }
}

void Umbrella(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  Column(root, meshes, glm::vec3(0.0f), 0.035f, 2.3f, kWhite);
  Canopy(root, meshes, 1.9f, 1.3f, main);
  // The canopy's tip is at 1.9 + 1.3 * 0.55 = 2.615, so the knob at 2.65 has to move if the
  // canopy's height or radius changes.
  AddPart(root, "Knob", meshes.ball, main, {{0.0f, 2.65f, 0.0f}, glm::vec3(0.12f)});
}

void Lounger(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  AddPart(root, "Frame", meshes.box, kWhite, {{0.0f, 0.3f, 0.1f}, {0.7f, 0.1f, 1.5f}});
  AddPart(root, "Cushion", meshes.box, main, {{0.0f, 0.38f, 0.1f}, {0.62f, 0.07f, 1.4f}});
  AddPart(root, "Back", meshes.box, main,
          {{0.0f, 0.6f, -0.75f}, {0.62f, 0.07f, 0.75f}, {-40.0f, 0.0f, 0.0f}});
  for (float x : {-0.3f, 0.3f}) {
    for (float z : {-0.5f, 0.7f}) {
      // The legs run from the ground to 0.26, just into the frame, whose underside is at 0.25.
      AddPart(root, "Leg", meshes.box, kWhite, {{x, 0.13f, z}, {0.06f, 0.26f, 0.06f}});
    }
  }
}

void Rock(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  // Both stones reach slightly below y = 0, so they look bedded in the ground and not balanced on
  // it.
  AddPart(root, "Stone", meshes.ball, main, {{0.0f, 0.3f, 0.0f}, {1.3f, 0.75f, 1.1f}, {0, 20, 8}});
  AddPart(root, "Stone", meshes.ball, Darker(main, 0.88f),
          {{0.55f, 0.18f, 0.3f}, {0.7f, 0.45f, 0.6f}, {0, -30, 0}});
}

void Bush(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  AddPart(root, "Leaves", meshes.ball, main, {{0.0f, 0.45f, 0.0f}, glm::vec3(1.0f, 0.85f, 1.0f)});
  AddPart(root, "Leaves", meshes.ball, Darker(main), {{0.45f, 0.3f, 0.2f}, glm::vec3(0.65f)});
  AddPart(root, "Leaves", meshes.ball, Darker(main, 1.1f),
          {{-0.4f, 0.32f, -0.1f}, glm::vec3(0.7f)});
  const glm::vec4 blossoms[] = {{1.0f, 0.45f, 0.7f, 1.0f}, kYellow, kWhite};
  for (int i = 0; i < 6; ++i) {
    const float angle = glm::radians(60.0f * static_cast<float>(i));
    // Colours repeat every three flowers and heights alternate between 0.62 and 0.72, so the ring
    // of six looks less regular.
    AddPart(
        root, "Flower", meshes.ball, blossoms[i % 3],
        {{0.5f * std::sin(angle), 0.62f + 0.1f * static_cast<float>(i % 2), 0.5f * std::cos(angle)},
         glm::vec3(0.14f)});
  }
}

void Buoy(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  AddPart(root, "Ring", meshes.ring, main, {{0.0f, 0.06f, 0.0f}, {0.45f, 0.45f, 0.45f}});
  for (int i = 0; i < 4; ++i) {
    // Each band is turned by the same angle that places it, which keeps its narrow 0.14 side
    // running along the ring all the way round.
    AddPart(root, "Band", meshes.box, kWhite,
            {{0.45f * std::sin(glm::radians(90.0f * i)), 0.06f,
              0.45f * std::cos(glm::radians(90.0f * i))},
             {0.14f, 0.24f, 0.24f},
             {0.0f, 90.0f * static_cast<float>(i), 0.0f}});
  }
}

void IceCream(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  AddPart(root, "Cart", meshes.box, main, {{0.0f, 0.75f, 0.0f}, {1.6f, 0.8f, 0.9f}});
  AddPart(root, "Lid", meshes.box, kWhite, {{0.0f, 1.18f, 0.0f}, {1.7f, 0.08f, 1.0f}});
  for (float x : {-0.55f, 0.55f}) {
    // The quarter turn about x lays the upright cylinder on its side, so the wheel's round face
    // points out from the cart's front.
    AddPart(root, "Wheel", meshes.cylinder, kDark,
            {{x, 0.28f, 0.47f}, {0.5f, 0.08f, 0.5f}, {90.0f, 0.0f, 0.0f}});
  }
  Column(root, meshes, {0.0f, 1.2f, 0.0f}, 0.03f, 1.2f, kWhite);
  Canopy(root, meshes, 2.1f, 1.0f, main);
  // The half turn points the cone's tip down; its wide end is then at 1.75, where the scoop sits.
  AddPart(root, "Cone", meshes.StripedCone(kStraw, Darker(kStraw)), glm::vec4(1.0f),
          {{0.55f, 1.75f, 0.0f}, {0.3f, 0.55f, 0.3f}, {180.0f, 0.0f, 0.0f}});
  AddPart(root, "Scoop", meshes.ball, {1.0f, 0.85f, 0.9f, 1.0f},
          {{0.55f, 1.82f, 0.0f}, glm::vec3(0.34f)});
}

void Bar(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  AddPart(root, "Counter", meshes.box, kWood, {{0.0f, 0.55f, 0.0f}, {2.4f, 1.1f, 1.2f}});
  AddPart(root, "Top", meshes.box, main, {{0.0f, 1.13f, 0.0f}, {2.6f, 0.08f, 1.4f}});
  for (float x : {-1.1f, 1.1f}) {
    for (float z : {-0.5f, 0.5f}) {
      // The posts start on the counter's top at 1.1 and end at 2.3, a little inside the roof,
      // whose base is at 2.25.
      Column(root, meshes, {x, 1.1f, z}, 0.05f, 1.2f, kWood);
    }
  }
  AddPart(root, "Roof", meshes.StripedCone(kStraw, Darker(kStraw, 0.9f)), glm::vec4(1.0f),
          {{0.0f, 2.25f, 0.0f}, {3.6f, 0.9f, 2.6f}});
  for (int i = 0; i < 3; ++i) {
    const float x = -0.8f + 0.8f * static_cast<float>(i);
    // The stools stand at z = -0.95, clear of the bar top, whose edge is at -0.7.
    Column(root, meshes, {x, 0.0f, -0.95f}, 0.04f, 0.6f, kWhite);
    AddPart(root, "Seat", meshes.cylinder, main, {{x, 0.63f, -0.95f}, {0.36f, 0.08f, 0.36f}});
  }
}

void Lighthouse(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  // Five bands of 0.9 end at 4.5, and the gallery, lantern, roof and glow below use fixed heights
  // built on that, so they have to move if this count changes. An odd count also gives the bottom
  // and top bands the main colour.
  constexpr int kBands = 5;
  for (int i = 0; i < kBands; ++i) {
    const float radius = 0.7f - 0.05f * static_cast<float>(i);
    AddPart(root, "Band", meshes.cylinder, i % 2 == 0 ? main : kWhite,
            {{0.0f, 0.45f + 0.9f * static_cast<float>(i), 0.0f}, {radius * 2, 0.9f, radius * 2}});
  }
  AddPart(root, "Gallery", meshes.cylinder, kDark, {{0.0f, 4.55f, 0.0f}, {1.2f, 0.1f, 1.2f}});
  AddPart(root, "Lantern", meshes.cylinder, kLamp, {{0.0f, 4.9f, 0.0f}, {0.7f, 0.6f, 0.7f}});
  // Passing the same colour twice gives a plain roof from the striped mesh.
  AddPart(root, "Roof", meshes.StripedCone(main, main), glm::vec4(1.0f),
          {{0.0f, 5.2f, 0.0f}, {0.9f, 0.6f, 0.9f}});
  engine::GameObject* glow = AddEmpty(root, "Glow", {0.0f, 4.9f, 0.0f});
  auto* light = glow->AddComponent<engine::render::Billboard>();
  light->shape = engine::render::BillboardShape::Disc;
  light->size = {1.6f, 1.6f};
  light->color = {1.0f, 0.95f, 0.6f, 0.45f};
}

void AquaGun(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  Column(root, meshes, glm::vec3(0.0f), 0.25f, 0.5f, kWhite);
  Column(root, meshes, {0.0f, 0.5f, 0.0f}, 0.06f, 0.6f, kDark);
  AddPart(root, "Gun", meshes.box, main, {{0.0f, 1.2f, 0.0f}, {0.35f, 0.3f, 0.7f}, {-10, 0, 0}});
  // The gun is tilted by -10 about x and the upright cylinder by 80, which is 90 - 10, so the
  // barrel points along the gun, 10 degrees upwards. Change both angles together.
  AddPart(root, "Barrel", meshes.cylinder, kYellow,
          {{0.0f, 1.27f, 0.55f}, {0.14f, 0.6f, 0.14f}, {80.0f, 0.0f, 0.0f}});
  AddPart(root, "Tank", meshes.ball, kYellow, {{0.0f, 1.5f, -0.15f}, glm::vec3(0.35f)});
}

void Lifeguard(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main) {
  for (float x : {-0.4f, 0.4f}) {
    for (float z : {-0.35f, 0.35f}) {
      Column(root, meshes, {x, 0.0f, z}, 0.05f, 1.8f, kWhite);
    }
  }
  AddPart(root, "Seat", meshes.box, main, {{0.0f, 1.85f, 0.0f}, {0.95f, 0.12f, 0.85f}});
  AddPart(root, "Back", meshes.box, main, {{0.0f, 2.3f, -0.42f}, {0.95f, 0.8f, 0.08f}});
  // The two crossing boxes lie on the front of the backrest, at z = -0.38; moved further back they
  // would sink into it.
  AddPart(root, "Cross", meshes.box, kWhite, {{0.0f, 2.3f, -0.37f}, {0.5f, 0.14f, 0.02f}});
  AddPart(root, "Cross", meshes.box, kWhite, {{0.0f, 2.3f, -0.37f}, {0.14f, 0.5f, 0.02f}});
  Column(root, meshes, {0.45f, 1.9f, -0.4f}, 0.02f, 1.4f, kWhite);
  // The flag is 0.5 wide and centred at x = 0.7, so its inner edge meets the pole at 0.45.
  AddPart(root, "Flag", meshes.box, main, {{0.7f, 3.1f, -0.4f}, {0.5f, 0.32f, 0.02f}});
}

}  // namespace scenes::props
