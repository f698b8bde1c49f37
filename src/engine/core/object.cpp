#include "engine/core/object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
std::shared_ptr<const void> NewLifeToken() {
  return std::make_shared<char>(0);
}
}  // namespace

Object::Object() : life_(NewLifeToken()), instanceId_(nextInstanceId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() = default;

}  // namespace engine
