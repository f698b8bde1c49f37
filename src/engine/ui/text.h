#pragma once
// A text element: a string (with simple rich tags: <b>, <color=#RRGGBB>, <size=N>) laid
// out in the element's rectangle with the font, size, alignment, wrapping and line spacing
// given. Glyphs are rasterised at the canvas's pixel scale, so text stays sharp on any
// screen. The mesh is one quad per visible glyph (whitespace draws none), four vertices
// each, in reading order — six per glyph in the triangle stream — so a mesh modifier or
// a subclass overriding OnPopulateMesh may move the glyph quads after layout.
//
// As a layout element its preferred width is the unwrapped text's, its preferred height
// the text's wrapped to the current width (when wrapping). With best fit, the font size
// drops (from resizeTextMaxSize down to resizeTextMinSize) until the text fits its box.
#include <string>

#include "engine/render/font_cache.h"
#include "engine/render/text_layout.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

class Text : public MaskableGraphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  // The fonts to use instead of the UI's own (null: the UI's).
  render::FontCache* font() const;
  void SetFont(render::FontCache* fonts);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  render::FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(render::FontStyle style);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrapMode horizontalOverflow() const { return wrap_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool value);
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value);
  float resizeTextMinSize() const { return minSize_; }
  float resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextSizes(float minSize, float maxSize);

  // The size the text takes, in canvas units: unwrapped, or wrapped to `width`.
  glm::vec2 Measure(float wrapWidth = -1.0f);
  // The font size the last mesh was built with (below fontSize when best fit shrank it).
  float fontSizeUsed() const { return usedSize_; }
  // Glyph quads in the last mesh (whitespace has none).
  int glyphCount() const { return glyphCount_; }

  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool MeshOutOfDate() const override;

 private:
  template <class T>
  void Set(T& field, T value);
  render::TextSettings Settings(float size, float wrapWidth) const;
  float PixelScale() const;
  // Lays the text out at `size` in the rectangle; false when it does not fit.
  bool LayOut(render::TextLayout& layout, float size, const Rect& rect) const;

  std::string text_;
  render::FontCache* font_ = nullptr;
  float fontSize_ = 14.0f;
  render::FontStyle fontStyle_ = render::FontStyle::Regular;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode wrap_ = HorizontalWrapMode::Wrap;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  bool bestFit_ = false;
  float minSize_ = 10.0f;
  float maxSize_ = 40.0f;
  float usedSize_ = 0.0f;
  float builtScale_ = 0.0f;
  int glyphCount_ = 0;
  // One measurement kept: layout asks for the same size several times per pass.
  struct Measured {
    uint64_t version = 0;
    float wrapWidth = 0.0f;
    float scale = 0.0f;
    glm::vec2 size{0.0f};
  };
  mutable Measured measured_;
  uint64_t version_ = 1;  // bumped by every change that alters the text's shape
};

}  // namespace engine::ui
