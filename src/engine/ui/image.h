#pragma once
// A picture (a sprite) or a plain colour filling the element's rectangle.
//   Simple: the sprite stretched over the rectangle (or fitted, with preserveAspect).
//   Sliced: corners kept at their size, edges and centre stretched (panels, buttons).
//   Filled: only part of it drawn, by fillAmount 0..1 — a bar growing from one side
//     (Horizontal, Vertical) or a pie slice turning from one side, edge or corner
//     (Radial360, Radial180, Radial90), clockwise unless told otherwise.
// As a layout element its preferred size is the sprite's size.
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Image : public MaskableGraphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values, by method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Type type() const { return type_; }
  void SetType(Type type);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  template <class E>
  void SetFillOrigin(E origin) {
    SetFillOrigin(static_cast<int>(origin));
  }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill);

  // Sizes the rectangle to the sprite.
  void SetNativeSize();

  render::TextureId mainTexture() const override;

  float minWidth() const override;
  float minHeight() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  // The part of the rectangle drawn into: all of it, or the sprite's shape fitted inside.
  Rect DrawingRect() const;
  void AddFilled(class ImageMesh& mesh) const;

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
};

}  // namespace engine::ui
