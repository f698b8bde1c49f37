#pragma once
// Procedural meshes for the park: everything is built from these, no model files.
// All are centred on the origin unless said otherwise, with +y up. Segment and ring counts
// are clamped to sensible minimums. Flat shapes (box faces, caps) get their own vertices so
// their edges stay sharp; round ones share vertices for smooth shading.
#include <span>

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

// Appends `part`, moved by `transform`, to `into` (one mesh built from several shapes).
void AppendMesh(Mesh& into, const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));

}  // namespace engine::render
