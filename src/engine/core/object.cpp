/*
 * Hands out instance ids and life tokens, and flags the remaining watches when an object dies.
 */
#include "engine/core/object.h"

#include "engine/core/life_watch.h"

namespace engine {
namespace {
int nextInstanceId = 1;
std::shared_ptr<const void> NewLifeToken() {
  return std::make_shared<char>(0);
}
}  // namespace

Object::Object() : life_(NewLifeToken()), instanceId_(nextInstanceId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() {
  // Ends only because Release unlinks the watch from the head of the list.
  while (LifeWatch* watch = watches_) {
    *watch->gone_ = true;
    watch->Release();
  }
}

}  // namespace engine
