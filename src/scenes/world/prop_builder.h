#pragma once
// The things that stand about the park, by kind: "palm", "umbrella", "lounger", "rock",
// "bush", "buoy" (floats on the pool), "icecream" (a cart), "bar" (a kiosk), "lighthouse",
// "aquagun", "lifeguard" (a tall chair). Each is built from the shared meshes round its
// `position`, turned by `rotation` and scaled by `scale`, with a soft shadow on the ground.
#include <string>

#include "engine/core/game_object.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

bool IsPropKind(const std::string& kind);
// How far round its position a prop keeps walkers away (0: they may brush past).
float PropFootprint(const std::string& kind);

engine::GameObject* BuildProp(const PropData& prop, ParkMeshes& meshes, engine::Transform* parent);

}  // namespace scenes
