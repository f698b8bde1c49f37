/*
 * Reads one world file per location in the settings, parses it and checks it against those
 * settings. Errors travel as text, where an empty string means success, and the first one found
 * ends the load. The checks compare authored places with what the settings can ask for, so a
 * mismatch is reported with its file at load time.
 */
#include "scenes/world/park_world_loader.h"

#include <optional>
#include <string>

#include "engine/core/atomic_file.h"
#include "scenes/world/park_world_parser.h"
#include "scenes/world/prop_builder.h"

namespace scenes {
namespace {

// Each location's scene has this many slide packs, one per slidePackLevel.
constexpr size_t kSlidePacks = 3;
// Also the number of customersPerSlide entries checked in each settings row.
constexpr size_t kSlidesPerPack = 3;

std::string CheckSlides(const ParkWorldData& world, const LocationSettings& settings,
                        const std::string& file) {
  // Checked before the settings rows below use their slidePackLevel as an index into the packs.
  if (world.slidePacks.size() != kSlidePacks) {
    return file + ": \"slidePacks\" must hold " + std::to_string(kSlidePacks) + " packs";
  }
  for (size_t p = 0; p < world.slidePacks.size(); ++p) {
    const SlidePackData& pack = world.slidePacks[p];
    const std::string where = file + ": slidePacks[" + std::to_string(p) + "]";
    if (pack.slides.size() > kSlidesPerPack) {
      return where + " has more than " + std::to_string(kSlidesPerPack) + " slides";
    }
    for (size_t k = 0; k < pack.slides.size(); ++k) {
      const SlideData& slide = pack.slides[k];
      // A climb and a trough each need two points to have a direction, while a swim can be a
      // single point.
      if (slide.entrance.size() < 2 || slide.slide.size() < 2 || slide.swim.empty()) {
        return where + ".slides[" + std::to_string(k) +
               "] needs at least 2 entrance points, 2 slide points and 1 swim point";
      }
    }
  }
  for (const SlidesParameters& row : settings.slidesLevels) {
    const SlidePackData& pack = world.slidePacks[static_cast<size_t>(row.slidePackLevel)];
    for (size_t k = 0; k < kSlidesPerPack; ++k) {
      // Only slides that receive customers must exist: a pack with 2 slides passes while
      // customersPerSlide[2] is 0 and fails once it is above 0.
      if (row.customersPerSlide[k] > 0 && k >= pack.slides.size()) {
        return file + ": slides level " + std::to_string(row.level) + " uses slide " +
               std::to_string(k) + " of slide pack " + std::to_string(row.slidePackLevel) +
               ", which has only " + std::to_string(pack.slides.size()) + " slides";
      }
    }
  }
  return {};
}

std::string CheckOrnaments(const ParkWorldData& world, const LocationSettings& settings,
                           const std::string& file) {
  for (const Ornament& ornament : settings.ornaments) {
    const auto found = world.ornaments.find(ornament.ornamentName);
    // The first level needs no object, so 4 levels need 3 places. An ornament missing from the
    // world counts as 0 places, which is enough if it has at most one level. Extra places are
    // accepted.
    const size_t needed = ornament.levels.empty() ? 0 : ornament.levels.size() - 1;
    const size_t placed = found == world.ornaments.end() ? 0 : found->second.places.size();
    if (placed < needed) {
      return file + ": ornament \"" + ornament.ornamentName + "\" has " + std::to_string(placed) +
             " places but can be bought up to level " + std::to_string(needed);
    }
  }
  // The opposite direction: each ornament placed in the world must be one the settings know, which
  // catches misspelled names that the first loop cannot see.
  for (const auto& [name, places] : world.ornaments) {
    bool known = false;
    for (const Ornament& ornament : settings.ornaments) {
      known = known || ornament.ornamentName == name;
    }
    if (!known) {
      return file + ": ornament \"" + name + "\" is not an ornament of this location";
    }
    if (!IsPropKind(places.kind)) {
      return file + ": ornaments." + name + ": unknown kind \"" + places.kind + "\"";
    }
  }
  return {};
}

}  // namespace

// Returns the first problem as a message starting with the file name, or an empty string. The
// location number comes first, since the later checks against the settings mean little for the
// wrong location.
std::string CheckParkWorld(const ParkWorldData& world, const LocationSettings& settings,
                           const std::string& file) {
  if (world.locationNumber != settings.locationNumber) {
    return file + ": \"locationNumber\" must be " + std::to_string(settings.locationNumber);
  }
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too. The
  // limits themselves, 1 and 120, are also refused.
  if (!(world.camera.fieldOfView > 1.0f && world.camera.fieldOfView < 120.0f)) {
    return file + ": camera.fieldOfView must lie between 1 and 120 degrees";
  }
  if (world.ground.areas.empty() || world.pool.circles.empty()) {
    return file + ": the ground needs at least one area and the pool at least one circle";
  }
  for (const CircleData& circle : world.pool.circles) {
    if (!(circle.radius > 0.0f)) {
      return file + ": pool circles need a radius above 0";
    }
  }
  if (world.figures.templates < 1) {
    return file + ": figures.templates must be at least 1";
  }
  for (const PropData& prop : world.decor) {
    if (!IsPropKind(prop.kind)) {
      return file + ": decor: unknown kind \"" + prop.kind + "\"";
    }
  }
  std::string error = CheckSlides(world, settings, file);
  return error.empty() ? CheckOrnaments(world, settings, file) : error;
}

// Worlds are appended in the order of the location settings. On failure the result carries the
// error and may still hold the worlds loaded before it, so callers must look at the error first.
ParkWorldsResult LoadParkWorlds(const std::filesystem::path& folder, const ParkSettings& park) {
  ParkWorldsResult result;
  for (const LocationSettings& settings : park.locationSettings) {
    const std::string file = "scene/location_" + std::to_string(settings.locationNumber) + ".json";
    std::optional<std::string> text = engine::ReadTextFile(folder / file);
    if (!text) {
      result.error = file + ": cannot be read from " + folder.string();
      return result;
    }
    ParkWorldResult parsed = ParseParkWorld(*text, file);
    // A world that failed to parse is not checked, which keeps the parser's message as the one
    // reported.
    if (parsed.error.empty()) {
      parsed.error = CheckParkWorld(parsed.world, settings, file);
    }
    if (!parsed.error.empty()) {
      result.error = parsed.error;
      return result;
    }
    result.worlds.push_back(std::move(parsed.world));
  }
  return result;
}

}  // namespace scenes
