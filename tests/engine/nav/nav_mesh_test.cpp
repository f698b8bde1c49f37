/*
 * Builds small navigation meshes from flat, sloped or obstructed ground and checks nearest-point,
 * path and ray queries against distances worked out by hand. Tests give ground and obstacles to a
 * builder, directly or through the shared ground helpers, then query the mesh it returns. The
 * obstacle shapes share one parameterised test, which samples each returned path and asks a
 * footprint predicate whether the path cuts through. The last two tests hand the builder unusable
 * input and look for the logged warning as well as the build result.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_builder.h"
#include "nav_test_meshes.h"

namespace {

using engine::LogLevel;
using engine::nav::NavMesh;
using engine::nav::NavMeshBuilder;
using engine::nav::NavMeshBuildSettings;
using nav_testing::FlatGround;
using nav_testing::GroundWithBox;

// Whether any point of the polyline lies inside the footprint, checked every 5 cm.
bool PolylineEnters(const std::vector<glm::vec3>& corners,
                    const std::function<bool(glm::vec3)>& inside) {
  // Fewer than two corners make no segment, so an empty path counts as staying outside. Check the
  // path's size first, as ObstacleTest does.
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    float length = glm::distance(corners[i], corners[i + 1]);
    // Truncation can stretch the spacing a little: 0.99 m gives 19 steps of about 5.2 cm. The
    // minimum of one step keeps two coinciding corners from dividing zero by zero below.
    int steps = std::max(1, static_cast<int>(length / 0.05f));
    for (int s = 0; s <= steps; ++s) {
      if (inside(corners[i] + (corners[i + 1] - corners[i]) * (float(s) / float(steps)))) {
        return true;
      }
    }
  }
  return false;
}

float PathLength(const std::vector<glm::vec3>& corners) {
  float length = 0.0f;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    length += glm::distance(corners[i], corners[i + 1]);
  }
  return length;
}

TEST(NavMeshTest, FlatGroundPointsSitOnTheGroundNotOnRecastsRaisedSurface) {
  auto mesh = FlatGround();
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->polygonCount(), 0);
  EXPECT_GT(mesh->surfaceOffset(), 0.0f);  // Recast's surface is raised; the mesh hides it
  // All three points lie well inside the 30 m square, so x and z must come back unchanged; only
  // the height is pulled to the ground, from above or below.
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(5, 0.5f, -7), glm::vec3(-12, -1, 12)}) {
    std::optional<glm::vec3> nearest = mesh->NearestPoint(p);
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(nearest->x, p.x, 1e-3);
    EXPECT_NEAR(nearest->z, p.z, 1e-3);
    EXPECT_NEAR(nearest->y, 0.0f, 0.05f);
  }
}

TEST(NavMeshTest, EdgesKeepTheAgentRadiusClear) {
  auto mesh = FlatGround(30.0f);
  std::optional<glm::vec3> nearest = mesh->NearestPoint({14.9f, 0, 0});
  // The query point is 10 cm inside the ground's edge at x = 15. The answer must be pulled in by
  // at least the agent radius, and rounding to cells may cost up to two cells more.
  ASSERT_TRUE(nearest);
  float radius = mesh->settings().agentRadius;
  EXPECT_LE(nearest->x, 15.0f - radius + 1e-3f);
  EXPECT_GE(nearest->x, 15.0f - radius - 2.0f * mesh->settings().cellSize);
}

TEST(NavMeshTest, PointsFarFromTheMeshHaveNoNearestPoint) {
  auto mesh = FlatGround(30.0f);
  EXPECT_FALSE(mesh->NearestPoint({40, 0, 0}));
  EXPECT_FALSE(mesh->NearestPoint({0, 10, 0}));
  // With a reach of 30 m along x the search gets back to x = 10, which is inside the ground that
  // ends at 15.
  EXPECT_TRUE(mesh->NearestPoint({40, 0, 0}, {30, 2, 2}));
  EXPECT_TRUE(mesh->FindPath({0, 0, 0}, {40, 0, 0}).corners.empty());
}

TEST(NavMeshTest, OpenGroundPathIsOneStraightLine) {
  auto mesh = FlatGround();
  auto path = mesh->FindPath({-10, 0, -10}, {10, 0, 10});
  ASSERT_EQ(path.corners.size(), 2u);
  EXPECT_TRUE(path.complete);
  // 20 m along x and 20 m along z make a diagonal of sqrt(400 + 400), about 28.28 m.
  EXPECT_NEAR(PathLength(path.corners), std::sqrt(800.0f), 0.05f);
}

// One obstacle shape for ObstacleTest. The predicate must describe the same shape that add builds,
// without the agent radius, and it ignores height.
struct ObstacleCase {
  const char* name;
  std::function<void(NavMeshBuilder&)> add;
  std::function<bool(glm::vec3)> inside;  // the footprint
};

class ObstacleTest : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(ObstacleTest, PathsGoRoundTheFootprintAndTheMeshHasNoIslandOnIt) {
  NavMeshBuilder builder;
  builder.AddGroundRectangle({0, 0, 0}, {30, 30});
  GetParam().add(builder);
  auto mesh = builder.Build();
  ASSERT_TRUE(mesh);
  // All three lines pass over or close by the origin, where each obstacle stands; the slanted one
  // crosses x = 0 at z of about -0.13.
  for (auto [from, to] : {std::pair{glm::vec3(-10, 0, 0), glm::vec3(10, 0, 0)},
                          std::pair{glm::vec3(0, 0, -10), glm::vec3(0, 0, 10)},
                          std::pair{glm::vec3(-8, 0, -6), glm::vec3(7, 0, 5)}}) {
    auto path = mesh->FindPath(from, to);
    // A straight path has two corners, so a third one proves a detour.
    ASSERT_GE(path.corners.size(), 3u) << "the straight line crosses the obstacle";
    EXPECT_TRUE(path.complete);
    EXPECT_FALSE(PolylineEnters(path.corners, GetParam().inside));
    EXPECT_NEAR(path.corners.back().x, to.x, 1e-3);
    EXPECT_NEAR(path.corners.back().z, to.z, 1e-3);
  }
  std::optional<glm::vec3> centre = mesh->NearestPoint({0, 0, 0});
  ASSERT_TRUE(centre);
  EXPECT_FALSE(GetParam().inside(*centre));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ObstacleTest,
    ::testing::Values(
        ObstacleCase{"Box",
                     [](NavMeshBuilder& b) {
                       b.AddBoxObstacle({0, 1, 0}, {2, 1, 4});
                     },
                     [](glm::vec3 p) { return std::abs(p.x) < 2 && std::abs(p.z) < 4; }},
        ObstacleCase{"TallBox",
                     [](NavMeshBuilder& b) {
                       // This box reaches from 0 to 20 m, so there is plenty of headroom between
                       // the ground and its top. The ground inside must still not count as
                       // walkable.
                       b.AddBoxObstacle({0, 10, 0}, {2, 10, 4});
                     },
                     [](glm::vec3 p) { return std::abs(p.x) < 2 && std::abs(p.z) < 4; }},
        ObstacleCase{"TurnedBox",
                     [](NavMeshBuilder& b) {
                       b.AddBoxObstacle({0, 1, 0}, {1, 1, 5}, 45.0f);
                     },
                     [](glm::vec3 p) {
                       // Local axes of a box turned 45° about y.
                       float s = std::sqrt(0.5f);
                       // The long side runs along the diagonal x = z: (3, 0, 3) gives lx = 0 and
                       // lz = 4.24, inside, while (3, 0, -3) gives lx = 4.24, outside.
                       float lx = p.x * s - p.z * s;
                       float lz = p.x * s + p.z * s;
                       return std::abs(lx) < 1 && std::abs(lz) < 5;
                     }},
        ObstacleCase{"Cylinder",
                     [](NavMeshBuilder& b) {
                       b.AddCylinderObstacle({0, 0, 0}, 3.0f, 0.5f);
                     },
                     [](glm::vec3 p) { return p.x * p.x + p.z * p.z < 9.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshTest, GroundUnderALowObstacleIsGoneButUnderAHighOneIsWalkable) {
  NavMeshBuilder builder;
  builder.AddGroundRectangle({0, 0, 0}, {30, 30});
  builder.AddBoxObstacle({-6, 1.5f, 0}, {2, 0.5f, 2});  // 1 m above the ground: no headroom
  builder.AddBoxObstacle({6, 3.5f, 0}, {2, 0.5f, 2});   // 3 m above: figures walk under it
  auto mesh = builder.Build();
  ASSERT_TRUE(mesh);
  std::optional<glm::vec3> low = mesh->NearestPoint({-6, 0, 0});
  std::optional<glm::vec3> high = mesh->NearestPoint({6, 0, 0});
  ASSERT_TRUE(low && high);
  // The box reaches 2 m to each side of its centre, so a point on the ground closer than that
  // would still be under it.
  EXPECT_GT(glm::distance(*low, glm::vec3(-6, 0, 0)), 2.0f);
  EXPECT_LT(glm::distance(*high, glm::vec3(6, 0, 0)), 0.05f);
}

TEST(NavMeshTest, AWallAcrossTheGroundLeavesOnlyAPartialPath) {
  NavMeshBuilder builder;
  builder.AddGroundRectangle({0, 0, 0}, {30, 30});
  // The half length of 20 m overshoots the ground's 15 m on both sides, which leaves no gap at the
  // ends to walk round.
  builder.AddBoxObstacle({0, 1, 0}, {20, 1, 0.5f});
  auto mesh = builder.Build();
  auto path = mesh->FindPath({0, 0, -8}, {0, 0, 8});
  ASSERT_FALSE(path.corners.empty());
  EXPECT_FALSE(path.complete);
  EXPECT_LT(path.corners.back().z, -0.5f);  // stops on its own side of the wall
}

TEST(NavMeshTest, RaycastStopsAtTheObstaclesEdge) {
  auto mesh = GroundWithBox();
  auto blocked = mesh->Raycast({-10, 0, 0}, {10, 0, 0});
  EXPECT_TRUE(blocked.hit);
  // The box's face is at x = -2, but the walkable area ends before it because of the agent radius,
  // so the hit lies between -3 and -2.
  EXPECT_LT(blocked.position.x, -2.0f);
  EXPECT_GT(blocked.position.x, -3.0f);
  EXPECT_NEAR(blocked.position.y, 0.0f, 0.05f);
  EXPECT_NEAR(blocked.distance, blocked.position.x + 10.0f, 0.05f);
  EXPECT_LT(blocked.normal.x, -0.9f);

  // At z = 8 the ray passes 4 m clear of the box, and an unblocked ray reports its end point as
  // the position.
  auto open = mesh->Raycast({-10, 0, 8}, {10, 0, 8});
  EXPECT_FALSE(open.hit);
  EXPECT_NEAR(open.position.x, 10.0f, 1e-3);
}

TEST(NavMeshTest, SlopedGroundIsFollowedAndTooSteepGroundIsNot) {
  NavMeshBuilder builder;
  // A 20 m ramp rising 5 m (14°) and a wall-like 80° slope beside it.
  const glm::vec3 ramp[] = {{0, 0, 0}, {20, 5, 0}, {20, 5, 10}, {0, 0, 10}};
  const glm::vec3 steep[] = {{0, 0, 12}, {2, 11, 12}, {2, 11, 22}, {0, 0, 22}};
  // This winding gives both quads normals with a positive y, so steepness alone decides between
  // them.
  const uint32_t quad[] = {0, 2, 1, 0, 3, 2};
  builder.AddGround(ramp, quad);
  builder.AddGround(steep, quad);
  auto mesh = builder.Build();
  ASSERT_TRUE(mesh);
  std::optional<glm::vec3> onRamp = mesh->NearestPoint({10, 2.5f, 5});
  ASSERT_TRUE(onRamp);
  EXPECT_NEAR(onRamp->y, 2.5f, 0.15f);
  // The point lies in the middle of the steep slope. The small search box spans z from 16.5 to
  // 17.5, so the ramp, which ends at z = 10, cannot answer instead.
  EXPECT_FALSE(mesh->NearestPoint({1, 5.5f, 17}, {0.5f, 1, 0.5f}));
}

TEST(NavMeshTest, DownwardFacingGroundIsTurnedUp) {
  NavMeshBuilder builder;
  const glm::vec3 corners[] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  const uint32_t downward[] = {0, 1, 2, 0, 2, 3};
  builder.AddGround(corners, downward);
  auto mesh = builder.Build();
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(mesh->NearestPoint({0, 0, 0}));
}

TEST(NavMeshTest, UnusableInputBuildsNothingAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<NavMeshBuilder()> make;
  };
  const Case cases[] = {
      {"no ground", [] { return NavMeshBuilder(); }},
      {"zero cell size",
       [] {
         NavMeshBuildSettings settings;
         settings.cellSize = 0.0f;
         NavMeshBuilder b(settings);
         b.AddGroundRectangle({0, 0, 0}, {10, 10});
         return b;
       }},
      {"not finite",
       [] {
         NavMeshBuilder b;
         b.AddGroundRectangle({std::numeric_limits<float>::quiet_NaN(), 0, 0}, {10, 10});
         return b;
       }},
      {"too large",
       [] {
         NavMeshBuilder b;
         b.AddGroundRectangle({0, 0, 0}, {1e6f, 1e6f});
         return b;
       }},
      {"all covered",
       [] {
         NavMeshBuilder b;
         b.AddGroundRectangle({0, 0, 0}, {10, 10});
         b.AddBoxObstacle({0, 1, 0}, {6, 1, 6});
         return b;
       }},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, opened before the builder is made, so that a warning from an
    // earlier case cannot satisfy this one.
    engine::Log::Capture log;
    EXPECT_EQ(c.make().Build(), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshBuilder]")) << c.name;
  }
}

TEST(NavMeshTest, TrianglesWithIndicesOutOfRangeAreSkipped) {
  engine::Log::Capture log;
  NavMeshBuilder builder;
  const glm::vec3 corners[] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  const uint32_t indices[] = {0, 2, 1, 0, 3, 2, 0, 7, 2};
  builder.AddGround(corners, indices);
  // Index 7 is beyond the four corners, so only the third triangle goes and two triangles, six
  // indices, stay. The warning is checked before Build runs, so it has to come from AddGround.
  EXPECT_EQ(builder.source().triangles.size(), 6u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshBuilder]", "out of range"));
  EXPECT_TRUE(builder.Build());
}

}  // namespace
