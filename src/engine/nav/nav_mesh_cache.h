#pragma once
// Navigation meshes kept between runs: a mesh is built once for the content that shapes it
// and read back from a cache folder on later starts, which is what makes a start quick (the
// build is most of the park's start-up). A cached file is named after a 64-bit key of
// everything the build reads (the ground, the obstacles, the build settings and this file's
// format), so changed content finds no file and builds anew. A file that is damaged (wrong
// magic, key, length or checksum) is logged, rebuilt and replaced; a file that cannot be
// written is logged and the built mesh used anyway.
//
//   std::shared_ptr<NavMesh> mesh = NavMeshCache(dataFolder / "cache/navmesh").Get(builder);
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"

namespace engine::nav {

class NavMeshCache {
 public:
  explicit NavMeshCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The builder's mesh, read from the cache when it holds one for the same content. Null
  // when nothing walkable can be built (logged).
  std::shared_ptr<NavMesh> Get(const NavMeshBuilder& builder) const;

  static uint64_t KeyOf(const NavMeshSource& source, const NavMeshBuildSettings& settings);
  std::filesystem::path PathOf(uint64_t key) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine::nav
