/*
 * Builds the mesh of a picture or plain rectangle and reports its layout sizes. Setters mark the
 * graphic dirty only when a value really changes, and OnPopulateMesh later reads the fields to
 * choose a sliced, partly filled or plain quad mesh. DrawingRect first settles the area, and
 * ImageMesh receives positions as fractions of it.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/image_mesh.h"

namespace engine::ui {
namespace {

// Tells the setters whether anything changed, so that setting the same value again causes no
// rebuild.
template <class T>
bool Change(T& field, T value) {
  if (field == value) {
    return false;
  }
  field = value;
  return true;
}

struct RadialShape {
  glm::vec2 center;
  float start;  // degrees where a clockwise fill begins
  float span;   // degrees a full fill covers
};

// Clockwise fills start at the counter-clockwise end of the origin's range and turn back.
RadialShape RadialFor(Image::FillMethod method, int origin) {
  // The origin indexes these tables directly, relying on SetFillOrigin's clamp to 0..3.
  switch (method) {
    case Image::FillMethod::Radial90: {
      const glm::vec2 centers[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      const float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
      return {centers[origin], starts[origin], 90.0f};
    }
    case Image::FillMethod::Radial180: {
      const glm::vec2 centers[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      const float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
      return {centers[origin], starts[origin], 180.0f};
    }
    default: {
      const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
      return {{0.5f, 0.5f}, starts[origin], 360.0f};
    }
  }
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
  if (sprite_ != sprite) {
    sprite_ = std::move(sprite);
    // The sprite decides the texture and the layout sizes as well as the vertices.
    SetAllDirty();
  }
}

void Image::SetType(Type type) {
  if (Change(type_, type)) {
    SetAllDirty();
  }
}

void Image::SetFillMethod(FillMethod method) {
  if (Change(fillMethod_, method)) {
    // An origin number means a different side for each method, so it starts over; set the method
    // before the origin.
    fillOrigin_ = 0;
    SetVerticesDirty();
  }
}

void Image::SetFillAmount(float amount) {
  // Clamped before comparing, so 1.5 on a full image changes nothing.
  if (Change(fillAmount_, std::clamp(amount, 0.0f, 1.0f))) {
    SetVerticesDirty();
  }
}

void Image::SetFillOrigin(int origin) {
  if (Change(fillOrigin_, std::clamp(origin, 0, 3))) {
    SetVerticesDirty();
  }
}

void Image::SetFillClockwise(bool clockwise) {
  if (Change(fillClockwise_, clockwise)) {
    SetVerticesDirty();
  }
}

void Image::SetPreserveAspect(bool preserve) {
  if (Change(preserveAspect_, preserve)) {
    SetVerticesDirty();
  }
}

void Image::SetFillCenter(bool fill) {
  if (Change(fillCenter_, fill)) {
    SetVerticesDirty();
  }
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (rect && sprite_) {
    // The anchors are brought together first, so that the size delta stands for the whole size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite_->size());
  }
}

render::TextureId Image::mainTexture() const {
  return sprite_ ? sprite_->texture : render::kWhiteTexture;
}

// Left and right borders together, the least width at which the corners don't overlap.
float Image::minWidth() const {
  if (sprite_ && type_ == Type::Sliced) {
    glm::vec4 border = sprite_->borderUnits();
    return border.x + border.z;
  }
  return 0.0f;
}

float Image::minHeight() const {
  if (sprite_ && type_ == Type::Sliced) {
    glm::vec4 border = sprite_->borderUnits();
    return border.y + border.w;
  }
  return 0.0f;
}

float Image::preferredWidth() const {
  return sprite_ ? sprite_->size().x : 0.0f;
}

float Image::preferredHeight() const {
  return sprite_ ? sprite_->size().y : 0.0f;
}

Rect Image::DrawingRect() const {
  Rect r = rectTransform()->rect();
  if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) {
    return r;
  }
  glm::vec2 spriteSize = sprite_->size();
  // An empty sprite or rectangle has no usable ratio, and this also keeps the divisions below from
  // zero.
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
    return r;
  }
  // Fit inside, and sit where the pivot says (a pivot at the bottom keeps it on the floor).
  float spriteRatio = spriteSize.x / spriteSize.y;
  glm::vec2 size = r.size();
  // A 200 × 100 sprite in a 100 × 100 rectangle has ratio 2 against 1, so it becomes 100 × 50. The
  // 50 left over goes below it in proportion to the pivot: none at 0, 25 at 0.5.
  if (spriteRatio > r.width / r.height) {
    size.y = r.width / spriteRatio;
  } else {
    size.x = r.height * spriteRatio;
  }
  glm::vec2 pivot = rectTransform()->pivot();
  glm::vec2 low = r.min() + (r.size() - size) * pivot;
  return {low.x, low.y, size.x, size.y};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  glm::vec2 uvMin = sprite_ ? sprite_->uvMin() : glm::vec2(0.0f);
  glm::vec2 uvMax = sprite_ ? sprite_->uvMax() : glm::vec2(1.0f);
  ImageMesh mesh(vh, DrawingRect(), uvMin, uvMax, color());
  if (type_ == Type::Sliced && sprite_ && sprite_->border != glm::vec4(0.0f)) {
    glm::vec2 region(sprite_->region.width, sprite_->region.height);
    // Borders become fractions of the sprite's region: 40 pixels of 96 is 0.417.
    glm::vec4 uvBorder = sprite_->border / glm::vec4(region, region);
    mesh.AddSliced(sprite_->borderUnits(), uvBorder, fillCenter_);
  } else if (type_ == Type::Filled && fillAmount_ < 1.0f) {
    AddFilled(mesh);
  } else {
    mesh.AddQuad(glm::vec2(0.0f), glm::vec2(1.0f));
  }
}

void Image::AddFilled(ImageMesh& mesh) const {
  float amount = fillAmount_;
  // An empty fill adds no geometry; a full one never gets here, since OnPopulateMesh draws it as a
  // plain quad.
  if (amount <= 0.0f) {
    return;
  }
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      // With amount 0.25 the left origin covers x 0 to 0.25 and the other 0.75 to 1.
      fillOrigin_ == 0 ? mesh.AddQuad({0.0f, 0.0f}, {amount, 1.0f})
                       : mesh.AddQuad({1.0f - amount, 0.0f}, {1.0f, 1.0f});
      return;
    case FillMethod::Vertical:
      fillOrigin_ == 0 ? mesh.AddQuad({0.0f, 0.0f}, {1.0f, amount})
                       : mesh.AddQuad({0.0f, 1.0f - amount}, {1.0f, 1.0f});
      return;
    default: {
      RadialShape shape = RadialFor(fillMethod_, fillOrigin_);
      float sweep = shape.span * amount;
      if (fillClockwise_) {
        mesh.AddRadial(shape.center, shape.start, -sweep);
      } else {
        // Counter-clockwise fills start at the range's other end. A quarter-full Radial90 from the
        // bottom left sweeps 90 to 67.5 degrees clockwise, or 0 to 22.5 this way.
        mesh.AddRadial(shape.center, shape.start - shape.span, sweep);
      }
    }
  }
}

}  // namespace engine::ui
