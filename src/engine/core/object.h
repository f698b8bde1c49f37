#pragma once
// Base of everything that lives in a scene. Each object carries a life token that expires
// when the object is destroyed, which is what lets Ref<T> notice a destroyed target.
#include <memory>

namespace engine {

class Object {
 public:
  Object();
  // A copy is a new object with its own identity, never an alias of the original.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const void> life_;
  int instanceId_;
};

}  // namespace engine
