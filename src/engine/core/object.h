#pragma once
// Base of everything that lives in a scene. Each object carries a life token that expires
// when the object is destroyed, which is what lets Ref<T> notice a destroyed target, and
// raises the flags of the LifeWatches on it as it goes, for those that check every frame.
#include <memory>

namespace engine {

class LifeWatch;

class Object {
 public:
  Object();
  // A copy is a new object with its own identity and no watches, never an alias of the
  // original.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  friend class LifeWatch;

  std::shared_ptr<const void> life_;
  mutable LifeWatch* watches_ = nullptr;  // the first of a list linked through the watches
  int instanceId_;
};

}  // namespace engine
