#pragma once
// Base of everything the UI draws. A graphic describes its mesh in OnPopulateMesh, in its
// own space; the mesh is rebuilt only after SetVerticesDirty (colour, size, content
// changes), so a frame in which nothing changed draws from the cached mesh. Mesh
// modifiers on the same object (IMeshModifier) edit the mesh after it is populated.
//
// The drawn colour is colour × tint × the combined alpha of the canvas groups above. The
// tint is what selectables fade between their states (CrossFadeColor); it changes no mesh.
#include <glm/glm.hpp>

#include "engine/render/vertex.h"
#include "engine/ui/graphic_draw_cache.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

class Canvas;

class Graphic : public UIBehaviour {
 public:
  // Whether the pointer can hit this graphic (false for labels over buttons, shadows...).
  bool raycastTarget = true;

  const glm::vec4& color() const { return color_; }
  virtual void SetColor(const glm::vec4& value);
  virtual render::TextureId mainTexture() const { return render::kWhiteTexture; }

  void SetVerticesDirty() { ++contentVersion_; }
  void SetLayoutDirty();
  void SetAllDirty();

  // Fades the tint to `target` over `duration` seconds (at once when 0). Without
  // `useAlpha` the tint keeps its alpha.
  void CrossFadeColor(const glm::vec4& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  const glm::vec4& tint() const { return tint_; }

  // Whether a screen point falls on the graphic: inside its rectangle and accepted by
  // IsRaycastLocationValid.
  bool Raycast(glm::vec2 screenPoint) const;
  // For graphics whose hit shape is not their whole rectangle; `localPoint` is already
  // known to be inside the rectangle.
  virtual bool IsRaycastLocationValid(glm::vec2 /*localPoint*/) const { return true; }

  // The mesh in the element's space, rebuilt first when something changed.
  const VertexHelper& mesh();
  // Changes whenever the mesh is rebuilt; the drawing cache keys on it.
  uint64_t meshVersion() const { return builtVersion_; }

  Canvas* canvas() const;
  // Whether RectMask2D clipping applies (MaskableGraphic can say yes).
  virtual bool IsMaskable() const { return false; }
  // What the UI drawer last made of the mesh; only the drawer writes it.
  GraphicDrawCache& drawCache() { return drawCache_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

 protected:
  // Fills `vh` with the mesh; the default is the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Gives subclasses a say in the cache key (a text whose font size depends on the canvas
  // scale rebuilds when the scale changes).
  virtual bool MeshOutOfDate() const { return false; }

 private:
  void RebuildMesh();

  glm::vec4 color_{1.0f};
  VertexHelper mesh_;
  GraphicDrawCache drawCache_;
  uint64_t contentVersion_ = 1;  // bumped by SetVerticesDirty
  uint64_t builtVersion_ = 0;    // the contentVersion_ the mesh was built from
  glm::vec4 tint_{1.0f};
  glm::vec4 tintFrom_{1.0f};
  glm::vec4 tintTo_{1.0f};
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;
  bool fadeUnscaled_ = true;
  bool fading_ = false;
};

}  // namespace engine::ui
