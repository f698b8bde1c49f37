#pragma once
// Procedural shapes the park needs beyond the engine's primitives. Like them they are
// centred on the origin (bases on y = 0 where said), +y up, front faces outwards.
#include <functional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace scenes {

using engine::render::Mesh;
using engine::render::Rgba8;

// A cone standing on y = 0, its tip at `height`, flat-shaded; segments alternate between the
// two colours (the same colour twice for a plain cone).
Mesh MakeCone(float radius, float height, int segments, Rgba8 first, Rgba8 second);

// A flat disc in the xz plane facing up, made of `rings` rings of `segments` quads so that
// per-vertex colours can shade it smoothly.
Mesh MakeDisc(float radius, int segments, int rings);

// A flat rectangle in the xz plane facing up (a plane with one cell, kept here so patches
// and discs read alike).
Mesh MakeRectangle(glm::vec2 size);

// An open water-slide trough along `path`: the lower `arcDegrees` of a tube of `radius`
// round the path, always opening towards the sky (its frame keeps world up, unlike a
// twisting tube). Draw it double-sided.
Mesh MakeTrough(std::span<const glm::vec3> path, float radius, int segments, float arcDegrees);
// The two top edges of that trough, left and right of the path.
std::vector<glm::vec3> TroughEdge(std::span<const glm::vec3> path, float radius, float arcDegrees,
                                  bool left);

// An upright wall panel of `size` in the xy plane, facing -z, its bottom edge centred on the
// origin, split into cells of about `cell` so that it sorts well against what stands before
// it. Each cell is one flat colour, `paint(x, y)` at the cell's centre (x from the panel's
// centre, y from its bottom): a door or windows drawn into the wall cannot be hidden by it.
Mesh MakePanel(glm::vec2 size, float cell, const std::function<Rgba8(glm::vec2)>& paint);

// A ring lying in the xz plane: `major` from the centre to the middle of the tube.
Mesh MakeTorus(float major, float minor, int segments, int sides);

// Two rails from `from` to `to` with rungs every `rungSpacing`, `width` apart across the
// horizontal direction of the climb.
Mesh MakeLadder(glm::vec3 from, glm::vec3 to, float width, float rungSpacing);

// A smooth curve through `points` (Catmull-Rom, ends kept), one point about every `spacing`
// units along it.
std::vector<glm::vec3> SmoothPath(std::span<const glm::vec3> points, float spacing);

}  // namespace scenes
