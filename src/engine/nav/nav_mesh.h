#pragma once
// A built navigation mesh: Detour's polygons and a query object for nearest points, paths
// and ray casts, plus the crowd that moves this mesh's agents.
//
// Every point here is in world space on the ground. Recast lays its surface a little above
// the geometry it was built from (about one cell height); the mesh measures that offset when
// it is built and takes it off every point it hands out, so callers never see it.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nearest_poly_cache.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::nav {

class Crowd;

struct NavMeshPath {
  std::vector<glm::vec3> corners;  // from the start to the end, both included
  bool complete = false;           // false: the end is only the closest reachable point
};

struct NavMeshRaycastHit {
  bool hit = false;      // the ray met the mesh's edge before reaching its end
  glm::vec3 position{};  // where it stopped (the end when nothing was hit)
  glm::vec3 normal{};    // of the edge that was hit
  float distance = 0.0f;
};

class NavMesh {
 public:
  struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };
  using DetourMesh = std::unique_ptr<dtNavMesh, DetourDeleter>;

  // `surfaceOffset`: how far Recast's surface sits above the source ground.
  NavMesh(DetourMesh mesh, const NavMeshBuildSettings& settings, float surfaceOffset);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The closest point on the mesh within the settings' search box (or the given half
  // extents) around `point`; nothing when no polygon is that near.
  std::optional<glm::vec3> NearestPoint(glm::vec3 point) const;
  std::optional<glm::vec3> NearestPoint(glm::vec3 point, glm::vec3 halfExtents) const;

  // The shortest path between the points nearest to `from` and `to`. No corners when either
  // end is off the mesh.
  NavMeshPath FindPath(glm::vec3 from, glm::vec3 to) const;

  // Walks a straight line over the mesh from the point nearest to `from` towards `to`.
  NavMeshRaycastHit Raycast(glm::vec3 from, glm::vec3 to) const;

  float surfaceOffset() const { return surfaceOffset_; }
  const NavMeshBuildSettings& settings() const { return settings_; }
  int polygonCount() const;

  // The crowd of this mesh's agents, made on first use.
  Crowd& crowd();

  // Conversions between the ground and Recast's raised surface.
  glm::vec3 ToSurface(glm::vec3 ground) const {
    return {ground.x, ground.y + surfaceOffset_, ground.z};
  }
  glm::vec3 ToGround(glm::vec3 surface) const {
    return {surface.x, surface.y - surfaceOffset_, surface.z};
  }

  // Nearest polygon and point, both on the raised surface; false when none is in the box.
  bool FindNearest(glm::vec3 surfacePoint, glm::vec3 halfExtents, unsigned int& ref,
                   glm::vec3& nearest) const;

  dtNavMesh& detourMesh() const { return *mesh_; }
  dtNavMeshQuery& query() const { return *query_; }
  const dtQueryFilter& filter() const { return *filter_; }

 private:
  NavMeshBuildSettings settings_;
  DetourMesh mesh_;
  std::unique_ptr<dtNavMeshQuery, DetourDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  std::unique_ptr<Crowd> crowd_;
  mutable NearestPolyCache nearest_;
  float surfaceOffset_ = 0.0f;
};

}  // namespace engine::nav
