/*
 * A single table ties each kind's name to its build function, default colour, footprint and
 * shadow. The public functions all look the kind up there, so they cannot disagree about which
 * kinds exist.
 */
#include "scenes/world/prop_builder.h"

#include <array>

#include "scenes/world/prop_shapes.h"
#include "scenes/world/scene_parts.h"

namespace scenes {
namespace {

struct PropKind {
  const char* name;
  void (*build)(engine::Transform*, ParkMeshes&, glm::vec4);
  glm::vec4 color;  // the main colour unless the prop names its own
  float footprint;
  glm::vec2 shadow;  // radii of the shadow on the ground; 0 for none (floating props)
};

// The count must match the rows: too small does not compile, and too large leaves an entry with a
// null name for Find to compare against.
constexpr std::array<PropKind, 11> kKinds{{
    {"palm", props::Palm, {0.24f, 0.64f, 0.3f, 1.0f}, 0.35f, {1.4f, 1.2f}},
    {"umbrella", props::Umbrella, {0.95f, 0.3f, 0.35f, 1.0f}, 0.2f, {1.2f, 1.1f}},
    {"lounger", props::Lounger, {0.2f, 0.65f, 0.9f, 1.0f}, 0.6f, {0.5f, 1.0f}},
    {"rock", props::Rock, {0.66f, 0.6f, 0.54f, 1.0f}, 0.6f, {0.7f, 0.6f}},
    {"bush", props::Bush, {0.3f, 0.68f, 0.3f, 1.0f}, 0.5f, {0.7f, 0.6f}},
    {"buoy", props::Buoy, {0.95f, 0.25f, 0.2f, 1.0f}, 0.0f, {0.0f, 0.0f}},
    {"icecream", props::IceCream, {1.0f, 0.62f, 0.75f, 1.0f}, 0.9f, {1.1f, 0.8f}},
    {"bar", props::Bar, {0.3f, 0.75f, 0.7f, 1.0f}, 1.3f, {1.6f, 1.3f}},
    {"lighthouse", props::Lighthouse, {0.9f, 0.2f, 0.22f, 1.0f}, 0.9f, {1.0f, 1.0f}},
    {"aquagun", props::AquaGun, {0.2f, 0.55f, 0.95f, 1.0f}, 0.4f, {0.5f, 0.5f}},
    {"lifeguard", props::Lifeguard, {0.92f, 0.22f, 0.2f, 1.0f}, 0.6f, {0.8f, 0.7f}},
}};

// The match is exact, including case, and an unknown kind gives null, which callers have to
// handle.
const PropKind* Find(const std::string& kind) {
  for (const PropKind& entry : kKinds) {
    if (kind == entry.name) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

bool IsPropKind(const std::string& kind) {
  return Find(kind) != nullptr;
}

float PropFootprint(const std::string& kind) {
  const PropKind* entry = Find(kind);
  return entry == nullptr ? 0.0f : entry->footprint;
}

engine::GameObject* BuildProp(const PropData& prop, ParkMeshes& meshes, engine::Transform* parent) {
  // An unknown kind still gets a placed root, named "Prop", but no parts.
  const PropKind* entry = Find(prop.kind);
  engine::GameObject* root = AddEmpty(parent, entry != nullptr ? entry->name : "Prop",
                                      prop.position, {0, prop.rotation, 0});
  root->transform()->SetLocalScale(glm::vec3(prop.scale));
  if (entry != nullptr) {
    // An alpha of zero means no colour of its own, so a prop given a fully transparent colour also
    // falls back to the kind's.
    entry->build(root->transform(), meshes, prop.color.a > 0.0f ? prop.color : entry->color);
    if (entry->shadow.x > 0.0f) {
      // The shadow hangs under the scaled root, so its radii grow with the prop: a palm at scale 2
      // has 2.8 by 2.4.
      AddShadow(root->transform(), meshes, glm::vec3(0.0f), entry->shadow);
    }
  }
  return root;
}

}  // namespace scenes
