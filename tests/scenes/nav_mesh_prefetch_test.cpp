// The locations' navigation meshes baked ahead of the park: the first park scene takes them,
// and one built after it bakes its own, since a scene's crowd lives on its mesh.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scenes/park_scene_fixture.h"
#include "scenes/world/world_nav_mesh.h"

namespace {

TEST_F(ParkSceneTest, TheFirstParkTakesTheMeshesBakedAheadAndALaterOneBakesItsOwn) {
  scenes::NavMeshPrefetch& ahead = *content->navMeshes;
  const size_t count = content->worlds.size();
  ahead.Start(content->worlds);
  for (size_t n = 0; n < count; ++n) {
    EXPECT_TRUE(ahead.Has(n)) << n;
  }

  LoadPark();
  ASSERT_NE(worlds(), nullptr);
  ASSERT_EQ(worlds()->worlds.size(), count);
  std::vector<std::shared_ptr<engine::nav::NavMesh>> first;
  for (size_t n = 0; n < count; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(ahead.Has(n)) << "taken by the park";
    EXPECT_EQ(ahead.Take(n), std::nullopt);
    const std::shared_ptr<engine::nav::NavMesh>& mesh = worlds()->worlds[n]->navMesh;
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->polygonCount(), scenes::BuildWorldNavMesh(content->worlds[n])->polygonCount())
        << "the same mesh as one baked now";
    first.push_back(mesh);
  }

  ahead.Start(content->worlds);
  EXPECT_FALSE(ahead.Has(0)) << "a second start starts nothing";
  LoadPark();
  ASSERT_NE(worlds(), nullptr);
  for (size_t n = 0; n < count; ++n) {
    ASSERT_NE(worlds()->worlds[n]->navMesh, nullptr) << n;
    EXPECT_NE(worlds()->worlds[n]->navMesh, first[n]) << n << ": a mesh of its own";
  }
}

}  // namespace
