#include "engine/core/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) {
    wrapped += 360.0f;
  }
  return wrapped >= 359.9999f ? 0.0f : wrapped;
}

}  // namespace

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

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  Transform* up = parent();
  return up ? up->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  Transform* up = parent();
  return up ? up->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  Transform* up = parent();
  return up ? up->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 value) {
  Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(value) : value;
}

void Transform::SetRotation(glm::quat value) {
  Transform* up = parent();
  SetLocalRotation(up ? glm::inverse(up->rotation()) * value : value);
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
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
  return rotation() * local;
}

void Transform::Translate(glm::vec3 delta) {
  SetPosition(position() + delta);
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
  glm::vec3 direction = worldTarget - position();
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
  if (newParent == parent() || (newParent && newParent->IsChildOf(this))) {
    return;
  }
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  glm::vec3 worldScale = lossyScale();
  GameObject* object = gameObject();
  Scene* scene = object->scene();
  object->Reparent(newParent ? newParent->gameObject() : nullptr, scene);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0.0f) {
        localScale_[axis] = worldScale[axis] / parentScale[axis];
      }
    }
  }
}

size_t Transform::childCount() const {
  return gameObject()->childCount();
}

Transform* Transform::GetChild(size_t index) const {
  return gameObject()->GetChild(index)->transform();
}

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

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
