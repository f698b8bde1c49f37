// Kept nearest-polygon answers: found only for exactly the point and box they were kept for,
// failures kept as well, and a full cache starts over instead of growing; through the mesh,
// a kept answer is what the query itself gives.
#include "engine/nav/nearest_poly_cache.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/nav/nav_mesh.h"
#include "nav_test_meshes.h"

namespace {

using engine::nav::NearestPolyCache;

const glm::vec3 kBox{2.0f, 4.0f, 2.0f};

TEST(NearestPolyCacheTest, FindsOnlyExactlyWhatWasKept) {
  NearestPolyCache cache;
  cache.Keep({1.0f, 0.0f, 2.0f}, kBox, {7, {1.0f, 0.2f, 2.0f}});
  cache.Keep({5.0f, 0.0f, 5.0f}, kBox, {0, {}});  // nothing there: kept too
  const NearestPolyCache::Answer* kept = cache.Find({1.0f, 0.0f, 2.0f}, kBox);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->ref, 7u);
  EXPECT_EQ(kept->nearest, glm::vec3(1.0f, 0.2f, 2.0f));
  ASSERT_NE(cache.Find({5.0f, 0.0f, 5.0f}, kBox), nullptr);
  EXPECT_EQ(cache.Find({5.0f, 0.0f, 5.0f}, kBox)->ref, 0u);
  EXPECT_EQ(cache.Find({1.0f, 0.0f, 2.0001f}, kBox), nullptr);
  EXPECT_EQ(cache.Find({1.0f, -0.0f, 2.0f}, kBox), nullptr);
  EXPECT_EQ(cache.Find({1.0f, 0.0f, 2.0f}, kBox * 2.0f), nullptr);
}

TEST(NearestPolyCacheTest, AFullCacheStartsOver) {
  NearestPolyCache cache;
  for (size_t i = 0; i < NearestPolyCache::kCapacity; ++i) {
    cache.Keep({static_cast<float>(i), 0.0f, 0.0f}, kBox, {1, {}});
  }
  EXPECT_EQ(cache.size(), NearestPolyCache::kCapacity);
  cache.Keep({-1.0f, 0.0f, 0.0f}, kBox, {2, {}});
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.Find({0.0f, 0.0f, 0.0f}, kBox), nullptr);
  ASSERT_NE(cache.Find({-1.0f, 0.0f, 0.0f}, kBox), nullptr);
}

TEST(NearestPolyCacheTest, TheMeshAnswersTheSameTheSecondTime) {
  auto mesh = nav_testing::GroundWithBox();
  for (glm::vec3 point : {glm::vec3(-10, 0, 1), glm::vec3(0, 0, 0), glm::vec3(40, 0, 40)}) {
    std::optional<glm::vec3> first = mesh->NearestPoint(point);
    std::optional<glm::vec3> again = mesh->NearestPoint(point);
    ASSERT_EQ(first.has_value(), again.has_value());
    if (first) {
      EXPECT_EQ(*first, *again);
    }
  }
  EXPECT_FALSE(mesh->NearestPoint({40, 0, 40}));  // far off the ground, however often asked
}

}  // namespace
