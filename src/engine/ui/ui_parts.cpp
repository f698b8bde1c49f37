/*
 * Sorts an object's components by UI role and answers role queries from the result. Refresh has to
 * run before the queries and again after components change, as the parts hold raw pointers to
 * components they do not own. Whether a component is enabled is not stored but asked at each
 * query.
 */
#include "engine/ui/ui_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine::ui {
bool UiParts::Part::enabled() const {
  return component->isActiveAndEnabled();
}

void UiParts::Refresh(const GameObject& object) {
  const auto& components = object.components();
  int lastId = components.empty() ? 0 : components.back()->GetInstanceID();
  // count_ starts at SIZE_MAX, so the first call gets past this even for an object without
  // components.
  if (components.size() == count_ && lastId == lastId_) {
    return;
  }
  count_ = components.size();
  lastId_ = lastId;
  parts_.clear();
  roles_ = 0;
  for (const auto& owned : components) {
    Component* component = owned.get();
    Part part;
    part.component = component;
    part.behaviour = dynamic_cast<UIBehaviour*>(component);
    part.graphic = dynamic_cast<Graphic*>(component);
    part.group = dynamic_cast<CanvasGroup*>(component);
    part.mask = dynamic_cast<RectMask2D*>(component);
    part.canvas = dynamic_cast<Canvas*>(component);
    part.element = dynamic_cast<ILayoutElement*>(component);
    part.controller = dynamic_cast<ILayoutController*>(component);
    part.ignorer = dynamic_cast<ILayoutIgnorer*>(component);
    part.modifier = dynamic_cast<IMeshModifier*>(component);
    part.roles = (part.graphic ? kGraphic : 0u) | (part.group ? kCanvasGroup : 0u) |
                 (part.mask ? kRectMask : 0u) | (part.canvas ? kCanvas : 0u) |
                 (part.element ? kLayoutElement : 0u) | (part.controller ? kLayoutController : 0u) |
                 (dynamic_cast<ILayoutSelfController*>(component) ? kLayoutSelfController : 0u) |
                 (dynamic_cast<ILayoutGroup*>(component) ? kLayoutGroup : 0u) |
                 (part.ignorer ? kLayoutIgnorer : 0u) | (part.modifier ? kMeshModifier : 0u) |
                 (part.behaviour ? kBehaviour : 0u);
    // Components without a UI role are left out, so count_ keeps the full number and can't be
    // taken from parts_.
    if (part.roles != 0) {
      roles_ |= part.roles;
      parts_.push_back(part);
    }
  }
}

bool UiParts::HasEnabled(uint32_t role) const {
  // role may combine several bits; one shared bit is enough, here and in the loop.
  if ((roles_ & role) == 0) {
    return false;
  }
  for (const Part& part : parts_) {
    if ((part.roles & role) != 0 && part.enabled()) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::ui
