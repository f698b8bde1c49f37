/*
 * Computes vertex positions and normals for simple solids and hands them to a MeshBuilder, which
 * joins them into triangles. Round shapes add their vertices row by row and stitch afterwards, so
 * the order of adding must match the row and column counts given to the stitching. A ring is
 * closed either by repeating its first vertex as its last or, in the disc, by asking the builder
 * to join the ends. Shapes that follow a path first get a tangent for each point, then a frame
 * from the tangents, and share one arc sweep. Finished meshes can be merged, which rebases indices
 * and transforms normals.
 */
#include "engine/render/mesh_primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/render/mesh_builder.h"

namespace engine::render {
namespace {

constexpr float kTau = glm::two_pi<float>();

// Adds a fan of its own vertices at height `y`; `facing` is 1 or -1 and becomes the y of the
// normal, from which the fan takes its winding. The rim has `segments` + 1 vertices, the last
// repeating the first, so the fan needs no closing.
void AddCap(MeshBuilder& mesh, float y, float radius, int segments, float facing) {
  const glm::vec3 normal{0.0f, facing, 0.0f};
  const uint32_t center = mesh.AddVertex({0.0f, y, 0.0f}, normal);
  for (int s = 0; s <= segments; ++s) {
    const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
    mesh.AddVertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
  }
  mesh.StitchFan(center, center + 1, segments + 1, Winding::FacingNormals);
}

// A sphere split at its equator, the halves `gap` apart along y (a capsule when gap > 0).
Mesh MakeRoundBody(float radius, float gap, int segments, int ringsPerHalf) {
  MeshBuilder mesh;
  // One column more than there are segments: the seam is doubled, so the rows are stitched without
  // closing.
  const int columns = segments + 1;
  int rows = 0;
  for (int half = 0; half < 2; ++half) {
    const float offset = half == 0 ? gap * 0.5f : -gap * 0.5f;
    // The upper half runs from the pole down to the equator and the lower half from the equator
    // down to its pole, so rows go steadily from top to bottom. With 4 rings per half a capsule
    // has 10 rows, the two equator rows forming its straight wall, and a sphere has 9.
    for (int r = 0; r <= ringsPerHalf; ++r) {
      const float latitude =
          glm::half_pi<float>() * (half == 0 ? 1.0f - static_cast<float>(r) / ringsPerHalf
                                             : -static_cast<float>(r) / ringsPerHalf);
      if (half == 1 && r == 0 && gap <= 0.0f) {
        continue;  // a plain sphere shares its equator
      }
      for (int s = 0; s <= segments; ++s) {
        const float longitude = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 n{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                          std::cos(latitude) * std::sin(longitude)};
        mesh.AddVertex(n * radius + glm::vec3(0.0f, offset, 0.0f), glm::normalize(n));
      }
      ++rows;
    }
  }
  // At a pole all the columns share one position, so half of the triangles there have no area;
  // FacingNormals leaves those out.
  mesh.StitchRows(0, rows, columns, Winding::FacingNormals);
  return mesh.Take();
}

// Unit directions along a path; a point that does not move on keeps the one before it.
std::vector<glm::vec3> Tangents(std::span<const glm::vec3> path) {
  // The +z default remains only while the path has not moved yet, as when its first points
  // coincide.
  std::vector<glm::vec3> tangents(path.size(), glm::vec3(0, 0, 1));
  for (size_t i = 0; i < path.size(); ++i) {
    // The difference runs from the previous point to the next, clamped at both ends, so inner
    // points get a direction averaged over their two neighbours. For points at z = 0, 1 and 3, the
    // middle one uses 3 - 0 and the first uses 1 - 0.
    const glm::vec3 ahead = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
    if (glm::length(ahead) > 1e-6f) {
      tangents[i] = glm::normalize(ahead);
    } else if (i > 0) {
      tangents[i] = tangents[i - 1];
    }
  }
  return tangents;
}

// Parallel-transported frame normals along a path: each follows the turn of the path
// without twisting, starting from the direction closest to world up.
std::vector<glm::vec3> PathFrames(const std::vector<glm::vec3>& tangents) {
  // At least one tangent is needed, since the first is read unconditionally; MakeTube ensures it
  // by returning early for short paths.
  const size_t count = tangents.size();
  std::vector<glm::vec3> normals(count);
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  // A path that starts almost vertically leaves next to nothing of world up once the tangent's
  // share is removed, so the x axis stands in for it.
  if (std::abs(glm::dot(up, tangents[0])) > 0.99f) {
    up = {1.0f, 0.0f, 0.0f};
  }
  normals[0] = glm::normalize(up - tangents[0] * glm::dot(up, tangents[0]));
  for (size_t i = 1; i < count; ++i) {
    const glm::vec3 axis = glm::cross(tangents[i - 1], tangents[i]);
    glm::vec3 n = normals[i - 1];
    // Parallel tangents have no usable rotation axis, and normalising a zero vector would give
    // NaN; the previous normal is carried on instead.
    if (glm::length(axis) > 1e-6f) {
      const float angle =
          std::acos(std::clamp(glm::dot(tangents[i - 1], tangents[i]), -1.0f, 1.0f));
      n = glm::angleAxis(angle, glm::normalize(axis)) * n;
    }
    // Removing any component along the tangent keeps rounding errors from building up along a long
    // path.
    normals[i] = glm::normalize(n - tangents[i] * glm::dot(n, tangents[i]));
  }
  return normals;
}

// The trough's frame at a point: `side` horizontal and across the path, `up` the nearest
// to world up that is square to the path.
void TroughFrame(glm::vec3 tangent, glm::vec3& side, glm::vec3& up) {
  glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), tangent);
  // On a vertical stretch the cross product with world up vanishes, so a fixed x axis serves as
  // the side.
  if (glm::length(across) < 1e-4f) {
    across = {1.0f, 0.0f, 0.0f};
  }
  side = glm::normalize(across);
  up = glm::normalize(glm::cross(tangent, side));
}

// Where the arc round one point of a path starts from: `up` away from its floor, `side`
// the way the arc turns from straight down.
struct ArcFrame {
  glm::vec3 up;
  glm::vec3 side;
};

// Rings of `segments` + 1 vertices round each point of `path`, spanning `arcDegrees` centred
// on straight down (-up) and turning towards `side`, stitched ring to ring. Listed faces
// keep their normals as worked out; faced ones get them normalised first.
Mesh SweepArc(std::span<const glm::vec3> path, const std::vector<ArcFrame>& frames, float radius,
              int segments, float arcDegrees, Winding winding) {
  MeshBuilder mesh;
  const float arc = glm::radians(std::clamp(arcDegrees, 1.0f, 360.0f));
  for (size_t i = 0; i < path.size(); ++i) {
    for (int s = 0; s <= segments; ++s) {
      // Runs from minus half the arc to plus half: 180 degrees in 4 segments gives -90, -45, 0, 45
      // and 90, with 0 straight below the path. At 360 the first and last vertices share a
      // position, forming the seam.
      const float angle = arc * (static_cast<float>(s) / static_cast<float>(segments) - 0.5f);
      const glm::vec3 n = -frames[i].up * std::cos(angle) + frames[i].side * std::sin(angle);
      mesh.AddVertex(path[i] + n * radius,
                     winding == Winding::FacingNormals ? glm::normalize(n) : n);
    }
  }
  mesh.StitchRows(0, static_cast<int>(path.size()), segments + 1, winding);
  return mesh.Take();
}

}  // namespace

Mesh MakeBox(glm::vec3 size) {
  MeshBuilder mesh;
  const glm::vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {1.0f, -1.0f}) {
      glm::vec3 n{0.0f};
      n[axis] = sign;
      glm::vec3 u{0.0f};
      glm::vec3 v{0.0f};
      // The two axes after `axis`, cyclically, span the face. u × v points along +axis, so the
      // corner order suits only the positive face; AddQuad turns the triangles of the negative one
      // by its normals.
      u[(axis + 1) % 3] = half[(axis + 1) % 3];
      v[(axis + 2) % 3] = half[(axis + 2) % 3];
      const glm::vec3 center = n * half[axis];
      const uint32_t a = mesh.AddVertex(center - u - v, n);
      const uint32_t b = mesh.AddVertex(center + u - v, n);
      const uint32_t c = mesh.AddVertex(center + u + v, n);
      const uint32_t d = mesh.AddVertex(center - u + v, n);
      mesh.AddQuad(a, b, c, d);
    }
  }
  return mesh.Take();
}

Mesh MakePlane(glm::vec2 size, int subdivisions) {
  MeshBuilder mesh;
  const int cells = std::max(1, subdivisions);
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      // Dividing by `cells` and subtracting a half centres the grid: 2 cells put columns at -0.5,
      // 0 and 0.5 of the width, with `size.y` measured along z.
      const float x = (static_cast<float>(column) / cells - 0.5f) * size.x;
      const float z = (static_cast<float>(row) / cells - 0.5f) * size.y;
      mesh.AddVertex({x, 0.0f, z}, {0.0f, 1.0f, 0.0f});
    }
  }
  mesh.StitchRows(0, cells + 1, cells + 1, Winding::FacingNormals);
  return mesh.Take();
}

Mesh MakeCylinder(float radius, float height, int segments) {
  MeshBuilder mesh;
  segments = std::max(3, segments);
  const float half = height * 0.5f;
  for (const float y : {half, -half}) {
    for (int s = 0; s <= segments; ++s) {
      const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 n{std::cos(angle), 0.0f, std::sin(angle)};
      mesh.AddVertex({radius * n.x, y, radius * n.z}, glm::normalize(n));
    }
  }
  // The wall must be stitched from vertex 0, so its two rows are added before the caps, which
  // bring their own vertices to keep the rim sharp.
  mesh.StitchRows(0, 2, segments + 1, Winding::FacingNormals);
  AddCap(mesh, half, radius, segments, 1.0f);
  AddCap(mesh, -half, radius, segments, -1.0f);
  return mesh.Take();
}

Mesh MakeSphere(float radius, int segments, int rings) {
  // Integer division rounds an odd ring count down: 7 rings become 3 per half.
  return MakeRoundBody(radius, 0.0f, std::max(3, segments), std::max(1, rings / 2));
}

Mesh MakeCapsule(float radius, float height, int segments, int rings) {
  // The gap is what remains of the height after both half spheres: radius 1 and height 3 give a
  // gap of 1 and a top at 1.5. Heights below twice the radius give a plain sphere.
  return MakeRoundBody(radius, std::max(0.0f, height - 2.0f * radius), std::max(3, segments),
                       std::max(1, rings / 2));
}

Mesh MakeTube(std::span<const glm::vec3> path, float radius, int segments, float arcDegrees) {
  if (path.size() < 2) {
    return {};
  }
  const std::vector<glm::vec3> tangents = Tangents(path);
  const std::vector<glm::vec3> ups = PathFrames(tangents);
  std::vector<ArcFrame> frames;
  for (size_t i = 0; i < path.size(); ++i) {
    frames.push_back({ups[i], glm::cross(tangents[i], ups[i])});
  }
  return SweepArc(path, frames, radius, std::max(3, segments), arcDegrees, Winding::FacingNormals);
}

Mesh MakeCone(float radius, float height, int segments, Rgba8 first, Rgba8 second) {
  MeshBuilder mesh;
  segments = std::max(3, segments);
  // The outward normal of a cone's side rises by radius / height for each unit outwards, so a cone
  // as high as its radius has normals at 45 degrees. `height` must not be zero.
  const float slope = radius / height;
  for (int s = 0; s < segments; ++s) {
    const float a0 = kTau * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = kTau * static_cast<float>(s + 1) / static_cast<float>(segments);
    const float mid = (a0 + a1) * 0.5f;
    const glm::vec3 normal = glm::normalize(glm::vec3(std::sin(mid), slope, std::cos(mid)));
    // The tip is added anew for each segment because each side needs its own flat normal and
    // colour.
    const uint32_t tip = mesh.AddVertex({0.0f, height, 0.0f}, normal);
    const uint32_t b = mesh.AddVertex({radius * std::sin(a0), 0.0f, radius * std::cos(a0)}, normal);
    const uint32_t c = mesh.AddVertex({radius * std::sin(a1), 0.0f, radius * std::cos(a1)}, normal);
    mesh.AddTriangle(tip, b, c);
    // Must directly follow this segment's three vertices, since painting counts back from the last
    // one added.
    mesh.PaintLast(3, s % 2 == 0 ? first : second);
  }
  return mesh.Take();
}

Mesh MakeDisc(float radius, int segments, int rings) {
  MeshBuilder mesh;
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  const uint32_t center = mesh.AddVertex({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  for (int r = 1; r <= rings; ++r) {
    const float distance = radius * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s < segments; ++s) {
      const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
      mesh.AddVertex({distance * std::sin(angle), 0.0f, distance * std::cos(angle)}, {0, 1, 0});
    }
  }
  // Rings have no doubled seam vertex here, so both stitches are closed. The centre is vertex 0
  // and the innermost ring starts at 1; with a single ring the fan alone makes the disc.
  mesh.StitchFan(center, 1, segments, Winding::Listed, true);
  mesh.StitchRows(1, rings, segments, Winding::Listed, true);
  return mesh.Take();
}

Mesh MakeTorus(float major, float minor, int segments, int sides) {
  MeshBuilder mesh;
  segments = std::max(3, segments);
  sides = std::max(3, sides);
  for (int s = 0; s <= segments; ++s) {
    const float around = kTau * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 out{std::sin(around), 0.0f, std::cos(around)};
    for (int k = 0; k <= sides; ++k) {
      const float tube = kTau * static_cast<float>(k) / static_cast<float>(sides);
      const glm::vec3 n = out * std::cos(tube) + glm::vec3(0, 1, 0) * std::sin(tube);
      mesh.AddVertex(out * major + n * minor, n);
    }
  }
  // Both directions repeat their first vertices at the end, so nothing is closed. Going round the
  // ring and then up the tube makes the listed order face outwards.
  mesh.StitchRows(0, segments + 1, sides + 1, Winding::Listed);
  return mesh.Take();
}

Mesh MakeTrough(std::span<const glm::vec3> path, float radius, int segments, float arcDegrees) {
  if (path.size() < 2) {
    return {};
  }
  std::vector<ArcFrame> frames;
  for (const glm::vec3& tangent : Tangents(path)) {
    ArcFrame frame;
    glm::vec3 side;
    TroughFrame(tangent, side, frame.up);
    // From the right edge across the floor to the left one, which winds the outside as
    // the front.
    frame.side = -side;
    frames.push_back(frame);
  }
  return SweepArc(path, frames, radius, std::max(2, segments), arcDegrees, Winding::Listed);
}

std::vector<glm::vec3> TroughEdge(std::span<const glm::vec3> path, float radius, float arcDegrees,
                                  bool left) {
  const float half = glm::radians(std::clamp(arcDegrees, 1.0f, 360.0f)) * 0.5f;
  // `side` here is TroughFrame's own, not the negated one MakeTrough sweeps with, so a negative
  // angle leads to the left. With the same radius and arc the points match the trough's rim; at
  // 180 degrees they lie level with the path.
  const float angle = left ? -half : half;
  const std::vector<glm::vec3> tangents = Tangents(path);
  std::vector<glm::vec3> edge;
  for (size_t i = 0; i < path.size(); ++i) {
    glm::vec3 side;
    glm::vec3 up;
    TroughFrame(tangents[i], side, up);
    edge.push_back(path[i] + (-up * std::cos(angle) + side * std::sin(angle)) * radius);
  }
  return edge;
}

// `part` must not be the same mesh as `into`, because the loops read `part` while `into` grows.
void AppendMesh(Mesh& into, const Mesh& part, const glm::mat4& transform) {
  const uint32_t base = static_cast<uint32_t>(into.positions.size());
  // The inverse transpose keeps normals square to their surfaces under uneven scaling, where the
  // plain matrix would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool colored = !into.colors.empty() || !part.colors.empty();
  if (colored) {
    // Fills in colours for the vertices already there, so that colours appended below line up with
    // their positions.
    into.colors.resize(base, Rgba8{});
  }
  for (size_t i = 0; i < part.positions.size(); ++i) {
    into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
    into.normals.push_back(glm::normalize(normalMatrix * part.normals[i]));
    if (colored) {
      into.colors.push_back(i < part.colors.size() ? part.colors[i] : Rgba8{});
    }
  }
  for (const uint32_t index : part.indices) {
    into.indices.push_back(base + index);
  }
  // A mirroring transform turns faces inside out; wind them back.
  if (glm::determinant(glm::mat3(transform)) < 0.0f) {
    // Starts at the first index just appended, leaving the triangles `into` already had as they
    // were.
    for (size_t i = into.indices.size() - part.indices.size(); i + 2 < into.indices.size();
         i += 3) {
      std::swap(into.indices[i + 1], into.indices[i + 2]);
    }
  }
}

}  // namespace engine::render
