#pragma once
// One park location's world as authored in content/park/scene/location_<n>.json: where
// everything stands, the paths of every slide, the colours and sizes. World units are metres,
// +y up; the park's front (where the camera stands and the queue ends) is towards -z.
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace scenes {

struct CameraData {
  glm::vec3 position{0.0f};
  glm::vec3 lookAt{0.0f};
  float fieldOfView = 35.0f;
  glm::vec4 background{0.55f, 0.82f, 0.95f, 1.0f};
};

struct SunData {
  glm::vec3 direction{0.3f, -1.0f, 0.5f};
  glm::vec4 color{1.0f};
  float intensity = 0.7f;
  glm::vec4 ambient{0.45f, 0.45f, 0.5f, 1.0f};
};

// A flat area of colour on the ground: grass, paths, tiles. "rect" or "disc".
struct PatchData {
  std::string shape = "rect";
  glm::vec2 center{0.0f};
  glm::vec2 size{1.0f};   // rect
  float radius = 1.0f;    // disc
  float rotation = 0.0f;  // degrees about the vertical
  glm::vec4 color{1.0f};
};

struct GroundData {
  glm::vec4 color{1.0f};
  // Walkable rectangles (x, z centre and size); the first one is the park's main lawn.
  std::vector<PatchData> areas;
  // Drawn on top in this order (later ones over earlier ones), walkable as the ground under them.
  std::vector<PatchData> patches;
};

struct CircleData {
  glm::vec2 center{0.0f};
  float radius = 1.0f;
};

// The pool is the union of its circles: water inside, a tiled rim of `rimWidth` around.
struct PoolData {
  std::vector<CircleData> circles;
  float rimWidth = 0.6f;
  glm::vec4 rimColor{1.0f};
  glm::vec4 shallowColor{0.4f, 0.8f, 1.0f, 1.0f};  // at the edge
  glm::vec4 deepColor{0.0f, 0.45f, 0.8f, 1.0f};    // in the middle
};

struct TowerData {
  glm::vec2 center{0.0f};
  float radius = 1.0f;
  float height = 4.0f;
  glm::vec4 color{1.0f};
  glm::vec4 roofColor{1.0f};
};

struct CastleData {
  glm::vec3 center{0.0f};  // of the footprint, on the ground
  glm::vec3 size{6.0f, 3.0f, 4.0f};
  glm::vec4 wallColor{1.0f};
  glm::vec4 trimColor{1.0f};
  glm::vec4 doorColor{0.3f, 0.2f, 0.1f, 1.0f};
  float doorWidth = 1.4f;
  float doorHeight = 2.0f;
  std::vector<TowerData> towers;
  std::string title;  // painted over the door; may be empty
};

// A sign on a post: a label and, below it, the count that the queue or lobby writes.
struct SignData {
  glm::vec3 position{0.0f};  // the board's centre
  std::string label;
  glm::vec4 boardColor{1.0f};
  glm::vec4 textColor{1.0f};
  bool post = true;  // standing on the ground; false hangs it on a wall
};

struct SlideData {
  std::vector<glm::vec3> entrance;  // the climb: foot, then top
  std::vector<glm::vec3> slide;     // control points the trough is smoothed through
  std::vector<glm::vec3> swim;      // from the splash to the pool's edge
  glm::vec3 exit{0.0f};
};

struct SlidePackData {
  glm::vec4 color{1.0f};
  glm::vec4 accentColor{1.0f};
  TowerData tower;
  float troughRadius = 0.55f;
  std::vector<SlideData> slides;  // up to three, slide position order
};

// Something standing in the park; `kind` picks its look (see PropBuilder).
struct PropData {
  std::string kind;
  glm::vec3 position{0.0f};
  float rotation = 0.0f;  // degrees about the vertical
  float scale = 1.0f;
  glm::vec4 color{0.0f};  // the main colour; fully transparent: the kind's own
};

struct OrnamentPlaces {
  std::string kind;
  std::vector<PropData> places;  // object i is shown from ornament level i + 1 on
};

struct FigureLooks {
  int templates = 8;
  std::vector<glm::vec4> shirts;
  std::vector<glm::vec4> shorts;
  std::vector<glm::vec4> skins;
  std::vector<glm::vec4> hair;
};

struct ParkWorldData {
  int locationNumber = 0;
  CameraData camera;
  SunData sun;
  GroundData ground;
  PoolData pool;
  CastleData castle;
  glm::vec3 lobbyEntrance{0.0f};
  glm::vec3 spawnPoint{0.0f};
  glm::vec3 lobbyLight{0.0f};
  SignData queueSign;
  SignData lobbySign;
  std::vector<SlidePackData> slidePacks;  // index = slidePackLevel
  std::vector<PropData> decor;
  std::map<std::string, OrnamentPlaces> ornaments;  // by ornamentName
  FigureLooks figures;
};

}  // namespace scenes
