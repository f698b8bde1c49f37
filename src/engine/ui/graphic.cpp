/*
 * Rebuilds a graphic's mesh lazily and fades its tint over time. Content changes only raise a
 * counter; the rebuild waits until mesh() finds that counter different from the built number, or a
 * subclass reports the mesh out of date. Fades take a separate path: CrossFadeColor stores start,
 * goal and duration, Update moves the tint between them, and the mesh is left alone.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void Graphic::SetColor(const glm::vec4& value) {
  if (color_ != value) {
    color_ = value;
    SetVerticesDirty();
  }
}

void Graphic::SetLayoutDirty() {
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::CrossFadeColor(const glm::vec4& target, float duration, bool ignoreTimeScale,
                             bool useAlpha) {
  glm::vec4 goal = useAlpha ? target : glm::vec4(glm::vec3(target), tint_.a);
  // Handling a zero duration here also keeps Update from dividing by zero.
  if (duration <= 0.0f || !isActiveAndEnabled()) {
    tint_ = goal;
    fading_ = false;
    return;
  }
  // Starting from the current tint lets a new fade interrupt a running one without a jump.
  tintFrom_ = tint_;
  tintTo_ = goal;
  fadeElapsed_ = 0.0f;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(glm::vec4(glm::vec3(tint_), alpha), duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (!fading_) {
    return;
  }
  fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
  // 0.1 s into a 0.4 s fade gives t = 0.25; the clamp stops a long frame from overshooting the
  // goal.
  float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
  tint_ = tintFrom_ + (tintTo_ - tintFrom_) * t;
  fading_ = t < 1.0f;
}

bool Graphic::Raycast(glm::vec2 screenPoint) const {
  RectTransform* rect = rectTransform();
  glm::vec2 local;
  return rect &&
         RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
         rect->rect().Contains(local) && IsRaycastLocationValid(local);
}

const VertexHelper& Graphic::mesh() {
  if (builtVersion_ != contentVersion_ || MeshOutOfDate()) {
    RebuildMesh();
  }
  return mesh_;
}

// The texture is set before populating because OnPopulateMesh reads it back from the helper.
// Without a rect transform the mesh stays empty but still counts as built.
void Graphic::RebuildMesh() {
  mesh_.Clear();
  mesh_.SetTexture(mainTexture());
  if (rectTransform()) {
    OnPopulateMesh(mesh_);
    const UiParts& parts = rectTransform()->parts();
    if (parts.roles() & UiParts::kMeshModifier) {
      for (const UiParts::Part& part : parts.parts()) {
        if (part.modifier && part.enabled()) {
          part.modifier->ModifyMesh(mesh_);
        }
      }
    }
  }
  // A fresh number, so a cache keyed on the old one never matches again.
  builtVersion_ = ++contentVersion_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Rect& r = rectTransform()->rect();
  std::array<UIVertex, 4> quad;
  const glm::vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  // v runs against y, so the yMin corners get v = 1.
  const glm::vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    quad[i] = {glm::vec3(corners[i], 0.0f), color_, uvs[i], vh.texture()};
  }
  vh.AddUIVertexQuad(quad);
}

Canvas* Graphic::canvas() const {
  return Canvas::Find(gameObject(), rectTransform());
}

void Graphic::OnEnable() {
  SetAllDirty();
}

void Graphic::OnDisable() {
  SetLayoutDirty();
}

}  // namespace engine::ui
