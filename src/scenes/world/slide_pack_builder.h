#pragma once
// A slide pack: its tower with a platform and a roof, and its slides. Each slide is a
// coloured trough smoothed through its control points, with rounded lips and supports,
// curving from the tower top down into the pool; a ladder up the tower; the points of its
// ride (climb, slide, swim) and its exit as scene points; and the burst of confetti it shows
// when it opens. The pack and its slides are built hidden: the spawner shows what the
// slides level uses.
#include <vector>

#include "engine/core/game_object.h"
#include "park/sim/slide.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

struct SlidePackParts {
  engine::GameObject* pack = nullptr;
  std::vector<TORVIK::Slide*> slides;    // by slide position
  std::vector<engine::Transform*> tops;  // where each slide starts
};

SlidePackParts BuildSlidePack(const SlidePackData& data, int index, ParkMeshes& meshes,
                              engine::Transform* parent);

// The ride's points of a slide as the rider follows them: the trough's centre line a trough
// radius above them (`seatPath`), one about every `kPathSpacing` units.
inline constexpr float kPathSpacing = 0.7f;
std::vector<glm::vec3> SeatPath(const SlideData& slide);

}  // namespace scenes
