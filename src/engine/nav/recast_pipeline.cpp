/*
 * Turns ground triangles and obstacle footprints into a single Detour tile, and such a tile into a
 * NavMesh. BakeNavMesh runs the Recast stages in order: voxels, compact field, regions, contours,
 * polygons and detail heights, then Detour's tile bytes. Each stage returns null or an empty
 * result on failure, which the next step checks before going on. LoadBakedNavMesh needs only the
 * finished bytes and the settings, so a tile read from disk takes the same way in as a fresh one.
 */
#include "engine/nav/recast_pipeline.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::nav {
namespace {

constexpr char kTag[] = "[NavMeshBuilder]";
constexpr unsigned short kWalkFlag = 1;
// Six is the most corners a Detour polygon can hold, so a larger value would make the tile's
// creation fail.
constexpr int kVertsPerPoly = 6;
// A target rather than a hard limit: MeasureSurfaceOffset takes four samples from each triangle it
// picks and rounds its stride down.
constexpr size_t kMaxOffsetSamples = 1024;
constexpr int kMaxGridCells = 4096;  // per side: 800 m at the default cell size

// Recast's own messages, warnings and errors only, go to the game's log.
class LogContext : public rcContext {
 public:
  LogContext() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category != RC_LOG_PROGRESS) {
      Log::Warning(kTag, std::string_view(msg, static_cast<size_t>(len)));
    }
  }
};

// Lets unique_ptr release each Recast type through its own free function, so an early return at
// any stage leaks nothing.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Written as comparisons that must hold, so a NaN in any of these fields fails too. The cell sizes
// are divisors in MakeConfig, which must run only after this.
bool SettingsUsable(const NavMeshBuildSettings& s) {
  return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentHeight > 0.0f &&
         s.agentRadius >= 0.0f && s.agentMaxClimb >= 0.0f;
}

// Guards the conversion of the ground's extent to whole cells, which would overflow for infinite
// or huge bounds. Only x and z count towards the limit: 60 m at 0.2 m is 300 cells, well under it.
bool GridUsable(const rcConfig& cfg) {
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(cfg.bmin[i]) || !std::isfinite(cfg.bmax[i])) {
      return false;
    }
  }
  float across = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
  return across / cfg.cs < static_cast<float>(kMaxGridCells);
}

rcConfig MakeConfig(const NavMeshSource& source, const NavMeshBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius are rounded up and climb down, so the grid never grants an agent more room
  // or a higher step than the settings do. With the defaults that gives 18, 4 and 2 cells. Recast
  // needs a walkable height of at least 3 cells, hence the lower bound.
  cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = s.maxSimplificationError;
  // Recast counts regions in cells, so an area is divided by that of one cell: 2.5 m² at 0.2 m is
  // 62.5, cut to 62.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
  cfg.maxVertsPerPoly = kVertsPerPoly;
  // Recast takes either no sampling or a spacing of at least 0.9; a distance under nine tenths of
  // a cell therefore turns sampling off.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f * cfg.cs ? 0.0f : s.detailSampleDistance;
  cfg.detailSampleMaxError = s.detailSampleMaxError;
  const int vertexCount = static_cast<int>(source.vertices.size() / 3);
  // The grid spans the ground's vertices alone; an obstacle reaching beyond them does not enlarge
  // it.
  rcCalcBounds(source.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;  // headroom above the highest ground
  // When the grid is not usable, width and height stay 0, and BakeNavMesh repeats this test before
  // it uses the config.
  if (GridUsable(cfg)) {
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  }
  return cfg;
}

Heightfield Rasterize(rcContext& ctx, const rcConfig& cfg, const NavMeshSource& source) {
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    return nullptr;
  }
  const int vertexCount = static_cast<int>(source.vertices.size() / 3);
  const int triangleCount = static_cast<int>(source.triangles.size() / 3);
  // Marking touches only triangles gentler than the slope limit. The steeper ones keep the null
  // area but are still rasterised, so they stand as solid shapes that can block headroom.
  std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, source.vertices.data(), vertexCount,
                          source.triangles.data(), triangleCount, areas.data());
  if (!rcRasterizeTriangles(&ctx, source.vertices.data(), vertexCount, source.triangles.data(),
                            areas.data(), triangleCount, *solid, cfg.walkableClimb)) {
    return nullptr;
  }
  // The order matters. The first filter makes low steps above walkable ground walkable, and the
  // next two take away spans beside a drop and spans without headroom, including any the first has
  // just added.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  return solid;
}

// Ground whose headroom up to an obstacle is less than an agent's height goes too, hence the
// marks reach that far below each obstacle's bottom.
void MarkObstacles(rcContext& ctx, const NavMeshSource& source, const NavMeshBuildSettings& s,
                   rcCompactHeightfield& chf) {
  for (const BoxObstacle& box : source.boxes) {
    std::vector<float> verts;
    for (glm::vec3 c : box.corners) {
      verts.insert(verts.end(), {c.x, c.y, c.z});
    }
    // With an agent of 1.8 m, a box whose bottom is 1 m up is marked from -0.8 m, which takes the
    // ground at 0 below it; one at 3 m is marked from 1.2 m and leaves that ground walkable.
    rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(box.corners.size()),
                         box.bottom - s.agentHeight, box.top, RC_NULL_AREA, chf);
  }
  for (const CylinderObstacle& cylinder : source.cylinders) {
    // The base is lowered and the height grown by the same amount, so the top stays where it was:
    // a pool 1 m high on ground at 0 is marked from -1.8 m to 1 m.
    const float base[3] = {cylinder.base.x, cylinder.base.y - s.agentHeight, cylinder.base.z};
    rcMarkCylinderArea(&ctx, base, cylinder.radius, cylinder.height + s.agentHeight, RC_NULL_AREA,
                       chf);
  }
}

Compact BuildRegions(rcContext& ctx, const rcConfig& cfg, const NavMeshSource& source,
                     const NavMeshBuildSettings& s, rcHeightfield& solid) {
  Compact chf(rcAllocCompactHeightfield());
  if (!chf ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, *chf)) {
    return nullptr;
  }
  // Obstacles must be struck out before the erosion below, which then draws back from their edges
  // by the agent's radius just as it does from the rim of the ground.
  MarkObstacles(ctx, source, s, *chf);
  // The conditions run from left to right and each works on what the one before left in the field:
  // the distance field measures the eroded area, and the regions grow from those distances. A
  // radius of 0 skips the erosion alone.
  if ((cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) ||
      !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return nullptr;
  }
  return chf;
}

// Both are set when BuildPolygons succeeds and both are null when it fails, so testing `mesh` is
// enough.
struct Polygons {
  PolyMesh mesh;
  Detail detail;
};

Polygons BuildPolygons(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf) {
  Contours contours(rcAllocContourSet());
  Polygons out{PolyMesh(rcAllocPolyMesh()), Detail(rcAllocPolyMeshDetail())};
  if (!contours || !out.mesh || !out.detail ||
      !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.mesh) ||
      !rcBuildPolyMeshDetail(&ctx, *out.mesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *out.detail)) {
    return {};
  }
  // Detour's default filter passes over a polygon without flags, so a walkable one left at 0 would
  // never be found by a query.
  for (int i = 0; i < out.mesh->npolys; ++i) {
    out.mesh->flags[i] = out.mesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }
  return out;
}

// Packs the polygons into the byte form Detour loads. An empty result means failure.
std::vector<uint8_t> ToDetourData(const rcConfig& cfg, const Polygons& polygons,
                                  const NavMeshBuildSettings& s) {
  const rcPolyMesh& pm = *polygons.mesh;
  const rcPolyMeshDetail& dm = *polygons.detail;
  dtNavMeshCreateParams params{};
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = dm.meshes;
  params.detailVerts = dm.verts;
  params.detailVertsCount = dm.nverts;
  params.detailTris = dm.tris;
  params.detailTriCount = dm.ntris;
  // These three are in metres, while the polygon vertices are in cells from bmin; cs and ch below
  // give Detour the scale between them.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Warning(kTag, "Detour refused the polygons ({} polygons, {} vertices)", pm.npolys,
                 pm.nverts);
    return {};
  }
  // Detour allocated the buffer, so it is copied out and returned through dtFree, not delete or
  // free.
  std::vector<uint8_t> bytes(data, data + size);
  dtFree(data);
  return bytes;
}

// Makes a single-tile mesh from tile bytes, or null when memory runs out or Detour refuses the
// data. The span need not outlive the call.
NavMesh::DetourMesh ToDetour(std::span<const uint8_t> bytes) {
  // Detour keeps (and frees) its own copy of the tile.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  if (data == nullptr) {
    return nullptr;
  }
  std::copy(bytes.begin(), bytes.end(), data);
  NavMesh::DetourMesh mesh(dtAllocNavMesh());
  // The flag hands the buffer to the mesh only once init has accepted it, so a refused buffer is
  // still ours and is freed here. Init checks the tile's magic and version, which also turns away
  // a stored tile in another Detour format.
  if (!mesh ||
      dtStatusFailed(mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  return mesh;
}

// Recast's surface sits above the ground it was built from; measure by how much at points
// spread over the ground, and take the median so a few odd triangles cannot sway it.
float MeasureSurfaceOffset(const dtNavMesh& mesh, const NavMeshSource& source,
                           const NavMeshBuildSettings& s) {
  std::unique_ptr<dtNavMeshQuery, NavMesh::DetourDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(&mesh, 512))) {
    return 0.0f;
  }
  dtQueryFilter filter;
  // Narrow sideways, so that a sample finds the surface above itself and not a neighbour's.
  // Upwards and downwards it allows a step and two cells: 0.6 m with the defaults.
  const float extents[3] = {s.cellSize, s.agentMaxClimb + s.cellHeight * 2.0f, s.cellSize};
  const size_t triangleCount = source.triangles.size() / 3;
  // Two triangles give a stride of 1, so both are sampled. For 10,000 it is 39, which picks 257
  // triangles and takes 1,028 samples spread over the whole list.
  const size_t stride = std::max<size_t>(1, triangleCount * 4 / kMaxOffsetSamples);
  std::vector<float> offsets;
  auto vertex = [&](size_t t, int k) {
    const float* v = &source.vertices[source.triangles[t * 3 + k] * 3];
    return glm::vec3(v[0], v[1], v[2]);
  };
  for (size_t t = 0; t < triangleCount; t += stride) {
    glm::vec3 centroid = (vertex(t, 0) + vertex(t, 1) + vertex(t, 2)) / 3.0f;
    // The centroid comes first (-1), then the points halfway from it to each corner, all of them
    // inside the triangle and clear of its edges.
    for (int k = -1; k < 3; ++k) {
      glm::vec3 p = k < 0 ? centroid : (centroid + vertex(t, k)) * 0.5f;
      dtPolyRef ref = 0;
      glm::vec3 nearest;
      bool over = false;
      // Only samples with a polygon directly over or under them count. Ground taken away by an
      // obstacle or the agent's radius would otherwise be measured against a polygon beside it.
      if (dtStatusSucceed(
              query->findNearestPoly(&p.x, extents, &filter, &ref, &nearest.x, &over)) &&
          ref != 0 && over) {
        offsets.push_back(nearest.y - p.y);
      }
    }
  }
  if (offsets.empty()) {
    return 0.0f;
  }
  auto middle = offsets.begin() + static_cast<std::ptrdiff_t>(offsets.size() / 2);
  // Puts just the middle element in its place, which is cheaper than a full sort. An even count
  // takes the upper of the two: 0.08, 0.10, 0.12 and 0.30 give 0.12.
  std::nth_element(offsets.begin(), middle, offsets.end());
  return *middle;
}

}  // namespace

// The checks run in this order because each later step relies on them: the config divides by the
// cell sizes, and the grid can be allocated only once its size is known to be bounded.
std::optional<BakedNavMesh> BakeNavMesh(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings) {
  if (source.triangles.empty()) {
    Log::Warning(kTag, "no walkable ground was given");
    return std::nullopt;
  }
  if (!SettingsUsable(settings)) {
    Log::Warning(kTag, "cell sizes and agent height must be positive");
    return std::nullopt;
  }
  rcConfig cfg = MakeConfig(source, settings);
  if (!GridUsable(cfg)) {
    Log::Warning(kTag, "the ground is not finite or too large for a {} m grid", settings.cellSize);
    return std::nullopt;
  }
  LogContext ctx;
  Heightfield solid = Rasterize(ctx, cfg, source);
  // A failed stage leaves null here, so the remaining ones are skipped and all such failures end
  // in the one test below.
  Compact chf = solid ? BuildRegions(ctx, cfg, source, settings, *solid) : nullptr;
  Polygons polygons = chf ? BuildPolygons(ctx, cfg, *chf) : Polygons{};
  if (!polygons.mesh || polygons.mesh->npolys == 0) {
    Log::Warning(kTag, "the ground gave no walkable polygons");
    return std::nullopt;
  }
  BakedNavMesh baked;
  baked.tile = ToDetourData(cfg, polygons, settings);
  // This mesh is dropped on return. It proves that Detour takes the tile before anyone stores it,
  // and gives the offset measurement something to query.
  NavMesh::DetourMesh mesh = baked.tile.empty() ? nullptr : ToDetour(baked.tile);
  if (!mesh) {
    return std::nullopt;
  }
  baked.surfaceOffset = MeasureSurfaceOffset(*mesh, source, settings);
  return baked;
}

// Each call copies the tile, so one baked result can be loaded repeatedly and discarded
// afterwards. The surface offset comes from the bake, as measuring it needs the source triangles.
std::shared_ptr<NavMesh> LoadBakedNavMesh(const BakedNavMesh& baked,
                                          const NavMeshBuildSettings& settings) {
  NavMesh::DetourMesh mesh = ToDetour(baked.tile);
  if (!mesh) {
    return nullptr;
  }
  return std::make_shared<NavMesh>(std::move(mesh), settings, baked.surfaceOffset);
}

std::shared_ptr<NavMesh> BuildNavMesh(const NavMeshSource& source,
                                      const NavMeshBuildSettings& settings) {
  std::optional<BakedNavMesh> baked = BakeNavMesh(source, settings);
  return baked ? LoadBakedNavMesh(*baked, settings) : nullptr;
}

}  // namespace engine::nav
