/*
 * Finds a mesh for the builder's content by hashing that content into a key and looking for a file
 * of that name, first in the folder baked ahead, if there is one, then in the cache folder. A
 * file's bytes pass through Decode, which checks header, key, length and checksum, and then
 * through Detour, which must accept the tile. If neither folder yields a mesh, the content is
 * baked, written to the cache folder and loaded from the baked bytes. Encode, Decode and the
 * header size share one fixed layout and must change together.
 */
#include "engine/nav/nav_mesh_cache.h"

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "engine/nav/recast_pipeline.h"

namespace engine::nav {
namespace {

constexpr char kTag[] = "[NavMeshCache]";
// Bump when the file layout or the build pipeline changes what a key's mesh would be.
constexpr std::array<char, 8> kMagic = {'S', 'F', 'N', 'A', 'V', '0', '0', '1'};
// Magic, key, checksum, surface offset, tile length.
constexpr size_t kHeaderSize = 8 + 8 + 8 + 4 + 4;
// A park's single tile is a few hundred kilobytes; anything far larger is not ours.
constexpr uint32_t kMaxTileBytes = 64u << 20;

// FNV-1a, 64 bits: stable across runs and machines of the same byte order.
class Fnv {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
  }
  template <class T>
  void Value(const T& value) {
    Bytes(&value, sizeof(value));
  }
  template <class T>
  void Values(const std::vector<T>& values) {
    // The count goes in ahead of the elements, so values moving from the end of one list to the
    // start of the next give a different key.
    Value(values.size());
    Bytes(values.data(), values.size() * sizeof(T));
  }
  uint64_t hash() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

uint64_t Checksum(std::span<const uint8_t> bytes) {
  Fnv fnv;
  fnv.Bytes(bytes.data(), bytes.size());
  return fnv.hash();
}

// Copies the value's raw bytes in the machine's own order, so it suits only plain types without
// pointers or padding. Take reads them back the same way.
template <class T>
void Put(std::vector<uint8_t>& out, const T& value) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(value));
}

// Copies instead of casting the pointer, since a field may lie at an address not aligned for T.
// The caller must have checked that the bytes reach that far.
template <class T>
T Take(const std::vector<uint8_t>& in, size_t offset) {
  T value;
  std::memcpy(&value, in.data() + offset, sizeof(value));
  return value;
}

// The fields land at fixed offsets that Decode reads back: magic at 0, key at 8, checksum at 16,
// surface offset at 24, tile length at 28, and the tile itself from 32.
std::vector<uint8_t> Encode(uint64_t key, const BakedNavMesh& baked) {
  std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
  Put(out, key);
  Put(out, Checksum(baked.tile));
  Put(out, baked.surfaceOffset);
  Put(out, static_cast<uint32_t>(baked.tile.size()));
  out.insert(out.end(), baked.tile.begin(), baked.tile.end());
  return out;
}

// The mesh in `bytes`, or why it is not usable.
std::optional<BakedNavMesh> Decode(const std::vector<uint8_t>& bytes, uint64_t key,
                                   std::string& why) {
  // This comes before any Take, as those read at fixed offsets without a bounds check of their
  // own.
  if (bytes.size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    why = "not a cached navigation mesh";
    return std::nullopt;
  }
  const auto length = Take<uint32_t>(bytes, 28);
  if (Take<uint64_t>(bytes, 8) != key) {
    why = "made for other content";
  } else if (length > kMaxTileBytes || bytes.size() != kHeaderSize + length) {
    why = fmt::format("{} bytes where the header says {}", bytes.size() - kHeaderSize, length);
  } else {
    BakedNavMesh baked;
    baked.tile.assign(bytes.begin() + kHeaderSize, bytes.end());
    baked.surfaceOffset = Take<float>(bytes, 24);
    if (Checksum(baked.tile) == Take<uint64_t>(bytes, 16)) {
      return baked;
    }
    why = "its checksum does not match";
  }
  return std::nullopt;
}

}  // namespace

uint64_t NavMeshCache::KeyOf(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  Fnv fnv;
  fnv.Bytes(kMagic.data(), kMagic.size());
  // The search extents and the crowd's size are left out because the tile does not depend on them;
  // they are handed over afresh at each load. A new setting that shapes the tile must be added
  // here, or old files would be taken for it.
  const float values[] = {settings.agentRadius,
                          settings.agentHeight,
                          settings.agentMaxClimb,
                          settings.agentMaxSlope,
                          settings.cellSize,
                          settings.cellHeight,
                          settings.minRegionArea,
                          settings.mergeRegionArea,
                          settings.maxEdgeLength,
                          settings.maxSimplificationError,
                          settings.detailSampleDistance,
                          settings.detailSampleMaxError};
  fnv.Bytes(values, sizeof(values));
  fnv.Values(source.vertices);
  fnv.Values(source.triangles);
  fnv.Value(source.boxes.size());
  // Boxes are hashed field by field because each holds a vector, whose own bytes contain an
  // address that differs between runs. Cylinders are five plain floats and can be hashed whole.
  for (const BoxObstacle& box : source.boxes) {
    fnv.Values(box.corners);
    fnv.Value(box.bottom);
    fnv.Value(box.top);
  }
  fnv.Values(source.cylinders);
  return fnv.hash();
}

std::filesystem::path NavMeshCache::PathOf(uint64_t key) const {
  // Padding to sixteen hex digits gives every name the same length: key 255 becomes
  // 00000000000000ff.navmesh.
  return folder_ / fmt::format("{:016x}.navmesh", key);
}

std::shared_ptr<NavMesh> NavMeshCache::Read(const std::filesystem::path& path, uint64_t key,
                                            const NavMeshBuildSettings& settings,
                                            std::string& why) {
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
  // `why` stays untouched here, and Get takes an empty reason as nothing worth logging.
  if (!bytes) {
    return nullptr;
  }
  if (std::optional<BakedNavMesh> baked = Decode(*bytes, key, why)) {
    if (std::shared_ptr<NavMesh> mesh = LoadBakedNavMesh(*baked, settings)) {
      return mesh;
    }
    why = "Detour does not take its tile";
  }
  return nullptr;
}

std::shared_ptr<NavMesh> NavMeshCache::Get(const NavMeshBuilder& builder) const {
  const uint64_t key = KeyOf(builder.source(), builder.settings());
  const std::filesystem::path path = PathOf(key);
  std::string why;
  if (!baked_.empty()) {
    const std::filesystem::path bakedPath = baked_ / path.filename();
    if (std::shared_ptr<NavMesh> mesh = Read(bakedPath, key, builder.settings(), why)) {
      return mesh;
    }
    if (!why.empty()) {
      Log::Warning(kTag, "not using {}: {}", bakedPath.string(), why);
      // Cleared so that a bad baked file's reason is not logged again for a cache file that is
      // simply absent.
      why.clear();
    }
  }
  if (std::shared_ptr<NavMesh> mesh = Read(path, key, builder.settings(), why)) {
    return mesh;
  }
  if (!why.empty()) {
    Log::Warning(kTag, "rebuilding {}: {}", path.string(), why);
  }
  std::optional<BakedNavMesh> baked = BakeNavMesh(builder.source(), builder.settings());
  if (!baked) {
    return nullptr;
  }
  // A failed write costs only a new bake at the next start, so the mesh is still returned.
  if (FileWriteResult written = WriteFileAtomically(path, Encode(key, *baked)); !written) {
    Log::Warning(kTag, "cannot keep {}: {}", path.string(), written.error);
  }
  return LoadBakedNavMesh(*baked, builder.settings());
}

}  // namespace engine::nav
