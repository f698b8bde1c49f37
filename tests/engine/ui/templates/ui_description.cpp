/*
 * Walks a UI tree depth first and writes it to one string stream: a line for each node, then an
 * indented line for each component it recognises. Describe sets the number format and starts
 * DescribeNode at the root; DescribeNode writes the placement, passes the object to four functions
 * in a fixed order, then calls itself for the children. An absent component writes nothing, so a
 * difference between two trees can show up as a missing line. Enums are written as their numbers
 * and flags as 0 or 1.
 */
#include "ui_description.h"

#include <iomanip>
#include <sstream>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/icons/drop_shadow.h"
#include "engine/ui/icons/icon_sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace template_testing {
namespace {

using namespace engine::ui;

std::ostream& operator<<(std::ostream& out, glm::vec2 v) {
  return out << "(" << v.x << "," << v.y << ")";
}
std::ostream& operator<<(std::ostream& out, glm::vec4 v) {
  return out << "(" << v.r << "," << v.g << "," << v.b << "," << v.a << ")";
}
std::ostream& operator<<(std::ostream& out, const RectOffset& p) {
  return out << "[" << p.left << "," << p.right << "," << p.top << "," << p.bottom << "]";
}

// Gives the name alone, not the path. An unset reference gives "-", so the field still has a value
// in the line.
std::string NameOf(const engine::Component* component) {
  return component == nullptr ? "-" : component->gameObject()->name;
}

// Starts with a space and writes no line end, because it continues a line that the caller has
// begun and will close.
void DescribeSelectable(std::ostream& out, const Selectable& s) {
  out << " transition=" << static_cast<int>(s.transition) << " pressed=" << s.colors.pressedColor
      << " fade=" << s.colors.fadeDuration << " interactable=" << s.interactable()
      << " target=" << NameOf(s.targetGraphic.get());
}

void DescribeGraphics(std::ostream& out, const engine::GameObject& o) {
  if (const auto* i = o.GetComponent<Image>()) {
    out << "  Image color=" << i->color() << " type=" << static_cast<int>(i->type())
        << " method=" << static_cast<int>(i->fillMethod()) << " amount=" << i->fillAmount()
        << " origin=" << i->fillOrigin() << " raycast=" << i->raycastTarget << "\n";
  }
  if (const auto* s = o.GetComponent<IconSprite>()) {
    out << "  IconSprite shape=" << static_cast<int>(s->shape) << " radius=" << s->cornerRadius
        << "\n";
  }
  if (const auto* d = o.GetComponent<DropShadow>()) {
    out << "  DropShadow color=" << d->color << " offset=" << d->offset << "\n";
  }
  if (const auto* t = o.GetComponent<Text>()) {
    out << "  Text \"" << t->text() << "\" size=" << t->fontSize()
        << " style=" << static_cast<int>(t->fontStyle()) << " color=" << t->color()
        << " align=" << static_cast<int>(t->alignment())
        << " wrap=" << static_cast<int>(t->horizontalOverflow())
        << " bestFit=" << t->resizeTextForBestFit() << " raycast=" << t->raycastTarget << "\n";
  }
}

void DescribeLayout(std::ostream& out, const engine::GameObject& o) {
  // The pairs of flags are written without a gap, width first: control=10 means that the width is
  // controlled and the height isn't.
  if (const auto* g = o.GetComponent<HorizontalOrVerticalLayoutGroup>()) {
    out << "  LinearLayout padding=" << g->padding() << " spacing=" << g->spacing()
        << " align=" << static_cast<int>(g->childAlignment())
        << " control=" << g->childControlWidth() << g->childControlHeight()
        << " expand=" << g->childForceExpandWidth() << g->childForceExpandHeight()
        << " reverse=" << g->reverseArrangement() << "\n";
  }
  if (const auto* g = o.GetComponent<GridLayoutGroup>()) {
    out << "  Grid cell=" << g->cellSize() << " spacing=" << g->spacing()
        << " constraint=" << static_cast<int>(g->constraint()) << " count=" << g->constraintCount()
        << "\n";
  }
  if (const auto* f = o.GetComponent<ContentSizeFitter>()) {
    out << "  Fitter " << static_cast<int>(f->horizontalFit()) << "/"
        << static_cast<int>(f->verticalFit()) << "\n";
  }
  // Width and height are put into a vec2 just to be written in the same (x,y) form as other pairs.
  if (const auto* e = o.GetComponent<LayoutElement>()) {
    out << "  LayoutElement preferred=" << glm::vec2(e->preferredWidth(), e->preferredHeight())
        << " flexible=" << glm::vec2(e->flexibleWidth(), e->flexibleHeight()) << "\n";
  }
}

void DescribeControls(std::ostream& out, const engine::GameObject& o) {
  // The Button line is left out where the object has a Toggle, whose own line already carries the
  // same selectable settings.
  if (const auto* b = o.GetComponent<Button>();
      b != nullptr && o.GetComponent<Toggle>() == nullptr) {
    out << "  Button";
    DescribeSelectable(out, *b);
    out << "\n";
  }
  if (const auto* t = o.GetComponent<Toggle>()) {
    out << "  Toggle isOn=" << t->isOn() << " graphic=" << NameOf(t->graphic.get());
    DescribeSelectable(out, *t);
    out << "\n";
  }
  if (const auto* s = o.GetComponent<Slider>()) {
    out << "  Slider value=" << s->value() << " fill=" << NameOf(s->fillRect.get())
        << " handle=" << NameOf(s->handleRect.get());
    DescribeSelectable(out, *s);
    out << "\n";
  }
  // The axes are a flag pair too, horizontal first: axes=01 scrolls vertically.
  if (const auto* s = o.GetComponent<ScrollRect>()) {
    out << "  Scroll content=" << NameOf(s->content.get()) << " axes=" << s->horizontal
        << s->vertical << " movement=" << static_cast<int>(s->movementType) << "\n";
  }
}

void DescribeGroups(std::ostream& out, const engine::GameObject& o) {
  if (const auto* c = o.GetComponent<Canvas>()) {
    out << "  Canvas order=" << c->sortingOrder() << "\n";
  }
  if (const auto* s = o.GetComponent<CanvasScaler>()) {
    out << "  Scaler reference=" << s->referenceResolution << "\n";
  }
  if (const auto* g = o.GetComponent<CanvasGroup>()) {
    out << "  CanvasGroup alpha=" << g->alpha() << " interactable=" << g->interactable() << "\n";
  }
  // For the mask, being present is all that is recorded.
  if (o.GetComponent<RectMask2D>() != nullptr) {
    out << "  RectMask2D\n";
  }
}

// The caller builds the path. The root gets an empty one, so its line starts at " active=" and its
// own name isn't written, while a node Label under the root's child Box reads /Box/Label. The rect
// must not be null.
void DescribeNode(std::ostream& out, const RectTransform* rect, const std::string& path) {
  const engine::GameObject& o = *rect->gameObject();
  out << path << " active=" << o.activeSelf() << " anchors=" << rect->anchorMin()
      << rect->anchorMax() << " pivot=" << rect->pivot() << " pos=" << rect->anchoredPosition()
      << " size=" << rect->sizeDelta() << " rect=" << glm::vec2(rect->rect().x, rect->rect().y)
      << glm::vec2(rect->rect().width, rect->rect().height) << "\n";
  DescribeGroups(out, o);
  DescribeGraphics(out, o);
  DescribeLayout(out, o);
  DescribeControls(out, o);
  for (size_t i = 0; i < rect->childCount(); ++i) {
    // The result is used without a check, so each object in the tree must carry a RectTransform.
    const RectTransform* child = RectTransform::Of(rect->GetChild(i));
    DescribeNode(out, child, path + "/" + child->gameObject()->name);
  }
}

}  // namespace

std::string Describe(const RectTransform* root) {
  std::ostringstream out;
  // Both settings stay on the stream for all later writes. Two decimals even out tiny differences
  // in layout arithmetic: 0.501 and 0.499 both read 0.50.
  out << std::fixed << std::setprecision(2);
  DescribeNode(out, root, "");
  return out.str();
}

}  // namespace template_testing
