#pragma once
// Position, rotation and scale of an object relative to its parent, and the hierarchy
// itself. World values are worked out from the parent chain when first asked for and kept
// until this transform or one above it moves: a change marks the transform and everything
// under it stale (stopping at a part already stale, since everything under a stale
// transform is stale too), so a moving object costs one matrix per frame, not one per
// question, and a still one costs nothing. The inverse is composed from the inverted
// position, rotation and scale of each level, never a general 4×4 inverse.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;
  // A copy takes the pose but not the cached world values: it may sit under another parent.
  Transform(const Transform& other);

  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalPosition(glm::vec3 value);
  void SetLocalRotation(glm::quat value);
  void SetLocalScale(glm::vec3 value);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 value);
  void SetRotation(glm::quat value);
  // The same local values as SetPosition then SetRotation, with one look at the parent.
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  // Euler angles in degrees, applied Z then X then Y, as component engines do.
  glm::vec3 eulerAngles() const;
  glm::vec3 localEulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const;
  void Translate(glm::vec3 delta);  // in world space
  void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

  Transform* parent() const;
  // Keeps the world pose by default, as engines do when re-parenting.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  Transform* Find(const std::string& path) const;  // "child/grandchild"
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* ancestor) const;

  static glm::quat EulerToQuaternion(glm::vec3 degrees);
  static glm::vec3 QuaternionToEuler(glm::quat rotation);

  void OnTransformParentChanged() override;

 private:
  friend class GameObject;
  void MarkStale();
  // A child may join with world values of its own; the next change must reach it.
  void ChildJoined() { childrenStale_ = false; }
  const glm::mat4& World() const;
  const glm::mat4& InverseWorld() const;

  // The pose and its stale flags sit together: a move writes the one and reads the other.
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // Runtime state: the world values of the current pose, valid while not stale.
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
  // Every child is stale (and so everything under it): a figure moved on every frame while
  // nobody asks where its parts are marks them once, not on every move.
  mutable bool childrenStale_ = false;
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::mat4 inverseWorld_{1.0f};
};

}  // namespace engine
