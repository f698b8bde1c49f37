#pragma once
// Procedural shapes only the park needs, beyond the engine's primitives (cones, discs, tori
// and troughs are there). Like them they are centred on the origin (bases on y = 0 where
// said), +y up, front faces outwards, and built with the engine's MeshBuilder.
#include <functional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace scenes {

using engine::render::Mesh;
using engine::render::Rgba8;

// A flat rectangle in the xz plane facing up (a plane with one cell, kept here so patches
// and discs read alike).
Mesh MakeRectangle(glm::vec2 size);

// An upright wall panel of `size` in the xy plane, facing -z, its bottom edge centred on the
// origin, split into cells of about `cell` so that it sorts well against what stands before
// it. Each cell is one flat colour, `paint(x, y)` at the cell's centre (x from the panel's
// centre, y from its bottom): a door or windows drawn into the wall cannot be hidden by it.
Mesh MakePanel(glm::vec2 size, float cell, const std::function<Rgba8(glm::vec2)>& paint);

// Two rails from `from` to `to` with rungs every `rungSpacing`, `width` apart across the
// horizontal direction of the climb.
Mesh MakeLadder(glm::vec3 from, glm::vec3 to, float width, float rungSpacing);

// A smooth curve through `points` (Catmull-Rom, ends kept), one point about every `spacing`
// units along it.
std::vector<glm::vec3> SmoothPath(std::span<const glm::vec3> points, float spacing);

}  // namespace scenes
