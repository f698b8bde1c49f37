#include "engine/core/scene.h"

namespace engine {

Scene::~Scene() {
  Unload();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> objects;
  for (const auto& root : roots_) {
    objects.push_back(root.get());
  }
  return objects;
}

void Scene::Unload() {
  // Callbacks may create or destroy objects while we tear down, so take one root at a time.
  while (!roots_.empty()) {
    GameObject* root = roots_.back().get();
    root->TearDown();
    auto detached = root->Detach();
  }
}

}  // namespace engine
