// The navigation mesh cache: built once per content, read back identically, rebuilt when the
// content changes or the file is damaged.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_cache.h"
#include "nav_test_meshes.h"
#include "support/temp_dir.h"

namespace {

using engine::LogLevel;
using engine::nav::NavMesh;
using engine::nav::NavMeshBuilder;
using engine::nav::NavMeshCache;

// Describes the ground and the box without building a mesh, so each test decides whether the cache
// or Build does that. Moving boxX changes the content and nothing else.
NavMeshBuilder GroundWithBox(float boxX = 0.0f) {
  NavMeshBuilder builder;
  builder.AddGroundRectangle({0, 0, 0}, {30, 30});
  builder.AddBoxObstacle({boxX, 1.0f, 0.0f}, nav_testing::kBoxHalf);
  return builder;
}

// Two meshes answer every question the same way.
void ExpectSameMesh(const NavMesh& a, const NavMesh& b) {
  EXPECT_EQ(a.polygonCount(), b.polygonCount());
  EXPECT_EQ(a.surfaceOffset(), b.surfaceOffset());
  const glm::vec3 from{-10, 0, -10};
  const glm::vec3 to{10, 0, 10};
  // Corners and hit positions are compared exactly, because a mesh read back must be the one that
  // was built. The diagonal from (-10, -10) to (10, 10) crosses the origin, where the box stands
  // by default.
  EXPECT_EQ(a.FindPath(from, to).corners, b.FindPath(from, to).corners);
  EXPECT_EQ(a.Raycast(from, {10, 0, 0}).position, b.Raycast(from, {10, 0, 0}).position);
}

class NavMeshCacheTest : public testing::Test {
 protected:
  // Declared before the cache, whose path is made from it: members are initialised in this order
  // and destroyed in reverse, so the folder outlives the cache.
  testing_support::TempDir folder;
  NavMeshCache cache{folder.path() / "navmesh"};
  // Works out the path from source and settings as the cache does, so a test can look at the very
  // file that Get reads or writes.
  std::filesystem::path FileOf(const NavMeshBuilder& builder) const {
    return cache.PathOf(NavMeshCache::KeyOf(builder.source(), builder.settings()));
  }
};

TEST_F(NavMeshCacheTest, ASecondStartReadsTheMeshTheFirstBuilt) {
  const NavMeshBuilder builder = GroundWithBox();
  auto built = cache.Get(builder);
  ASSERT_NE(built, nullptr);
  ASSERT_TRUE(std::filesystem::exists(FileOf(builder)));
  // An unchanged write time is the sign that the second Get read the file, since a rebuild would
  // write it again.
  const auto written = std::filesystem::last_write_time(FileOf(builder));

  engine::Log::Capture log;
  auto read = cache.Get(builder);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::filesystem::last_write_time(FileOf(builder)), written);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "[NavMeshCache]", ""));
  ExpectSameMesh(*read, *built);
  // Also compared with a fresh build, as the built and the read mesh could otherwise agree on the
  // same mistake.
  ExpectSameMesh(*read, *builder.Build());
}

TEST_F(NavMeshCacheTest, OtherContentGetsAMeshOfItsOwn) {
  const NavMeshBuilder first = GroundWithBox(0.0f);
  const NavMeshBuilder moved = GroundWithBox(5.0f);
  // Same ground and same box as the first; only the agent radius differs, so this checks that the
  // settings are part of the key.
  NavMeshBuilder wider(engine::nav::NavMeshBuildSettings{.agentRadius = 0.8f});
  wider.AddGroundRectangle({0, 0, 0}, {30, 30});
  wider.AddBoxObstacle({0.0f, 1.0f, 0.0f}, nav_testing::kBoxHalf);
  EXPECT_NE(FileOf(first), FileOf(moved));
  EXPECT_NE(FileOf(first), FileOf(wider));
  // Both meshes go through one folder, so if their keys clashed, one builder would be given the
  // other's mesh.
  ExpectSameMesh(*cache.Get(moved), *moved.Build());
  ExpectSameMesh(*cache.Get(wider), *wider.Build());
}

// apply edits the bytes of the whole file in place and may change their number.
struct Damage {
  const char* what;
  std::function<void(std::vector<char>&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.what;
}

class DamagedCacheTest : public NavMeshCacheTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedCacheTest, IsLoggedRebuiltAndReplaced) {
  const NavMeshBuilder builder = GroundWithBox();
  // This first Get writes the intact file that is then damaged.
  ASSERT_NE(cache.Get(builder), nullptr);
  const std::filesystem::path file = FileOf(builder);
  std::vector<char> bytes(std::filesystem::file_size(file));
  std::ifstream(file, std::ios::binary)
      .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const std::vector<char> good = bytes;
  GetParam().apply(bytes);
  // The temporary stream closes at the end of the statement, so the damaged bytes are written out
  // before the cache opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  engine::Log::Capture log;
  auto mesh = cache.Get(builder);
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshCache]", "rebuilding"));
  ExpectSameMesh(*mesh, *builder.Build());
  std::vector<char> rewritten(std::filesystem::file_size(file));
  std::ifstream(file, std::ios::binary)
      .read(rewritten.data(), static_cast<std::streamsize>(rewritten.size()));
  // The replacement matches the first file byte for byte, so building and writing must give the
  // same result every time.
  EXPECT_EQ(rewritten, good);
}

// The first three cases change the length of the file. The other four alter a single byte and
// leave the size as it was, so they are found only by looking at the contents.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedCacheTest,
    testing::Values(Damage{"Empty", [](std::vector<char>& b) { b.clear(); }},
                    Damage{"Truncated", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
                    Damage{"LongerThanItsHeaderSays", [](std::vector<char>& b) { b.push_back(0); }},
                    Damage{"ByteFlippedInTheTile",
                           [](std::vector<char>& b) { b[b.size() - 7] ^= 0x5a; }},
                    Damage{"OtherMagic", [](std::vector<char>& b) { b[0] = 'X'; }},
                    Damage{"OtherKey", [](std::vector<char>& b) { b[9] ^= 1; }},
                    Damage{"HugeLength", [](std::vector<char>& b) { b[31] = '\x7f'; }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

TEST_F(NavMeshCacheTest, AMeshBakedAheadIsTakenAndNothingIsWritten) {
  const NavMeshBuilder builder = GroundWithBox();
  const std::filesystem::path baked = folder.path() / "baked";
  // Baking ahead is an ordinary Get into a folder of its own.
  ASSERT_NE(NavMeshCache(baked).Get(builder), nullptr);
  NavMeshCache withBaked(folder.path() / "data", baked);

  engine::Log::Capture log;
  auto mesh = withBaked.Get(builder);
  ASSERT_NE(mesh, nullptr);
  ExpectSameMesh(*mesh, *builder.Build());
  // With a baked mesh at hand the data folder is not even created.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "[NavMeshCache]", ""));
}

// Baked ahead for other content, or damaged: the data folder's cache works as without it.
TEST_F(NavMeshCacheTest, AMeshBakedAheadThatDoesNotServeFallsBackToTheDataFolder) {
  struct Case {
    const char* what;
    bool damaged;
  };
  for (const Case& c : {Case{"other content", false}, Case{"damaged", true}}) {
    SCOPED_TRACE(c.what);
    // Each case has folders of its own, so a mesh kept by the first cannot serve the second.
    const std::filesystem::path baked = folder.path() / c.what / "baked";
    const std::filesystem::path data = folder.path() / c.what / "data";
    // For other content the box stands at x = 5, so the baked file lies under a different key. For
    // the damaged case the key matches and the file is overwritten below.
    NavMeshCache(baked).Get(GroundWithBox(c.damaged ? 0.0f : 5.0f));
    const NavMeshBuilder builder = GroundWithBox(0.0f);
    if (c.damaged) {
      std::ofstream(
          NavMeshCache(baked).PathOf(NavMeshCache::KeyOf(builder.source(), builder.settings())),
          std::ios::binary | std::ios::trunc)
          << "not a mesh";
    }
    engine::Log::Capture log;
    auto mesh = NavMeshCache(data, baked).Get(builder);
    ASSERT_NE(mesh, nullptr);
    ExpectSameMesh(*mesh, *builder.Build());
    EXPECT_TRUE(std::filesystem::exists(
        NavMeshCache(data).PathOf(NavMeshCache::KeyOf(builder.source(), builder.settings()))));
    // Only the damaged file is worth a warning. One baked for other content is simply not there
    // under the key asked for.
    EXPECT_EQ(log.Contains(LogLevel::Warning, "[NavMeshCache]", "not using"), c.damaged);
  }
}

TEST_F(NavMeshCacheTest, AFolderThatCannotBeWrittenStillGivesTheMesh) {
  // A plain file takes the place of the parent folder, so "blocked/navmesh" cannot be created,
  // whatever rights the test runs with.
  std::ofstream(folder.path() / "blocked") << "a file where the folder should be";
  NavMeshCache blocked(folder.path() / "blocked" / "navmesh");
  engine::Log::Capture log;
  auto mesh = blocked.Get(GroundWithBox());
  ASSERT_NE(mesh, nullptr);
  // Failing to store the mesh costs only a warning; the caller still gets the one just built.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshCache]", "cannot keep"));
}

}  // namespace
