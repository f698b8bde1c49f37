/*
 * Parsing is a single walk from text to a filled ParkWorldData: the text becomes a JSON document,
 * a reader is opened on its root, and ReadWorld goes through it section by section, handing nested
 * objects to the small Read functions through lambdas. These write straight into the struct they
 * are given. Problems end up in the one error string of the result, so a caller has to look at
 * error before using world: a failed read can leave the struct partly filled.
 */
#include "scenes/world/park_world_parser.h"

#include <nlohmann/json.hpp>

#include "scenes/world/scene_json_reader.h"

namespace scenes {
namespace {

// The shape is read first because it decides which fields are asked for next: a disc needs a
// radius, while a rect needs a size and may add a rotation.
void ReadPatch(SceneJsonReader& r, PatchData& patch) {
  r.String("shape", patch.shape);
  r.Vec2("center", patch.center);
  if (patch.shape == "disc") {
    r.Float("radius", patch.radius);
  } else if (patch.shape == "rect") {
    r.Vec2("size", patch.size);
    r.OptionalFloat("rotation", patch.rotation);
  } else {
    r.Fail("shape", "must be \"rect\" or \"disc\", not \"" + patch.shape + "\"");
  }
  r.OptionalColor("color", patch.color);
}

void ReadPatches(SceneJsonReader& r, const char* name, std::vector<PatchData>& out) {
  // emplace_back hands out a reference into the vector. It stays valid while the element is read,
  // because the vector does not grow again until the next element; a reference kept longer could
  // dangle.
  r.Objects(name,
            [&](SceneJsonReader& element, size_t) { ReadPatch(element, out.emplace_back()); });
}

void ReadTower(SceneJsonReader& r, TowerData& tower) {
  r.Vec2("center", tower.center);
  r.Float("radius", tower.radius);
  r.Float("height", tower.height);
  r.OptionalColor("color", tower.color);
  r.Color("roofColor", tower.roofColor);
}

void ReadCastle(SceneJsonReader& r, CastleData& castle) {
  r.Vec3("center", castle.center);
  r.Vec3("size", castle.size);
  r.Color("wallColor", castle.wallColor);
  r.Color("trimColor", castle.trimColor);
  r.Color("doorColor", castle.doorColor);
  r.Float("doorWidth", castle.doorWidth);
  r.Float("doorHeight", castle.doorHeight);
  r.OptionalString("title", castle.title);
  r.Objects("towers", [&](SceneJsonReader& element, size_t) {
    ReadTower(element, castle.towers.emplace_back());
  });
}

void ReadPool(SceneJsonReader& r, PoolData& pool) {
  r.Objects("circles", [&](SceneJsonReader& element, size_t) {
    CircleData& circle = pool.circles.emplace_back();
    element.Vec2("center", circle.center);
    element.Float("radius", circle.radius);
  });
  r.Float("rimWidth", pool.rimWidth);
  r.Color("rimColor", pool.rimColor);
  r.Color("shallowColor", pool.shallowColor);
  r.Color("deepColor", pool.deepColor);
}

void ReadSign(SceneJsonReader& r, SignData& sign) {
  r.Vec3("position", sign.position);
  r.String("label", sign.label);
  r.Color("boardColor", sign.boardColor);
  r.Color("textColor", sign.textColor);
  r.OptionalBool("post", sign.post);
}

void ReadSlidePack(SceneJsonReader& r, SlidePackData& pack) {
  r.Color("color", pack.color);
  r.Color("accentColor", pack.accentColor);
  r.OptionalFloat("troughRadius", pack.troughRadius);
  // The pack's tower goes through the same function as the castle's towers, so a field added to
  // ReadTower is asked for in both places.
  r.Object("tower", [&](SceneJsonReader& tower) { ReadTower(tower, pack.tower); });
  r.Objects("slides", [&](SceneJsonReader& element, size_t) {
    SlideData& slide = pack.slides.emplace_back();
    element.Points("entrance", slide.entrance);
    element.Points("slide", slide.slide);
    element.Points("swim", slide.swim);
    element.Vec3("exit", slide.exit);
  });
}

// With withKind false the kind is not read, and the caller has to fill prop.kind itself, as the
// ornaments do.
void ReadProp(SceneJsonReader& r, PropData& prop, bool withKind) {
  if (withKind) {
    r.String("kind", prop.kind);
  }
  r.Vec3("position", prop.position);
  r.OptionalFloat("rotation", prop.rotation);
  r.OptionalFloat("scale", prop.scale);
  r.OptionalColor("color", prop.color);
}

void ReadFigures(SceneJsonReader& r, FigureLooks& looks) {
  r.Int("templates", looks.templates);
  r.Colors("shirts", looks.shirts);
  r.Colors("shorts", looks.shorts);
  r.Colors("skins", looks.skins);
  r.Colors("hair", looks.hair);
}

void ReadWorld(SceneJsonReader& r, ParkWorldData& w) {
  r.Int("locationNumber", w.locationNumber);
  r.Object("camera", [&](SceneJsonReader& c) {
    c.Vec3("position", w.camera.position);
    c.Vec3("lookAt", w.camera.lookAt);
    c.Float("fieldOfView", w.camera.fieldOfView);
    c.Color("background", w.camera.background);
  });
  r.Object("sun", [&](SceneJsonReader& s) {
    s.Vec3("direction", w.sun.direction);
    s.Color("color", w.sun.color);
    s.Float("intensity", w.sun.intensity);
    s.Color("ambient", w.sun.ambient);
  });
  r.Object("ground", [&](SceneJsonReader& g) {
    g.Color("color", w.ground.color);
    ReadPatches(g, "areas", w.ground.areas);
    ReadPatches(g, "patches", w.ground.patches);
  });
  r.Object("pool", [&](SceneJsonReader& p) { ReadPool(p, w.pool); });
  r.Object("castle", [&](SceneJsonReader& c) { ReadCastle(c, w.castle); });
  r.Vec3("lobbyEntrance", w.lobbyEntrance);
  r.Vec3("spawnPoint", w.spawnPoint);
  r.Vec3("lobbyLight", w.lobbyLight);
  r.Object("queueSign", [&](SceneJsonReader& s) { ReadSign(s, w.queueSign); });
  r.Object("lobbySign", [&](SceneJsonReader& s) { ReadSign(s, w.lobbySign); });
  r.Objects("slidePacks", [&](SceneJsonReader& element, size_t) {
    ReadSlidePack(element, w.slidePacks.emplace_back());
  });
  r.Objects("decor", [&](SceneJsonReader& element, size_t) {
    ReadProp(element, w.decor.emplace_back(), true);
  });
  r.Members("ornaments", [&](SceneJsonReader& element, const std::string& name) {
    // The member's name is the key under which the ornament is stored, and indexing creates the
    // entry on first use.
    OrnamentPlaces& ornament = w.ornaments[name];
    // The kind must be read before the places, since the loop below copies it into every place. An
    // ornament of kind "palm" with two places yields two props, both of kind "palm".
    element.String("kind", ornament.kind);
    element.Objects("places", [&](SceneJsonReader& place, size_t) {
      PropData& prop = ornament.places.emplace_back();
      ReadProp(place, prop, false);
      prop.kind = ornament.kind;
    });
  });
  r.Object("figures", [&](SceneJsonReader& f) { ReadFigures(f, w.figures); });
}

}  // namespace

ParkWorldResult ParseParkWorld(const std::string& text, const std::string& file) {
  ParkWorldResult result;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // tested next, instead of throwing.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    result.error = file + ": is not valid JSON";
    return result;
  }
  // The reader writes its problems into result.error, so result has to outlive it.
  SceneJsonReader reader(document, file, "", result.error);
  if (reader.ok()) {
    ReadWorld(reader, result.world);
    // This has to come after ReadWorld: which fields are known follows from what has been asked
    // for, so an earlier call would refuse fields that simply had not been read yet.
    reader.RejectUnknownFields();
  }
  return result;
}

}  // namespace scenes
