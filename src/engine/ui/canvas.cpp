/*
 * Fits a root canvas to the screen and tells the UI system when the drawing order may have
 * changed. Enabling registers the canvas and fits it at once; disabling unregisters it. Fitting
 * stores the applied scale on the root, and nested canvases read it from there through
 * rootCanvas().
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_ancestry.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::SetSortingOrder(int order) {
  if (sortingOrder_ != order) {
    sortingOrder_ = order;
    UiSystem::Current().CanvasOrderChanged();
  }
}

void Canvas::SetOverrideSorting(bool value) {
  if (overrideSorting_ != value) {
    overrideSorting_ = value;
    UiSystem::Current().CanvasOrderChanged();
  }
}

// The topmost canvas is its own root, so a nested canvas reaches the stored value in one further
// call.
float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root == this ? appliedScale_ : root->scaleFactor();
}

float Canvas::ScaleForScreen() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (scaler && scaler->isActiveAndEnabled()) {
    return scaler->ScaleFor(Screen::size());
  }
  return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // FitToScreen() divides by this, so zero and negative factors are raised to a small positive
  // one. The new value takes effect at the next fit.
  scaleFactor_ = std::max(factor, 1e-4f);
}

bool Canvas::isRootCanvas() const {
  GameObject* up = gameObject()->parent();
  return !up || Find(up) == nullptr;
}

// The walk never stops early, so the last enabled canvas it meets, the topmost, wins. A disabled
// canvas above does not count.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  GameObject* up = gameObject()->parent();
  ForEachAncestorParts(up, [&root](const UiParts& parts) {
    if (parts.roles() & UiParts::kCanvas) {
      for (const UiParts::Part& part : parts.parts()) {
        if (part.canvas && part.enabled()) {
          root = part.canvas;
        }
      }
    }
    return true;
  });
  return const_cast<Canvas*>(root);
}

Canvas* Canvas::Find(const GameObject* object, const RectTransform* rect) {
  Canvas* found = nullptr;
  ForEachAncestorParts(
      object,
      [&found](const UiParts& parts) {
        if (parts.roles() & UiParts::kCanvas) {
          for (const UiParts::Part& part : parts.parts()) {
            if (part.canvas && part.enabled()) {
              found = part.canvas;
              // Returning false ends the walk at the nearest match, unlike in rootCanvas().
              return false;
            }
          }
        }
        return true;
      },
      rect);
  return found;
}

void Canvas::FitToScreen() {
  RectTransform* rect = rectTransform();
  if (!rect || !isRootCanvas()) {
    return;
  }
  float scale = ScaleForScreen();
  appliedScale_ = scale;
  glm::vec2 screen = Screen::size();
  // A 1080x2400 screen at scale 1.5 gives a rectangle of 720x1600 units, which the local scale
  // below turns back into pixels.
  glm::vec2 size = screen / scale;
  // This runs every frame, so the transform is written only where it differs.
  if (rect->sizeDelta() != size || rect->anchorMin() != glm::vec2(0.0f) ||
      rect->anchorMax() != glm::vec2(0.0f) || rect->pivot() != glm::vec2(0.5f)) {
    rect->SetLayout(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f), rect->anchoredPosition(),
                    size);
  }
  if (rect->localScale() != glm::vec3(scale, scale, 1.0f)) {
    rect->SetLocalScale({scale, scale, 1.0f});
  }
  if (rect->rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    rect->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // With the pivot in the middle, placing it at half the screen size puts the bottom left corner
  // at the origin.
  glm::vec3 center(screen * 0.5f, 0.0f);
  if (rect->position() != center) {
    rect->SetPosition(center);
  }
}

void Canvas::OnEnable() {
  // A canvas on screen takes pointer input from the first frame.
  Loop::Current().Service<EventSystem>();
  UiSystem::Current().Register(this);
  FitToScreen();
}

void Canvas::OnDisable() {
  UiSystem::Current().Unregister(this);
}

void Canvas::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  // A new parent can turn a root canvas into a nested one or back, which changes whether it draws
  // on its own.
  UiSystem::Current().CanvasOrderChanged();
}

}  // namespace engine::ui
