#pragma once
// Procedural meshes for the park: everything is built from these (through MeshBuilder), no
// model files.
// All are centred on the origin unless said otherwise, with +y up. Segment and ring counts
// are clamped to sensible minimums. Flat shapes (box faces, caps) get their own vertices so
// their edges stay sharp; round ones share vertices for smooth shading.
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/mesh.h"

namespace engine::render {

Mesh MakeBox(glm::vec3 size);
// In the xz plane facing +y, split into subdivisions × subdivisions cells (more cells sort
// better against objects standing on it).
Mesh MakePlane(glm::vec2 size, int subdivisions = 1);
// Axis along y, with end caps.
Mesh MakeCylinder(float radius, float height, int segments = 16);
Mesh MakeSphere(float radius, int segments = 16, int rings = 12);
// `height` is the whole length, end caps included, along y.
Mesh MakeCapsule(float radius, float height, int segments = 16, int rings = 8);
// A tube of `radius` following `path` (at least two points; fewer give an empty mesh),
// open at its ends, normals outwards. `arcDegrees` below 360 keeps only the part of the
// ring around the path's underside, leaving a trough open to the sky as a water slide is;
// draw it with back faces on so its inside shows.
Mesh MakeTube(std::span<const glm::vec3> path, float radius, int segments = 12,
              float arcDegrees = 360.0f);

// A cone standing on y = 0, its tip at `height`, flat-shaded; segments alternate between the
// two colours (the same colour twice for a plain cone).
Mesh MakeCone(float radius, float height, int segments, Rgba8 first, Rgba8 second);

// A flat disc in the xz plane facing up, made of `rings` rings of `segments` quads so that
// per-vertex colours can shade it smoothly.
Mesh MakeDisc(float radius, int segments, int rings);

// A ring lying in the xz plane: `major` from the centre to the middle of the tube.
Mesh MakeTorus(float major, float minor, int segments, int sides);

// An open water-slide trough along `path`: the lower `arcDegrees` of a tube of `radius`
// round the path, always opening towards the sky (its frame keeps world up, unlike a
// twisting tube). Draw it double-sided.
Mesh MakeTrough(std::span<const glm::vec3> path, float radius, int segments, float arcDegrees);
// The two top edges of that trough, left and right of the path.
std::vector<glm::vec3> TroughEdge(std::span<const glm::vec3> path, float radius, float arcDegrees,
                                  bool left);

// Appends `part`, moved by `transform`, to `into` (one mesh built from several shapes).
void AppendMesh(Mesh& into, const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));

}  // namespace engine::render
