/*
 * Answers nearest-point, path and ray queries through one Detour query object and filter, which
 * the crowd also uses. Each query raises its points to Detour's surface, snaps them to a polygon
 * with FindNearest, and lowers the result to the ground. FindNearest remembers its answers, and
 * the query object keeps working state, so even const calls must not overlap on different threads.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/nav/crowd.h"

namespace engine::nav {
namespace {

// Detour is built here with 32-bit polygon references; the headers must agree.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "DT_POLYREF64 must not be defined");

// Size of the query's node pool, which bounds how far a path search can spread before it settles
// for a partial result.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 128;
constexpr char kTag[] = "[NavMesh]";

}  // namespace

void NavMesh::DetourDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}
void NavMesh::DetourDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh(DetourMesh mesh, const NavMeshBuildSettings& settings, float surfaceOffset)
    : settings_(settings),
      mesh_(std::move(mesh)),
      query_(dtAllocNavMeshQuery()),
      filter_(std::make_unique<dtQueryFilter>()),
      surfaceOffset_(surfaceOffset) {
  if (dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
    Log::Error(kTag, "cannot set up the navigation query");
  }
}

// Defined here because deleting crowd_ needs the complete Crowd type. Members die in reverse order
// of declaration, so the crowd goes before the query, filter and mesh it refers to.
NavMesh::~NavMesh() = default;

int NavMesh::polygonCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // Tile slots without data have no header and are skipped.
    if (tile && tile->header) {
      count += tile->header->polyCount;
    }
  }
  return count;
}

Crowd& NavMesh::crowd() {
  if (!crowd_) {
    crowd_ = std::make_unique<Crowd>(*this, settings_.maxCrowdAgents);
  }
  return *crowd_;
}

// A ref of 0 means no polygon was found; read `nearest` only when this returns true.
bool NavMesh::FindNearest(glm::vec3 surfacePoint, glm::vec3 halfExtents, unsigned int& ref,
                          glm::vec3& nearest) const {
  if (const NearestPolyCache::Answer* kept = nearest_.Find(surfacePoint, halfExtents)) {
    ref = kept->ref;
    nearest = kept->nearest;
    return ref != 0;
  }
  ref = 0;
  dtStatus status =
      query_->findNearestPoly(&surfacePoint.x, &halfExtents.x, filter_.get(), &ref, &nearest.x);
  if (dtStatusFailed(status)) {
    ref = 0;
  }
  // Misses are kept too, so asking again about a point off the mesh can be answered without
  // another search.
  nearest_.Keep(surfacePoint, halfExtents, {ref, nearest});
  return ref != 0;
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 point) const {
  return NearestPoint(point, settings_.searchExtents);
}

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 point, glm::vec3 halfExtents) const {
  dtPolyRef ref;
  glm::vec3 nearest;
  if (!FindNearest(ToSurface(point), halfExtents, ref, nearest)) {
    return std::nullopt;
  }
  return ToGround(nearest);
}

NavMeshPath NavMesh::FindPath(glm::vec3 from, glm::vec3 to) const {
  NavMeshPath result;
  dtPolyRef startRef;
  dtPolyRef endRef;
  glm::vec3 start;
  glm::vec3 end;
  if (!FindNearest(ToSurface(from), settings_.searchExtents, startRef, start) ||
      !FindNearest(ToSurface(to), settings_.searchExtents, endRef, end)) {
    return result;
  }
  dtPolyRef polys[kMaxPathPolys];
  int polyCount = 0;
  dtStatus status = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys,
                                     &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) {
    return result;
  }
  // This also catches a route of more than 512 polygons, whose last kept polygon is not the
  // goal's. `complete` stays false, and `end` is overwritten in place.
  if (polys[polyCount - 1] != endRef) {
    // The end cannot be reached: stop at the closest point of the last polygon instead.
    query_->closestPointOnPoly(polys[polyCount - 1], &end.x, &end.x, nullptr);
  } else {
    result.complete = !dtStatusDetail(status, DT_PARTIAL_RESULT);
  }
  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  // Pulls the chain of polygons taut into corners, at most kMaxCorners of them.
  query_->findStraightPath(&start.x, &end.x, polys, polyCount, corners, nullptr, nullptr,
                           &cornerCount, kMaxCorners);
  result.corners.reserve(cornerCount);
  for (int i = 0; i < cornerCount; ++i) {
    result.corners.push_back(ToGround({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]}));
  }
  return result;
}

NavMeshRaycastHit NavMesh::Raycast(glm::vec3 from, glm::vec3 to) const {
  NavMeshRaycastHit result;
  dtPolyRef startRef;
  glm::vec3 start;
  // A start off the mesh counts as blocked at once: the position is `from` unchanged and the
  // distance 0.
  if (!FindNearest(ToSurface(from), settings_.searchExtents, startRef, start)) {
    result.hit = true;
    result.position = from;
    return result;
  }
  glm::vec3 end = ToSurface(to);
  float t = 0.0f;
  dtPolyRef visited[kMaxPathPolys];
  int visitedCount = 0;
  query_->raycast(startRef, &start.x, &end.x, filter_.get(), &t, &result.normal.x, visited,
                  &visitedCount, kMaxPathPolys);
  // Detour sets t to a huge value when the ray reaches its end, so only t up to 1 is a hit. From x
  // = 0 to x = 10, t = 0.4 stops at x = 4.
  result.hit = t <= 1.0f;
  glm::vec3 stop = result.hit ? start + (end - start) * t : end;
  // Detour's ray ignores height, so the stop takes its height from the last polygon crossed; if
  // that lookup fails, the height on the straight line stays.
  if (visitedCount > 0) {
    float height;
    if (dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1], &stop.x, &height))) {
      stop.y = height;
    }
  }
  result.position = ToGround(stop);
  // Measured from the snapped start, not from `from`; both points are on the raised surface, so
  // the offset cancels out.
  result.distance = glm::distance(start, stop);
  return result;
}

}  // namespace engine::nav
