/*
 * Walks each canvas and adds its enabled graphics to the draw list as textured triangles in window
 * pixels. Each graphic keeps a cache of transformed vertices, which DrawGraphic refills through
 * FillCache only when the cache is invalid or the mesh version, matrix, color scale or screen
 * height differs. Draw has to set screenHeight_ before the walk, since both the vertices and the
 * clip rectangles are flipped with it. remap_ is scratch space shared by the fills.
 */
#include "engine/ui/ui_drawer.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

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
    // Only neighbouring triangles share a run, which keeps the draw order: textures A, B, A give
    // three spans, not two.
    if (cache.spans.empty() || cache.spans.back().texture != texture) {
      cache.spans.push_back({texture, static_cast<uint32_t>(cache.vertices.size()), 0,
                             static_cast<uint32_t>(cache.indices.size()), 0});
      // Indices count from 0 within each span, so a vertex used by two spans has to be copied into
      // both.
      remap.assign(vertices.size(), std::numeric_limits<uint32_t>::max());
    }
    GraphicDrawCache::Span& span = cache.spans.back();
    for (size_t k = 0; k < 3; ++k) {
      uint32_t source = indices[t + k];
      // A quad as 0, 1, 2 and 2, 3, 0 copies four vertices and writes six indices.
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
  // With no valid triangle these stay inverted, but then there are no spans and DrawGraphic
  // returns before reading them.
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
  // The top edge becomes y: in a window 600 pixels high, y 20 with height 40 gives 600 - 60 = 540.
  return {rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
}

void UiDrawer::DrawCanvas(Canvas* canvas, render::DrawList& list) {
  CanvasWalker::Walk(canvas,
                     [this, &list](GameObject&, RectTransform& rect, const CanvasWalkState& state) {
                       if (state.alpha <= 0.0f) {
                         return false;  // a faded-out panel costs nothing to draw
                       }
                       const UiParts& parts = rect.parts();
                       // The role bits also cover disabled components, so each part is still
                       // checked.
                       if (parts.roles() & UiParts::kGraphic) {
                         for (const UiParts::Part& part : parts.parts()) {
                           if (part.graphic && part.enabled()) {
                             DrawGraphic(*part.graphic, state, list);
                           }
                         }
                       }
                       return true;
                     });
}

void UiDrawer::DrawGraphic(Graphic& graphic, const CanvasWalkState& state, render::DrawList& list) {
  const VertexHelper& mesh = graphic.mesh();
  // Group alpha scales only the alpha channel: a tint alpha of 0.5 under a group at 0.5 gives
  // 0.25.
  glm::vec4 colorScale = graphic.tint() * glm::vec4(1.0f, 1.0f, 1.0f, state.alpha);
  GraphicDrawCache& cache = graphic.drawCache();
  if (!cache.valid || cache.meshVersion != graphic.meshVersion() || cache.matrix != state.matrix ||
      cache.colorScale != colorScale || cache.screenHeight != screenHeight_) {
    FillCache(cache, mesh, state.matrix, colorScale, screenHeight_, remap_);
    cache.meshVersion = graphic.meshVersion();
    ++stats_.meshesTransformed;
  }
  // Counted neither as drawn nor as culled.
  if (cache.spans.empty() || colorScale.a <= 0.0f) {
    return;
  }
  bool clipped = state.clip && graphic.IsMaskable();
  if (clipped) {
    render::Rect clip = ToWindow(*state.clip);
    // The bounds come from transformed vertices, so rotation is covered; a graphic that only
    // touches the clip's edge is culled too.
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
