/*
 * Keeps the registered canvases and a cached, sorted list of those drawn on their own.
 * Registering, unregistering and CanvasOrderChanged just mark that list stale; drawOrder()
 * rebuilds it when next asked, and both the layout step and drawing read it from there. The phase
 * hook and the draw source refer to this object, so the destructor takes both back.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/components/render_pass.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine::ui {

// The pass is made first when needed, so it is the older service and outlives this one.
UiSystem::UiSystem(Loop& loop) : loop_(loop), pass_(loop.Service<render::RenderPass>()) {
  hook_ = loop_.AddPhaseHook(FramePhase::Layout, [this] { UpdateLayout(); });
  pass_.AddSource(this);
}

UiSystem::~UiSystem() {
  pass_.RemoveSource(this);
  loop_.RemovePhaseHook(hook_);
}

UiSystem& UiSystem::Current() {
  return Loop::Current().Service<UiSystem>();
}

void UiSystem::Register(Canvas* canvas) {
  // A repeated registration is ignored, so a canvas is not drawn twice and keeps its place among
  // equal orders.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
    canvases_.push_back(canvas);
    orderDirty_ = true;
  }
}

void UiSystem::Unregister(Canvas* canvas) {
  std::erase(canvases_, canvas);
  orderDirty_ = true;
}

const std::vector<Canvas*>& UiSystem::drawOrder() {
  if (orderDirty_) {
    sorted_.clear();
    for (Canvas* canvas : canvases_) {
      if (canvas->drawsOnItsOwn()) {
        sorted_.push_back(canvas);
      }
    }
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
      return a->sortingOrder() < b->sortingOrder();
    });
    orderDirty_ = false;
  }
  return sorted_;
}

void UiSystem::UpdateLayout() {
  for (Canvas* canvas : drawOrder()) {
    canvas->FitToScreen();
  }
  // Flushed after the fitting, so layouts are rebuilt from this frame's canvas sizes.
  loop_.Service<LayoutRebuilder>().Flush();
}

void UiSystem::Draw(render::DrawList& list) {
  drawer_.Draw(drawOrder(), list);
}

}  // namespace engine::ui
