#pragma once
// The meshes a park world is built from, made once per scene and shared by every object
// (and every copy of a figure) that shows them. Most are unit shapes that objects scale to
// size through their Transform; striped cones are made per colour pair on first use.
#include <map>
#include <memory>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/render/mesh.h"

namespace scenes {

using MeshPtr = std::shared_ptr<const engine::render::Mesh>;

class ParkMeshes {
 public:
  ParkMeshes();

  MeshPtr box;       // 1 × 1 × 1
  MeshPtr cylinder;  // radius 0.5, height 1, centred
  MeshPtr post;      // a low-poly cylinder, radius 0.5, height 1
  MeshPtr sphere;    // radius 0.5
  MeshPtr ball;      // a low-poly sphere, radius 0.5
  MeshPtr disc;      // radius 1 in the xz plane, facing up
  MeshPtr square;    // 1 × 1 in the xz plane, facing up
  MeshPtr ring;      // a torus, 1 to the middle of a tube of 0.25

  // A cone of radius 0.5 and height 1 standing on y = 0, segments alternating the colours.
  MeshPtr StripedCone(glm::vec4 first, glm::vec4 second);

 private:
  std::map<std::pair<uint32_t, uint32_t>, MeshPtr> cones_;
};

}  // namespace scenes
