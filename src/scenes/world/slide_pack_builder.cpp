/*
 * Builds a pack as a hidden object with one hidden child per slide, followed by a tower group.
 * SeatPath smooths a slide's control points once per slide, and that one list shapes the trough,
 * places the supports and becomes the riders' slide points, so what is seen and what is ridden
 * stay aligned. BuildSlide fills the slide component with these points, the exit and the effect,
 * and hands back the point its indicator follows.
 */
#include "scenes/world/slide_pack_builder.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/particles/particle_system.h"
#include "engine/render/components/render_pass.h"
#include "engine/render/mesh_primitives.h"
#include "scenes/world/mesh_shapes.h"
#include "scenes/world/scene_parts.h"

namespace scenes {
namespace {

constexpr float kTroughArc = 200.0f;
constexpr float kLipRadius = 0.07f;
// Truncated to a whole loop step in Trough, so it must stay at 1 or more; a step of 0 would never
// end the loop.
constexpr float kSupportEvery = 3.0f;  // path points between supports
constexpr float kSupportMinHeight = 0.9f;
constexpr glm::vec4 kSupport{0.96f, 0.96f, 0.94f, 1.0f};
// The exit indicator floats over this point of the slide, clear of the tower's roof.
constexpr size_t kIndicatorPoint = 4;

MeshPtr Share(Mesh mesh) {
  return std::make_shared<const Mesh>(std::move(mesh));
}

std::vector<glm::vec3> Raised(const std::vector<glm::vec3>& path, float by) {
  std::vector<glm::vec3> raised = path;
  for (glm::vec3& p : raised) {
    p.y += by;
  }
  return raised;
}

// A point of the ride, facing `ahead` (only its heading when `level`).
engine::Transform* Point(engine::Transform* parent, const char* name, glm::vec3 at, glm::vec3 ahead,
                         bool level) {
  engine::Transform* point = AddEmpty(parent, name, at)->transform();
  glm::vec3 direction = ahead - at;
  if (level) {
    direction.y = 0.0f;
  }
  // With no direction left, as for coinciding points or a vertical step when level, there is
  // nothing to look at and the point keeps its unrotated pose.
  if (glm::length(direction) > 1e-4f) {
    point->LookAt(at + direction);
  }
  return point;
}

ScenePath Points(engine::Transform* parent, const char* name, const std::vector<glm::vec3>& path,
                 bool level) {
  ScenePath points;
  for (size_t i = 0; i < path.size(); ++i) {
    // The last point has no successor, so it continues the step that led to it: after x 0 and x 2
    // it looks at x 4. A single point yields itself, which Point treats as no direction.
    const glm::vec3 ahead =
        i + 1 < path.size() ? path[i + 1] : path[i] + (path[i] - path[i > 0 ? i - 1 : i]);
    points.emplace_back(Point(parent, name, path[i], ahead, level));
  }
  return points;
}

void Tower(const SlidePackData& data, ParkMeshes& meshes, engine::Transform* root) {
  const TowerData& tower = data.tower;
  // The centre is a ground-plan pair, so its y is the world's z.
  const glm::vec3 base{tower.center.x, 0.0f, tower.center.y};
  AddPart(root, "Tower", meshes.cylinder, tower.color,
          {base + glm::vec3(0, tower.height * 0.5f, 0),
           {tower.radius * 2, tower.height, tower.radius * 2}});
  // Bands stop half a unit below the platform: a tower 5 high gets them at 1.2, 2.8 and 4.4. Their
  // slightly larger diameter makes them stand out from the shaft.
  for (float at = 1.2f; at < tower.height - 0.5f; at += 1.6f) {
    AddPart(root, "Band", meshes.cylinder, data.accentColor,
            {base + glm::vec3(0, at, 0), {tower.radius * 2.06f, 0.22f, tower.radius * 2.06f}});
  }
  AddPart(root, "Platform", meshes.cylinder, data.accentColor,
          {base + glm::vec3(0, tower.height, 0), {tower.radius * 2.5f, 0.2f, tower.radius * 2.5f}});
  // Six posts at 30, 90 and so on to 330 degrees, set at 1.15 radii so they stand inside the
  // platform's edge at 1.25. At 2.2 long and centred 1.1 above the platform, they reach the height
  // where the roof is placed.
  for (int i = 0; i < 6; ++i) {
    const float angle = glm::radians(60.0f * static_cast<float>(i) + 30.0f);
    const glm::vec3 post =
        base + glm::vec3(std::sin(angle), 0, std::cos(angle)) * (tower.radius * 1.15f);
    AddPart(root, "Post", meshes.post, kSupport,
            {post + glm::vec3(0, tower.height + 1.1f, 0), {0.1f, 2.2f, 0.1f}});
  }
  // The striped mesh is made with both colours, so the part's own colour is plain white.
  AddTwoSidedPart(root, "Roof", meshes.StripedCone(tower.roofColor, data.color), glm::vec4(1.0f),
                  {base + glm::vec3(0, tower.height + 2.2f, 0),
                   {tower.radius * 2.4f, 0.9f, tower.radius * 2.4f}});
  AddShadow(root, meshes, base, glm::vec2(tower.radius * 1.5f));
}

void Trough(const SlidePackData& data, const std::vector<glm::vec3>& seats, ParkMeshes& meshes,
            engine::Transform* slide) {
  // Lifting the centre line by one radius makes the trough's floor run through the seat points.
  const std::vector<glm::vec3> centre = Raised(seats, data.troughRadius);
  // The mesh is generated from points already in the slide's space, so its pose is the default
  // one; the lips below work the same way.
  AddTwoSidedPart(slide, "Trough",
                  Share(engine::render::MakeTrough(centre, data.troughRadius, 10, kTroughArc)),
                  data.color, {});
  for (bool left : {true, false}) {
    // The edge takes the same centre line, radius and arc as the trough; if one differed, the lips
    // would part from its rims.
    const std::vector<glm::vec3> edge =
        engine::render::TroughEdge(centre, data.troughRadius, kTroughArc, left);
    AddPart(slide, "Lip", Share(engine::render::MakeTube(edge, kLipRadius, 6)), data.accentColor,
            {});
  }
  // Supports go to points 2, 5, 8 and so on, leaving the first two points at the tower free.
  for (size_t i = 2; i < seats.size(); i += static_cast<size_t>(kSupportEvery)) {
    // Up to just under the trough's floor, so no post pokes through it.
    const float height = seats[i].y - 0.08f;
    // Near the low end the trough is too close to the ground for a post, so short ones are left
    // out.
    if (height < kSupportMinHeight) {
      continue;
    }
    AddPart(slide, "Support", meshes.post, kSupport,
            {{seats[i].x, height * 0.5f, seats[i].z}, {0.16f, height, 0.16f}});
  }
}

engine::GameObject* AppearEffect(const SlidePackData& data, glm::vec3 at,
                                 engine::Transform* slide) {
  engine::GameObject* holder = AddEmpty(slide, "AppearEffect", at);
  auto* confetti = holder->AddComponent<engine::particles::ParticleSystem>();
  // Neither looping nor playing on awake, the effect waits until something starts it; with a zero
  // emission rate the particles come from the burst alone.
  confetti->main.looping = false;
  confetti->main.playOnAwake = false;
  confetti->main.duration = 1.5f;
  confetti->main.startLifetime = {1.0f, 1.6f};
  confetti->main.startSpeed = {2.5f, 5.0f};
  confetti->main.startSize = {0.15f, 0.28f};
  confetti->main.startColor = {data.color, data.accentColor};
  confetti->main.gravityModifier = 0.4f;
  confetti->emission.rateOverTime = 0.0f;
  confetti->emission.bursts = {{0.0f, 40, 2, 0.25f}};
  confetti->shape.kind = engine::particles::ShapeModule::Kind::Hemisphere;
  confetti->shape.radius = 0.6f;
  confetti->overLifetime.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  confetti->renderer.texture = engine::render::RenderPass::Current().textures().Disc();
  return holder;
}

TORVIK::Slide* BuildSlide(const SlidePackData& data, const SlideData& ride, int position,
                          ParkMeshes& meshes, engine::Transform* pack, engine::Transform*& top) {
  engine::GameObject* object =
      engine::GameObject::Create("Slide " + std::to_string(position), pack);
  // The slide is switched off itself, not just through its pack, so showing the pack does not
  // reveal all its slides at once.
  object->SetActive(false);
  engine::Transform* root = object->transform();
  auto* slide = object->AddComponent<TORVIK::Slide>();
  const std::vector<glm::vec3> seats = SeatPath(ride);
  Trough(data, seats, meshes, root);
  // Reads the first two entrance points, so a ride's entrance needs at least two.
  AddPart(root, "Ladder", Share(MakeLadder(ride.entrance.front(), ride.entrance[1], 0.5f, 0.35f)),
          kSupport, {});
  // Climbing and swimming points keep only their heading, so riders stay upright there; the slide
  // points also take the slope.
  slide->customerEntrancePath = Points(root, "EntrancePoint", ride.entrance, true);
  slide->customerSlidePath = Points(root, "SlidePoint", seats, false);
  slide->customerSwimPath = Points(root, "SwimPoint", ride.swim, true);
  slide->customerExit = AddEmpty(root, "Exit", ride.exit)->transform();
  slide->effectparticlesParent = AppearEffect(data, seats.front() + glm::vec3(0, 0.8f, 0), root);
  // Clamped for short paths: with 3 points the marker is index 2 instead of 4. At the usual
  // spacing index 4 lies about 2.8 units down the slide. The path cannot be empty here, since
  // seats.front() was already read.
  const size_t marker = std::min<size_t>(kIndicatorPoint, slide->customerSlidePath.size() - 1);
  top = slide->customerSlidePath[marker].get();
  return slide;
}

}  // namespace

std::vector<glm::vec3> SeatPath(const SlideData& slide) {
  return SmoothPath(slide.slide, kPathSpacing);
}

SlidePackParts BuildSlidePack(const SlidePackData& data, int index, ParkMeshes& meshes,
                              engine::Transform* parent) {
  SlidePackParts parts;
  parts.pack = engine::GameObject::Create("SlidePack " + std::to_string(index), parent);
  parts.pack->SetActive(false);
  // The slides first: child k of a pack is the slide for position k.
  for (size_t k = 0; k < data.slides.size(); ++k) {
    engine::Transform* top = nullptr;
    parts.slides.push_back(BuildSlide(data, data.slides[k], static_cast<int>(k), meshes,
                                      parts.pack->transform(), top));
    // Pushed together with the slide, so tops[k] belongs to slides[k].
    parts.tops.push_back(top);
  }
  // Added last, the tower group comes after all the slides and does not shift their child indices.
  Tower(data, meshes, AddEmpty(parts.pack->transform(), "Tower", glm::vec3(0.0f))->transform());
  return parts;
}

}  // namespace scenes
