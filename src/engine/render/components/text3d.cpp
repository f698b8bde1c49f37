/*
 * Lays text out at a fixed pixel size and caches the result, which unitsPerPixel then scales to
 * world height.
 */
#include "engine/render/components/text3d.h"

#include "engine/render/components/render_pass.h"
#include "engine/render/text_settings.h"

namespace engine::render {

const TextLayout& Text3D::Layout(FontCache& fonts) {
  // Colour, height and layer are not compared, since they do not affect the layout.
  if (laidOutWith_ == &fonts && laidOutText_ == text && laidOutStyle_ == style) {
    return layout_;
  }
  TextSettings settings;
  settings.fontSize = static_cast<float>(kPixelSize);
  settings.style = style;
  settings.horizontalAlign = HorizontalAlign::Center;
  settings.verticalAlign = VerticalAlign::Middle;
  settings.box = {0.0f, 0.0f, 0.0f, 0.0f};  // centred on the origin
  settings.richText = false;
  layout_.Build(fonts, text, settings);
  // Without a face the previous line height stays, at first kPixelSize.
  if (FontFace* face = fonts.Face(style, kPixelSize)) {
    lineHeight_ = static_cast<float>(face->lineHeight());
  }
  laidOutText_ = text;
  laidOutStyle_ = style;
  laidOutWith_ = &fonts;
  return layout_;
}

float Text3D::unitsPerPixel() const {
  // A height of 0.5 over a 64-pixel line gives 0.0078125 units per pixel; a zero line height gives
  // 0 instead of dividing.
  return lineHeight_ > 0.0f ? worldHeight / lineHeight_ : 0.0f;
}

void Text3D::OnEnable() {
  RenderPass::Current().texts().Add(this);
}

void Text3D::OnDisable() {
  RenderPass::Current().texts().Remove(this);
}

}  // namespace engine::render
