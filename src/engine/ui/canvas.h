#pragma once
// The root of a tree of UI elements drawn on the screen. A root canvas covers the whole
// screen: its rectangle is the screen size divided by its scale factor (from a
// CanvasScaler on the same object, else its own scaleFactor), so its units are the UI's
// design units, and its world space is screen pixels (origin bottom left, y up).
//
// Canvases are drawn in sortingOrder, lowest first; input goes to the highest first, so a
// canvas with a higher order (the ads layer, say) sits above and takes the pointer
// wherever it has a raycast target. Within a canvas, later siblings draw on top.
// A nested canvas draws with its parent unless it overrides the sorting.
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

enum class RenderMode {
  ScreenSpaceOverlay,  // drawn over everything, in screen pixels
  ScreenSpaceCamera,   // the same placement, nominally through worldCamera
};

class Canvas : public UIBehaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera a ScreenSpaceCamera canvas names; the placement on screen is the same.
  Ref<Component> worldCamera;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value);
  // The scale the canvas is drawn at: for a root canvas, what its CanvasScaler (or, without
  // one, SetScaleFactor) gave when it was last fitted to the screen; nested canvases
  // share their root's.
  float scaleFactor() const;
  // Used when no CanvasScaler sits on the canvas.
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // A root canvas, or a nested one that overrides sorting: drawn and hit-tested as a unit.
  bool drawsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }

  // Sizes a root canvas to the screen; the UI does this every frame before layout.
  void FitToScreen();

  // The nearest enabled canvas on the object or above it (`rect`: the object's, if known).
  static Canvas* Find(const GameObject* object, const RectTransform* rect = nullptr);

  void VisitReferences(ReferenceVisitor& visit) override { visit(worldCamera); }
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float ScaleForScreen() const;

  float scaleFactor_ = 1.0f;
  float appliedScale_ = 1.0f;
};

}  // namespace engine::ui
