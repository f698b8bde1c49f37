#pragma once
// Navigation meshes kept between runs: a mesh is built once for the content that shapes it
// and read back from a cache folder on later starts, which is what makes a start quick (the
// build is most of the park's start-up). A cached file is named after a 64-bit key of
// everything the build reads (the ground, the obstacles, the build settings and this file's
// format), so changed content finds no file and builds anew. A file that is damaged (wrong
// magic, key, length or checksum) is logged, rebuilt and replaced; a file that cannot be
// written is logged and the built mesh used anyway.
//
// A second, read-only folder may hold meshes baked ahead, with the game, in the same files:
// one for the content is taken from there first, so even a first start builds nothing.
//
//   std::shared_ptr<NavMesh> mesh =
//       NavMeshCache(dataFolder / "cache/navmesh", bakedFolder).Get(builder);
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"

namespace engine::nav {

class NavMeshCache {
 public:
  explicit NavMeshCache(std::filesystem::path folder, std::filesystem::path baked = {})
      : folder_(std::move(folder)), baked_(std::move(baked)) {}

  // The builder's mesh, read from the cache when it holds one for the same content. Null
  // when nothing walkable can be built (logged).
  std::shared_ptr<NavMesh> Get(const NavMeshBuilder& builder) const;

  static uint64_t KeyOf(const NavMeshSource& source, const NavMeshBuildSettings& settings);
  std::filesystem::path PathOf(uint64_t key) const;

 private:
  // The mesh in the file at `path`, or null with why not (nothing said when there is no file).
  static std::shared_ptr<NavMesh> Read(const std::filesystem::path& path, uint64_t key,
                                       const NavMeshBuildSettings& settings, std::string& why);

  std::filesystem::path folder_;
  std::filesystem::path baked_;
};

}  // namespace engine::nav
