#include "engine/ui/ui_drawer.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/local_matrix.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_ancestry.h"

namespace engine::ui {
namespace {

// Groups the mesh's triangles by texture into runs with their own vertices, in window
// pixels, so each run is one AddTriangles call.
void FillCache(GraphicDrawCache& cache, const VertexHelper& mesh, const glm::mat4& matrix,
               const glm::vec4& colorScale, float screenHeight, std::vector<uint32_t>& remap) {
  cache.vertices.clear();
  cache.indices.clear();
  cache.spans.clear();
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (!mesh.IsValidTriangle(t)) {
      continue;
    }
    render::TextureId texture = vertices[indices[t]].texture;
    if (cache.spans.empty() || cache.spans.back().texture != texture) {
      cache.spans.push_back({texture, static_cast<uint32_t>(cache.vertices.size()), 0,
                             static_cast<uint32_t>(cache.indices.size()), 0});
      remap.assign(vertices.size(), std::numeric_limits<uint32_t>::max());
    }
    GraphicDrawCache::Span& span = cache.spans.back();
    for (size_t k = 0; k < 3; ++k) {
      uint32_t source = indices[t + k];
      if (remap[source] == std::numeric_limits<uint32_t>::max()) {
        const UIVertex& v = vertices[source];
        glm::vec4 world = matrix * glm::vec4(v.position, 1.0f);
        glm::vec2 window(world.x, screenHeight - world.y);
        low = glm::min(low, window);
        high = glm::max(high, window);
        remap[source] = span.vertexCount++;
        cache.vertices.push_back({window, render::ToRgba8(v.color * colorScale), v.uv0});
      }
      cache.indices.push_back(remap[source]);
      ++span.indexCount;
    }
  }
  cache.boundsMin = low;
  cache.boundsMax = high;
  cache.matrix = matrix;
  cache.colorScale = colorScale;
  cache.screenHeight = screenHeight;
  cache.valid = true;
}

}  // namespace

void UiDrawer::Draw(const std::vector<Canvas*>& canvases, render::DrawList& list) {
  stats_ = {};
  screenHeight_ = Screen::size().y;
  for (Canvas* canvas : canvases) {
    DrawCanvas(canvas, list);
  }
}

render::Rect UiDrawer::ToWindow(const Rect& rect) const {
  return {rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
}

void UiDrawer::DrawCanvas(Canvas* canvas, render::DrawList& list) {
  GameObject* object = canvas->gameObject();
  if (!object->activeInHierarchy()) {
    return;
  }
  // A nested canvas drawn on its own still sits under the groups and masks above it.
  State state{glm::mat4(1.0f), 1.0f, std::nullopt};
  if (Transform* up = canvas->transform()->parent()) {
    state.matrix = up->localToWorldMatrix();
    state.alpha = CanvasGroup::CombinedAlpha(up->gameObject());
    ForEachAncestorParts(up->gameObject(), [&state](const UiParts& parts) {
      for (const UiParts::Part& part : parts.parts()) {
        if (part.mask && part.enabled()) {
          Rect own = part.mask->ScreenRect();
          state.clip = state.clip ? state.clip->Intersect(own) : own;
        }
      }
      return true;
    });
  }
  DrawObject(object, canvas->rectTransform(), state, canvas, list);
}

void UiDrawer::DrawObject(GameObject* object, RectTransform* rect, State state, const Canvas* root,
                          render::DrawList& list) {
  if (!object->activeSelf()) {
    return;
  }
  state.matrix = state.matrix * LocalMatrix(*object->transform());
  if (!rect) {
    // A plain Transform inside a canvas only carries its children along.
    for (size_t i = 0; i < object->childCount(); ++i) {
      GameObject* child = object->GetChild(i);
      DrawObject(child, RectTransform::Of(child), state, root, list);
    }
    return;
  }
  const UiParts& parts = rect->parts();
  constexpr uint32_t kStateRoles = UiParts::kCanvas | UiParts::kCanvasGroup | UiParts::kRectMask;
  if (parts.roles() & kStateRoles) {
    for (const UiParts::Part& part : parts.parts()) {
      if ((part.roles & kStateRoles) == 0 || !part.enabled()) {
        continue;
      }
      if (part.canvas && part.canvas != root && part.canvas->overrideSorting()) {
        return;  // drawn in its own place in the canvas order
      }
      if (part.group) {
        float alpha = part.group->alpha();
        state.alpha = part.group->ignoreParentGroups() ? alpha : state.alpha * alpha;
      }
      if (part.mask) {
        // The mask's rectangle, from the matrix just composed.
        const Rect& r = rect->rect();
        glm::vec2 a(state.matrix * glm::vec4(r.min(), 0.0f, 1.0f));
        glm::vec2 b(state.matrix * glm::vec4(r.max(), 0.0f, 1.0f));
        Rect own = Rect::MinMax(glm::min(a, b), glm::max(a, b));
        state.clip = state.clip ? state.clip->Intersect(own) : own;
      }
    }
  }
  if (state.alpha <= 0.0f) {
    return;  // a faded-out panel costs nothing to draw
  }
  if (parts.roles() & UiParts::kGraphic) {
    for (const UiParts::Part& part : parts.parts()) {
      if (part.graphic && part.enabled()) {
        DrawGraphic(*part.graphic, state, list);
      }
    }
  }
  for (const RectTransform::Child& child : rect->children()) {
    DrawObject(child.object, child.rect, state, root, list);
  }
}

void UiDrawer::DrawGraphic(Graphic& graphic, const State& state, render::DrawList& list) {
  const VertexHelper& mesh = graphic.mesh();
  glm::vec4 colorScale = graphic.tint() * glm::vec4(1.0f, 1.0f, 1.0f, state.alpha);
  GraphicDrawCache& cache = graphic.drawCache();
  if (!cache.valid || cache.meshVersion != graphic.meshVersion() || cache.matrix != state.matrix ||
      cache.colorScale != colorScale || cache.screenHeight != screenHeight_) {
    FillCache(cache, mesh, state.matrix, colorScale, screenHeight_, remap_);
    cache.meshVersion = graphic.meshVersion();
    ++stats_.meshesTransformed;
  }
  if (cache.spans.empty() || colorScale.a <= 0.0f) {
    return;
  }
  bool clipped = state.clip && graphic.IsMaskable();
  if (clipped) {
    render::Rect clip = ToWindow(*state.clip);
    if (cache.boundsMax.x <= clip.x || cache.boundsMax.y <= clip.y ||
        cache.boundsMin.x >= clip.xMax() || cache.boundsMin.y >= clip.yMax()) {
      ++stats_.graphicsCulled;
      return;
    }
    // Pushed per graphic, not per subtree, so a graphic that is not maskable can be drawn
    // outside its mask; neighbours under the same clip still share a batch.
    list.PushClip(clip);
  }
  for (const GraphicDrawCache::Span& span : cache.spans) {
    list.AddTriangles(
        span.texture,
        std::span<const render::Vertex>(cache.vertices.data() + span.vertexBegin, span.vertexCount),
        std::span<const uint32_t>(cache.indices.data() + span.indexBegin, span.indexCount));
  }
  if (clipped) {
    list.PopClip();
  }
  ++stats_.graphicsDrawn;
}

}  // namespace engine::ui
