#pragma once
// Automatic layout, deferred and immediate.
//
// Anything that changes a layout input (a text, a child added, a size, a layout group's
// settings) calls MarkLayoutForRebuild on its rectangle. That finds the layout root — the
// topmost ancestor in an unbroken chain of layout groups — and queues it once; every
// queued root is rebuilt a single time per frame in FramePhase::Layout, so a hundred
// changes to one list cost one layout pass, and a frame with no changes costs nothing.
// ForceRebuildLayoutImmediate lays a subtree out at once, for code that must read the
// result in the same frame (a list measuring its content after filling it).
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Loop;
}

namespace engine::ui {

class LayoutRebuilder {
 public:
  explicit LayoutRebuilder(Loop&) {}

  static void MarkLayoutForRebuild(RectTransform* rect);
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);

  // Rebuilds every queued root, and the roots that rebuilding queues in turn.
  void Flush();
  size_t pendingCount() const { return pending_.size(); }
  // Roots rebuilt since the loop began (tests and benchmarks watch it).
  uint64_t rebuildCount() const { return rebuildCount_; }

 private:
  static LayoutRebuilder* Current();
  void MarkRoot(RectTransform* root);
  void Rebuild(RectTransform* root);
  bool IsRebuilding(const RectTransform* root) const;

  std::vector<Ref<RectTransform>> pending_;
  std::unordered_set<int> pendingIds_;
  std::vector<const RectTransform*> rebuilding_;
  uint64_t rebuildCount_ = 0;
};

}  // namespace engine::ui
