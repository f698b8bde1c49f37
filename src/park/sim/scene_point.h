#pragma once
// Points of the park that rides and walks are built on: objects placed in the scene, whose
// world position (and rotation, on slide paths) is read when a ride starts.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

using ScenePoint = engine::Ref<engine::Transform>;
using ScenePath = std::vector<ScenePoint>;
