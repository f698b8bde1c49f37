/*
 * Assembles the castle from primitive parts and one painted wall mesh, in coordinates local to the
 * castle's centre at ground level, with the front towards -z. BuildCastle runs the helpers in
 * turn: Walls paints and crowns the box, Tower adds each tower, Title hangs the banner. It then
 * adds the collider, signs and lamp, and returns the pieces that other code needs to reach.
 * Nothing is kept between calls.
 */
#include "scenes/world/castle_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/box_collider.h"
#include "engine/render/color.h"
#include "engine/render/components/billboard.h"
#include "engine/render/mesh_primitives.h"
#include "scenes/world/mesh_shapes.h"
#include "scenes/world/scene_parts.h"
#include "scenes/world/sign_builder.h"

namespace scenes {
namespace {

constexpr float kMerlon = 0.42f;
constexpr float kWallCell = 0.2f;
constexpr float kDoorFrame = 0.16f;
constexpr float kBaseCourse = 0.35f;
constexpr glm::vec4 kWindow{0.16f, 0.24f, 0.42f, 1.0f};
constexpr glm::vec4 kFlagPole{0.95f, 0.95f, 0.95f, 1.0f};
constexpr glm::vec4 kLampGlass{1.0f, 0.9f, 0.5f, 1.0f};
constexpr glm::vec4 kLampGlow{1.0f, 0.85f, 0.4f, 0.5f};
constexpr glm::vec4 kTitle{1.0f, 1.0f, 1.0f, 1.0f};

// Scales the colour channels but leaves alpha alone, so a darker stripe is as opaque as the
// lighter one.
glm::vec4 Shade(glm::vec4 color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Battlements along the top edge from `from` to `to` (local, at the top of the wall).
void Battlements(engine::Transform* root, ParkMeshes& meshes, glm::vec3 from, glm::vec3 to,
                 glm::vec4 color) {
  const float length = glm::distance(from, to);
  // Leaves at least one merlon's width of gap, except on edges too short for that, which still get
  // three. An edge of 9 gives 9 / 0.84 = 10.7, so 10 steps of 0.9 and 11 merlons, both ends
  // included.
  const int count = std::max(2, static_cast<int>(length / (kMerlon * 2.0f)));
  for (int i = 0; i <= count; ++i) {
    const glm::vec3 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count));
    AddPart(root, "Merlon", meshes.box, color,
            {at + glm::vec3(0, kMerlon * 0.5f, 0), glm::vec3(kMerlon)});
  }
}

void Tower(engine::Transform* root, ParkMeshes& meshes, const TowerData& tower, glm::vec3 origin,
           const CastleData& castle) {
  // Tower centres share the castle centre's coordinate space, so the origin is subtracted to make
  // them local. Their y is ignored: towers stand on the castle's ground.
  const glm::vec3 base{tower.center.x - origin.x, 0.0f, tower.center.y - origin.z};
  // An alpha of zero means the tower has no colour of its own and takes the walls'.
  const glm::vec4 wall = tower.color.a > 0.0f ? tower.color : castle.wallColor;
  AddPart(root, "Tower", meshes.cylinder, wall,
          {base + glm::vec3(0, tower.height * 0.5f, 0),
           {tower.radius * 2, tower.height, tower.radius * 2}});
  AddPart(root, "Ledge", meshes.cylinder, castle.trimColor,
          {base + glm::vec3(0, tower.height, 0), {tower.radius * 2.3f, 0.2f, tower.radius * 2.3f}});
  // The roof is as tall as the tower is wide. With radius 1.5 and height 6 the cone starts at 6.1
  // and is 3 tall, so the tip is at 9.1 and the pole and flag are centred at 9.45 and 9.65.
  const float roof = tower.radius * 2.0f;
  // The stripes' colours are given to the mesh, so the part itself is tinted plain white.
  AddPart(root, "Roof", meshes.StripedCone(tower.roofColor, Shade(tower.roofColor, 0.82f)),
          glm::vec4(1.0f),
          {base + glm::vec3(0, tower.height + 0.1f, 0),
           {tower.radius * 2.5f, roof, tower.radius * 2.5f}});
  const glm::vec3 tip = base + glm::vec3(0, tower.height + 0.1f + roof, 0);
  AddPart(root, "Pole", meshes.post, kFlagPole,
          {tip + glm::vec3(0, 0.35f, 0), {0.05f, 0.7f, 0.05f}});
  // Shifted sideways by half its width, so the flag flies from the pole instead of being centred
  // on it.
  AddPart(root, "Flag", meshes.box, tower.roofColor,
          {tip + glm::vec3(0.25f, 0.55f, 0), {0.5f, 0.3f, 0.03f}});
  AddPart(root, "Window", meshes.box, kWindow,
          {base + glm::vec3(0, tower.height * 0.7f, -tower.radius + 0.02f), {0.3f, 0.55f, 0.1f}});
}

// What the front wall shows at (x, y): the arched lobby door in its frame, two windows, the
// base course, else plain wall.
glm::vec4 FrontPaint(const CastleData& castle, float doorX, glm::vec2 at) {
  const float half = castle.doorWidth * 0.5f;
  const float spring = castle.doorHeight - half;  // where the arch begins
  // The door is a rectangle up to the spring line with a half circle on top, and `grow` widens
  // both. A door 2 wide and 3 high has half 1 and spring 2, so its arch peaks at 3 and its frame
  // at 3.16.
  auto inDoor = [&](float grow) {
    const float dx = std::abs(at.x - doorX);
    return dx < half + grow &&
           (at.y < spring || glm::distance(at, glm::vec2(doorX, spring)) < half + grow);
  };
  // The grown shape covers the door as well, so the door itself must be tested before the frame.
  if (inDoor(0.0f)) {
    return castle.doorColor;
  }
  if (inDoor(kDoorFrame)) {
    return castle.trimColor;
  }
  const float windowX = castle.size.x * 0.3f;
  // A window within one door width of the door's middle is left out. On a wall 10 wide the windows
  // are at -3 and 3; a door 1.5 wide at x = 2 drops the right one, only 1 away, and keeps the
  // left.
  for (float x : {-windowX, windowX}) {
    if (std::abs(x - doorX) > castle.doorWidth && std::abs(at.x - x) < 0.3f &&
        at.y > castle.size.y * 0.45f && at.y < castle.size.y * 0.72f) {
      return kWindow;
    }
  }
  return at.y < kBaseCourse ? castle.trimColor : castle.wallColor;
}

// The walls and the flat roof as one mesh of small painted cells.
MeshPtr WallMesh(const CastleData& castle, float doorX) {
  const glm::vec3 size = castle.size;
  const auto plain = [&](glm::vec2 at) {
    return engine::render::ToRgba8(at.y < kBaseCourse ? castle.trimColor : castle.wallColor);
  };
  const auto front = [&](glm::vec2 at) {
    return engine::render::ToRgba8(FrontPaint(castle, doorX, at));
  };
  const auto roof = [&](glm::vec2) { return engine::render::ToRgba8(castle.trimColor); };
  Mesh walls;
  // The rightmost rotation applies first: a panel is pitched, then turned, then moved into place.
  const auto place = [](glm::vec3 at, float yaw, float pitch) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
    return glm::rotate(m, glm::radians(pitch), glm::vec3(1, 0, 0));
  };
  // The front uses the smallest cells because it carries the door's arch and the windows; the
  // other walls only change colour at the base course.
  engine::render::AppendMesh(walls, MakePanel({size.x, size.y}, kWallCell, front),
                             place({0, 0, -size.z * 0.5f}, 0.0f, 0.0f));
  // The yaw of the back and side walls turns outwards the same side of the panel that looks
  // towards -z on the front wall.
  engine::render::AppendMesh(walls, MakePanel({size.x, size.y}, kWallCell * 2, plain),
                             place({0, 0, size.z * 0.5f}, 180.0f, 0.0f));
  engine::render::AppendMesh(walls, MakePanel({size.z, size.y}, kWallCell * 2, plain),
                             place({-size.x * 0.5f, 0, 0}, 90.0f, 0.0f));
  engine::render::AppendMesh(walls, MakePanel({size.z, size.y}, kWallCell * 2, plain),
                             place({size.x * 0.5f, 0, 0}, -90.0f, 0.0f));
  // A pitch of 90 degrees turns the panel's upward direction into +z, so starting at the front
  // edge it covers the top as far as the back wall.
  engine::render::AppendMesh(walls, MakePanel({size.x, size.z}, kWallCell * 3, roof),
                             place({0, size.y, -size.z * 0.5f}, 0.0f, 90.0f));
  return std::make_shared<const Mesh>(std::move(walls));
}

void Walls(engine::Transform* root, ParkMeshes& meshes, const CastleData& castle, float doorX) {
  // White, because the paint is already in the mesh's cells.
  AddPart(root, "Walls", WallMesh(castle, doorX), glm::vec4(1.0f), {});
  const float top = castle.size.y;
  const glm::vec3 half = castle.size * 0.5f;
  Battlements(root, meshes, {-half.x, top, -half.z}, {half.x, top, -half.z}, castle.trimColor);
  Battlements(root, meshes, {-half.x, top, half.z}, {half.x, top, half.z}, castle.trimColor);
  Battlements(root, meshes, {-half.x, top, -half.z}, {-half.x, top, half.z}, castle.trimColor);
  Battlements(root, meshes, {half.x, top, -half.z}, {half.x, top, half.z}, castle.trimColor);
}

void Title(engine::Transform* root, ParkMeshes& meshes, const CastleData& castle) {
  if (castle.title.empty()) {
    return;
  }
  // Depths are stepped to keep the layers apart: the banner's centre is 0.08 before the wall and
  // its face 0.11, while the text stands at 0.14.
  const glm::vec3 at{0.0f, castle.size.y * 0.86f, -castle.size.z * 0.5f - 0.08f};
  // The banner matches the first tower's roof, or the trim when the castle has no towers.
  AddPart(root, "Banner", meshes.box,
          castle.towers.empty() ? castle.trimColor : castle.towers[0].roofColor,
          {at, {castle.size.x * 0.62f, 0.6f, 0.06f}});
  auto* text =
      AddEmpty(root, "Title", at + glm::vec3(0, 0, -0.06f))->AddComponent<engine::render::Text3D>();
  text->faceCamera = false;
  text->worldHeight = 0.46f;
  text->color = kTitle;
  text->text = castle.title;
  text->layer = kLayerLabels;
}

// The light sits on the lamp object itself, with the glass and the glow disc as children at the
// same point, so moving the lamp moves all three.
engine::render::Light* LobbyLamp(engine::Transform* parent, ParkMeshes& meshes, glm::vec3 at) {
  engine::GameObject* lamp = AddEmpty(parent, "LobbyLight", at);
  AddPart(lamp->transform(), "Glass", meshes.ball, kLampGlass, {glm::vec3(0.0f), glm::vec3(0.32f)});
  auto* glow = AddEmpty(lamp->transform(), "Glow", glm::vec3(0.0f))
                   ->AddComponent<engine::render::Billboard>();
  glow->shape = engine::render::BillboardShape::Disc;
  glow->size = {1.2f, 1.2f};
  glow->color = kLampGlow;
  auto* light = lamp->AddComponent<engine::render::Light>();
  light->type = engine::render::LightType::Point;
  light->color = {1.0f, 0.85f, 0.55f};
  light->range = 4.0f;
  light->shadows = true;
  return light;
}

}  // namespace

CastleParts BuildCastle(const ParkWorldData& world, ParkMeshes& meshes, engine::Transform* parent) {
  const CastleData& castle = world.castle;
  CastleParts parts;
  parts.castle = AddEmpty(parent, "Castle", castle.center);
  // The visible parts go under a child of their own, leaving the castle object for the collider
  // and whatever else is attached to it.
  engine::Transform* root =
      AddEmpty(parts.castle->transform(), "Building", glm::vec3(0.0f))->transform();
  // The door is painted where the lobby's entrance is, so moving the entrance in the world data
  // moves the door too.
  Walls(root, meshes, castle, world.lobbyEntrance.x - castle.center.x);
  for (const TowerData& tower : castle.towers) {
    Tower(root, meshes, tower, castle.center, castle);
  }
  Title(root, meshes, castle);
  AddShadow(root, meshes, glm::vec3(0.0f), {castle.size.x * 0.6f, castle.size.z * 0.65f});
  auto* collider = parts.castle->AddComponent<engine::input::BoxCollider>();
  // The castle's origin is on the ground, so the box is raised by half its height to cover the
  // walls.
  collider->center = {0.0f, castle.size.y * 0.5f, 0.0f};
  collider->size = castle.size;
  // The signs and the lamp hang from `parent`, beside the castle, so their positions are not
  // offset by its centre.
  parts.lobbyCount = BuildSign(world.lobbySign, meshes, parent, "LobbyBillboard");
  parts.queueCount = BuildSign(world.queueSign, meshes, parent, "QueueBillboard");
  parts.lobbyLight = LobbyLamp(parent, meshes, world.lobbyLight);
  return parts;
}

}  // namespace scenes
