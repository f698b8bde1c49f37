// The locations' navigation meshes baked ahead of the park: by the build, for the shipped
// content; on a first start, side by side from the moment the content is loaded (the first
// park scene takes them, and one built after it bakes its own, since a scene's crowd lives on
// its mesh).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh_cache.h"
#include "scenes/game_content.h"
#include "scenes/park_scene_fixture.h"
#include "scenes/world/world_nav_mesh.h"
#include "support/temp_dir.h"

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

// What the build bakes is what the shipped content needs: a first start builds no mesh.
TEST_F(ParkSceneTest, TheBuildBakedEveryLocationsMeshForTheShippedContent) {
  testing_support::TempDir data;
  for (const scenes::ParkWorldData& world : content->worlds) {
    SCOPED_TRACE(world.locationNumber);
    engine::nav::NavMeshBuilder builder;
    scenes::AddWorldToNavMesh(world, builder);
    const engine::nav::NavMeshCache baked(scenes::BakedNavMeshFolder());
    EXPECT_TRUE(std::filesystem::exists(
        baked.PathOf(engine::nav::NavMeshCache::KeyOf(builder.source(), builder.settings()))));
    const auto mesh =
        engine::nav::NavMeshCache(data.path(), scenes::BakedNavMeshFolder()).Get(builder);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->polygonCount(), builder.Build()->polygonCount());
  }
  EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "nothing built, nothing written";
}

}  // namespace
