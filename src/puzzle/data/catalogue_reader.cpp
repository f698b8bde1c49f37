/*
 * Turns the catalogue's JSON into packs, categories and level texts. Read loads the file and gives
 * Parse a function that fetches level files from the same folder; Parse checks the outer
 * structure, then builds each pack through the small readers above it. Only an unreadable
 * catalogue, a root that is not an object or a missing pack list stops the reading; a bad colour
 * or level entry is replaced or left blank where it stands.
 */
#include "puzzle/data/catalogue_reader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "puzzle/data/lenient_json.h"

namespace Lexigrid {

namespace {

namespace lj = lenient_json;
using Json = nlohmann::json;

// [r, g, b, a] with components 0..1; a missing alpha is opaque, anything else keeps `fallback`.
glm::vec4 Colour(const Json& object, const char* key, glm::vec4 fallback) {
  const Json& array = lj::Array(object, key);
  if (array.size() < 3 || array.size() > 4) {
    return fallback;
  }
  // Starts as all ones, so a three-component colour such as [0.2, 0.6, 0.9] ends with alpha 1.
  glm::vec4 colour{1.0f};
  for (size_t i = 0; i < array.size(); ++i) {
    // One bad component rejects the whole colour, so a half-read mix is never returned.
    if (!array[i].is_number()) {
      return fallback;
    }
    colour[static_cast<int>(i)] = std::clamp(array[i].get<float>(), 0.0f, 1.0f);
  }
  return colour;
}

float Number(const Json& object, const char* key, float fallback) {
  const Json* value = lj::Member(object, key);
  return value != nullptr && value->is_number() ? value->get<float>() : fallback;
}

PackBackground ReadBackground(const Json& object) {
  PackBackground background;
  background.topColor = Colour(object, "topColor", background.topColor);
  background.bottomColor = Colour(object, "bottomColor", background.bottomColor);
  // An empty shape name counts as none given and keeps the default.
  if (const std::string shape = lj::Text(object, "shape"); !shape.empty()) {
    background.shape = shape;
  }
  background.shapeColor = Colour(object, "shapeColor", background.shapeColor);
  // Out-of-range values are pulled in, not refused: 500 shapes become 200, and a size of -1
  // becomes 0.
  background.shapeCount = std::clamp(lj::Int(object, "shapeCount"), 0, 200);
  background.shapeSize = std::clamp(Number(object, "shapeSize", background.shapeSize), 0.0f, 1.0f);
  // A negative seed wraps round, so -1 becomes 4294967295 and is still a usable, repeatable seed.
  background.seed = static_cast<uint32_t>(lj::Int(object, "seed"));
  return background;
}

CategoryInfo ReadCategory(const Json& object, const CatalogueReader::ReadFile& readFile) {
  CategoryInfo category;
  category.displayName = lj::Text(object, "displayName");
  category.coinsAwarded = std::max(lj::Int(object, "coinsAwarded"), 0);
  for (const Json& entry : lj::Array(object, "levelFiles")) {
    // Added before the entry is checked, so a bad one still takes its place: in ["a.json", 7,
    // "c.json"] the last file stays at index 2. Level numbers are later derived from these
    // positions.
    LevelFile& file = category.levelFiles.emplace_back();
    if (entry.is_string() && !entry.get<std::string>().empty()) {
      file.name = entry.get<std::string>();
      // The text is fetched now and kept in the entry, so loading a catalogue reads all its level
      // files at once.
      file.text = readFile(file.name);
    }
  }
  return category;
}

}  // namespace

std::optional<Catalogue> CatalogueReader::Parse(std::string_view catalogueText,
                                                const ReadFile& readFile, std::string& error) {
  // The false turns exceptions off: malformed text gives a discarded value, which is not an object
  // and so fails the check below.
  const Json root = Json::parse(catalogueText, nullptr, false);
  if (!root.is_object()) {
    error = "the catalogue is not a JSON object";
    return std::nullopt;
  }
  const Json* packs = lj::Member(root, "packs");
  if (packs == nullptr || !packs->is_array()) {
    error = "the catalogue has no list of packs";
    return std::nullopt;
  }
  Catalogue catalogue;
  catalogue.wordFile = lj::Text(root, "wordFile");
  catalogue.definitionsFile = lj::Text(root, "definitionsFile");
  for (const Json& object : *packs) {
    // The reference stays valid for the whole round, since the vector grows only here.
    PackInfo& pack = catalogue.packInfos.emplace_back();
    pack.packName = lj::Text(object, "packName");
    pack.color = Colour(object, "color", pack.color);
    if (const Json* background = lj::Member(object, "background")) {
      pack.backgroundStyle = ReadBackground(*background);
    }
    for (const Json& category : lj::Array(object, "categoryInfos")) {
      pack.categoryInfos.push_back(ReadCategory(category, readFile));
    }
  }
  return catalogue;
}

std::optional<Catalogue> CatalogueReader::Read(const std::filesystem::path& catalogueFile,
                                               std::string& error) {
  const auto text = engine::ReadTextFile(catalogueFile);
  if (!text) {
    error = "cannot read " + catalogueFile.string();
    return std::nullopt;
  }
  const std::filesystem::path folder = catalogueFile.parent_path();
  // The function captures locals by reference, which is sound because Parse calls it only while
  // running and does not keep it.
  return Parse(
      *text,
      [&](const std::string& name) -> std::optional<std::string> {
        // Level files live below the catalogue's folder; a name leaving it is not read.
        const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
        // Normalising first resolves inner steps: "levels/../a.json" becomes "a.json" and is read,
        // while "levels/../../a.json" becomes "../a.json" and is refused. An absolute name must be
        // refused as well, because joining it to the folder would discard the folder.
        if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
          return std::nullopt;
        }
        return engine::ReadTextFile(folder / relative);
      },
      error);
}

}  // namespace Lexigrid
