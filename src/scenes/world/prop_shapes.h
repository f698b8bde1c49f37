#pragma once
// The look of each prop kind, built under a root already placed, turned and scaled
// (prop_builder.cpp picks the function by kind), in the prop's main colour `main`.
#include <glm/vec4.hpp>

#include "engine/core/transform.h"
#include "scenes/world/park_meshes.h"

namespace scenes::props {

void Palm(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Umbrella(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Lounger(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Rock(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Bush(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Buoy(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void IceCream(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Bar(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Lighthouse(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void AquaGun(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);
void Lifeguard(engine::Transform* root, ParkMeshes& meshes, glm::vec4 main);

}  // namespace scenes::props
