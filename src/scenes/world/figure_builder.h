#pragma once
// The visitor figures of a location and what their rides leave behind, as the customer pool
// copies them: figure templates in varied colours (a capsule body, a round head with hair,
// arms and legs that the shared animation controller moves, a navigation agent on the
// location's mesh, the two speed effects), the floating coin and the water splash.
// Everything is made inactive under `parent`.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "park/sim/customer.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

struct FigureTemplates {
  std::vector<Customer*> customers;
  engine::GameObject* coin = nullptr;
  engine::GameObject* splash = nullptr;
};

FigureTemplates BuildFigureTemplates(const FigureLooks& looks,
                                     const std::shared_ptr<engine::nav::NavMesh>& navMesh,
                                     engine::Transform* parent);

// The look of template `index`: colours picked from the palettes so that neighbouring
// templates differ in every part.
struct FigureColors {
  glm::vec4 shirt;
  glm::vec4 shorts;
  glm::vec4 skin;
  glm::vec4 hair;
};
FigureColors PickFigureColors(const FigureLooks& looks, int index);

}  // namespace scenes
