/*
 * Stores position, rotation and scale relative to the parent and derives world values from them on
 * demand. Setters change the local values and call MarkStale, which flags the cached matrices here
 * and below; World and InverseWorld rebuild a flagged cache after asking the parent for its own.
 * World-space setters convert through the parent and end in local values. Hierarchy changes go
 * through GameObject::Reparent.
 */
#include "engine/core/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene.h"

namespace engine {
namespace {

// Brings an angle into 0 up to 360: -90 becomes 270 and 725 becomes 5. Values within rounding of a
// full turn become 0, so a tiny negative angle does not read as almost 360.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) {
    wrapped += 360.0f;
  }
  return wrapped >= 359.9999f ? 0.0f : wrapped;
}

}  // namespace

// The rightmost factor acts first: a vector turns about z, then x, then y. QuaternionToEuler
// relies on this order.
glm::quat Transform::EulerToQuaternion(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuaternionToEuler(glm::quat rotation) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[col][row]; the rotation is Ry * Rx * Rz.
  float sinX = -m[2][1];
  float x, y, z;
  // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so z is
  // set to 0 and y takes the whole turn.
  if (std::abs(sinX) > 0.99999f) {
    x = std::copysign(glm::half_pi<float>(), sinX);
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  } else {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::SetLocalPosition(glm::vec3 value) {
  localPosition_ = value;
  MarkStale();
}
void Transform::SetLocalRotation(glm::quat value) {
  localRotation_ = glm::normalize(value);
  MarkStale();
}
void Transform::SetLocalScale(glm::vec3 value) {
  localScale_ = value;
  MarkStale();
}

void Transform::OnTransformParentChanged() {
  MarkStale();
}

void Transform::MarkStale() {
  // A child rebuilds a cache only after its parent's matching one, so if both are stale here, no
  // cache below is valid and the walk can stop.
  if (worldStale_ && inverseStale_) {
    return;
  }
  worldStale_ = true;
  inverseStale_ = true;
  // Set once the children have been marked and cleared when one of them rebuilds, so moving a
  // parent repeatedly does not walk the tree each time.
  if (childrenStale_) {
    return;
  }
  for (const auto& child : gameObject()->children_) {
    child->transform()->MarkStale();
  }
  childrenStale_ = true;
}

const glm::mat4& Transform::World() const {
  if (worldStale_) {
    glm::mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the rotation's columns gives R * S, so scale applies before rotation.
    for (int axis = 0; axis < 3; ++axis) {
      local[axis] *= localScale_[axis];
    }
    local[3] = glm::vec4(localPosition_, 1.0f);
    Transform* up = parent();
    // The parent's World() also refreshes its worldRotation_, which the next line reads, so this
    // order matters.
    world_ = up ? up->World() * local : local;
    worldRotation_ = up ? up->worldRotation_ * localRotation_ : localRotation_;
    worldStale_ = false;
    if (up) {
      // This child holds a valid cache again, so the parent's next MarkStale has to reach it.
      up->childrenStale_ = false;
    }
  }
  return world_;
}

const glm::mat4& Transform::InverseWorld() const {
  if (inverseStale_) {
    // (T R S)^-1 = S^-1 R^T T^-1, rows of R^T scaled by 1/s.
    glm::mat4 inverse = glm::mat4_cast(glm::conjugate(localRotation_));
    for (int axis = 0; axis < 3; ++axis) {
      float s = localScale_[axis];
      // A zero scale has no inverse; using 0 flattens that axis instead of spreading infinities.
      float inv = s != 0.0f ? 1.0f / s : 0.0f;
      for (int column = 0; column < 3; ++column) {
        inverse[column][axis] *= inv;
      }
    }
    // Moves the translation through the inverse rotation and scale. With position x = 4, scale 2
    // and no rotation it is -2, so parent x = 6 maps to 6 * 0.5 - 2 = 1.
    inverse[3] = glm::vec4(-glm::vec3(inverse * glm::vec4(localPosition_, 0.0f)), 1.0f);
    Transform* up = parent();
    inverseWorld_ = up ? inverse * up->InverseWorld() : inverse;
    inverseStale_ = false;
    if (up) {
      up->childrenStale_ = false;
    }
  }
  return inverseWorld_;
}

glm::mat4 Transform::localToWorldMatrix() const {
  return World();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return InverseWorld();
}

glm::vec3 Transform::position() const {
  return glm::vec3(World()[3]);
}

glm::quat Transform::rotation() const {
  // Called for its side effect of refreshing worldRotation_.
  World();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  Transform* up = parent();
  // Multiplies the scales axis by axis and ignores rotations between levels, so under a rotated,
  // unevenly scaled parent it is only an approximation.
  return up ? up->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 value) {
  Transform* up = parent();
  // Goes through the parent's inverse, since localPosition_ is measured in the parent's space.
  SetLocalPosition(up ? up->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(glm::quat value) {
  Transform* up = parent();
  // World rotation is parent * local, so the local part is the parent's inverse times the wanted
  // value.
  SetLocalRotation(up ? glm::inverse(up->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(position) : position;
  localRotation_ = glm::normalize(up ? glm::inverse(up->rotation()) * rotation : rotation);
  MarkStale();
}

glm::vec3 Transform::eulerAngles() const {
  return QuaternionToEuler(rotation());
}
glm::vec3 Transform::localEulerAngles() const {
  return QuaternionToEuler(localRotation_);
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
  SetRotation(EulerToQuaternion(degrees));
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  SetLocalRotation(EulerToQuaternion(degrees));
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(World() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(InverseWorld() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
  return rotation() * local;
}

void Transform::Translate(glm::vec3 delta) {
  SetPosition(position() + delta);
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
  glm::vec3 direction = worldTarget - position();
  // Normalising a direction of almost zero length would give no usable rotation, so the current
  // one is kept.
  if (glm::length(direction) < 1e-6f) {
    return;
  }
  // quatLookAt looks down -z; our forward is +z.
  SetRotation(glm::quatLookAt(-glm::normalize(direction), worldUp));
}

Transform* Transform::parent() const {
  GameObject* up = gameObject()->parent();
  return up ? up->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // IsChildOf also counts the transform itself, so this refuses both self-parenting and a cycle
  // through a descendant.
  if (newParent == parent() || (newParent && newParent->IsChildOf(this))) {
    return;
  }
  // World values have to be read before Reparent, while the old parent still defines them.
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  glm::vec3 worldScale = lossyScale();
  GameObject* object = gameObject();
  Scene* scene = object->scene();
  object->Reparent(newParent ? newParent->gameObject() : nullptr, scene);
  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0.0f) {
        // World scale 2 under a parent of scale 4 needs local scale 0.5. An axis where the
        // parent's scale is 0 keeps its local value.
        localScale_[axis] = worldScale[axis] / parentScale[axis];
      }
    }
    MarkStale();
  }
}

size_t Transform::childCount() const {
  return gameObject()->childCount();
}

Transform* Transform::GetChild(size_t index) const {
  return gameObject()->GetChild(index)->transform();
}

// Walks one path segment per call: "a/b" looks for a child "a" and then for "b" below it. The
// first child with a matching name decides the result; later siblings of the same name are not
// tried.
Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (size_t i = 0; i < childCount(); ++i) {
    Transform* child = GetChild(i);
    if (child->name() == head) {
      return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const GameObject* self = gameObject();
  // An object without a parent is ordered among the roots of its scene.
  const auto& siblings = self->parent() ? self->parent()->children_ : self->scene()->roots();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == self) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  self->Reparent(self->parent(), self->scene(), index);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(-1);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

// Climbs the parent chain starting at this transform, so a transform counts as a child of itself;
// a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
