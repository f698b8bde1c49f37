#pragma once
// The UI components of one object, sorted by role. Looking components up by type costs a
// dynamic_cast each, and the UI asks every frame for every element; so the roles are found
// once and kept until the object's list of components changes (any addition gives the
// last component a new instance id, any removal shortens the list).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class IMeshModifier;
class RectMask2D;
class UIBehaviour;

class UiParts {
 public:
  enum Role : uint32_t {
    kGraphic = 1 << 0,
    kCanvasGroup = 1 << 1,
    kRectMask = 1 << 2,
    kCanvas = 1 << 3,
    kLayoutElement = 1 << 4,
    kLayoutController = 1 << 5,
    kLayoutSelfController = 1 << 6,
    kLayoutGroup = 1 << 7,
    kLayoutIgnorer = 1 << 8,
    kMeshModifier = 1 << 9,
    kBehaviour = 1 << 10,  // any UIBehaviour
  };

  struct Part {
    Component* component = nullptr;
    uint32_t roles = 0;
    UIBehaviour* behaviour = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Canvas* canvas = nullptr;
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
    IMeshModifier* modifier = nullptr;
    bool enabled() const;  // active and enabled right now
  };

  // Brings the parts up to date with the object's components.
  void Refresh(const GameObject& object);
  const std::vector<Part>& parts() const { return parts_; }
  // Every role some component on the object has (enabled or not).
  uint32_t roles() const { return roles_; }
  // Whether an enabled component has the role.
  bool HasEnabled(uint32_t role) const;

 private:
  size_t count_ = SIZE_MAX;
  int lastId_ = 0;
  std::vector<Part> parts_;
  uint32_t roles_ = 0;
};

}  // namespace engine::ui
