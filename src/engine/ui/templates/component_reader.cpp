/*
 * Fills one part of a template node from its JSON settings. Read picks the part by kind, creates
 * it with its defaults and lets the matching method overwrite the fields through a UiFieldReader.
 * Theme names are resolved on the way by Named, so the node receives values, not names. Problems
 * from this class and from the field reader go to the same error string, which the caller must
 * check besides the result of Read. Within a method the order of reads matters, since later fields
 * build on or override earlier ones.
 */
#include "engine/ui/templates/component_reader.h"

#include "engine/ui/templates/ui_names.h"

namespace engine::ui {
namespace {

using nlohmann::json;

// The returned lambda holds the array by reference. That works for the namespace-level tables
// below, which live as long as the program; a local array would dangle if the lambda outlived it.
template <class E, size_t N>
auto Names(const std::array<std::string_view, N>& names) {
  return [&names](std::string_view name) { return EnumFromName<E>(name, names); };
}

constexpr std::array<std::string_view, 3> kImageTypes = {"simple", "sliced", "filled"};
constexpr std::array<std::string_view, 5> kFillMethods = {"horizontal", "vertical", "radial90",
                                                          "radial180", "radial360"};
// Listed in the order of Selectable::Transition, as kDirections follows Slider::Direction. The
// lookup is given no other link between a name and its enumerator, so change both together.
constexpr std::array<std::string_view, 3> kTransitions = {"none", "colorTint", "spriteSwap"};
constexpr std::array<std::string_view, 4> kDirections = {"leftToRight", "rightToLeft",
                                                         "bottomToTop", "topToBottom"};
constexpr std::array<std::string_view, 3> kMovements = {"unrestricted", "elastic", "clamped"};
constexpr std::array<std::string_view, 4> kCorners = {"top-left", "top-right", "bottom-left",
                                                      "bottom-right"};
constexpr std::array<std::string_view, 2> kAxes = {"horizontal", "vertical"};
constexpr std::array<std::string_view, 3> kFits = {"unconstrained", "min", "preferred"};
// Counted in bytes, so a UTF-8 character outside ASCII uses more than one. The message in ReadText
// spells the number out and must change with it.
constexpr size_t kMaxText = 4096;
constexpr float kSmallestFit = 0.6f;  // a fitted text stays legible beside its neighbours

}  // namespace

void ComponentReader::Refuse(const std::string& problem) {
  // Keeps the first problem; later ones, often its consequences, don't replace it.
  if (error_.empty()) {
    error_ = file_ + ": " + nodePath_ + ": " + problem;
  }
}

template <class T>
const T* ComponentReader::Named(const std::map<std::string, T>& table, const std::string& name,
                                const char* what) {
  // On null the refusal is already recorded, so callers just skip the assignment and keep the
  // value they had.
  const T* value = Theme::Lookup(table, name);
  if (value == nullptr) {
    Refuse(std::string("unknown ") + what + " \"" + name + "\"");
  }
  return value;
}

bool ComponentReader::Read(const std::string& kind, const json& settings, TemplateNode& node) {
  UiFieldReader r(settings, file_, nodePath_ + ": " + kind, error_);
  // True here doesn't mean the component was read: false is reserved for an unknown kind, and this
  // return comes before the kind is looked at.
  if (!r.ok()) {
    return true;
  }
  if (kind == "image") {
    ReadImage(r, node.image.emplace());
  } else if (kind == "text") {
    ReadText(r, node.text.emplace());
  } else if (kind == "button") {
    ReadSelectable(r, node.button.emplace().selectable);
  } else if (kind == "toggle") {
    ReadToggle(r, node.toggle.emplace());
  } else if (kind == "slider") {
    ReadSlider(r, node.slider.emplace());
  } else if (kind == "scroll") {
    ReadScroll(r, node.scroll.emplace());
  } else if (kind == "horizontalLayout" || kind == "verticalLayout") {
    // Both kinds share one setup, told apart by this flag, so a node holds a single linear layout
    // and reading the second kind replaces the first.
    node.linearLayout.emplace().vertical = kind == "verticalLayout";
    ReadLinear(r, *node.linearLayout);
  } else if (kind == "gridLayout") {
    ReadGrid(r, node.gridLayout.emplace());
  } else if (kind == "sizeFitter") {
    ReadFitter(r, node.fitter.emplace());
  } else if (kind == "layoutElement") {
    ReadElement(r, node.layoutElement.emplace());
  } else if (kind == "canvasGroup") {
    ReadGroup(r, node.canvasGroup.emplace());
  } else if (kind == "canvas") {
    ReadCanvas(r, node.canvas.emplace());
  } else if (kind == "mask") {
    // Has no fields of its own, so whatever the settings contain is left to the unknown-field
    // check.
    node.mask = true;
  } else {
    return false;
  }
  // Must follow the branch: the check is given no list of names, so the reads above are what tell
  // it which fields are known.
  r.RejectUnknownFields();
  return true;
}

void ComponentReader::PaletteColor(UiFieldReader& r, const char* field, glm::vec4& out) {
  std::string name;
  r.Text(field, name);
  if (!name.empty()) {
    if (const glm::vec4* color = Named(theme_.colors, name, "colour")) {
      // The palette's alpha scales the one already in out: 0.5 there and 0.8 in the palette give
      // 0.4. The red, green and blue are replaced.
      out = glm::vec4(glm::vec3(*color), out.a * color->a);
    }
  }
}

void ComponentReader::NumberOrName(UiFieldReader& r, const char* field,
                                   const std::map<std::string, float>& table, const char* what,
                                   float& out) {
  // An absent field or an unknown name leaves out untouched; the latter is also refused. Any other
  // JSON type, such as true, fails the field.
  const json* value = r.Raw(field);
  if (value == nullptr) {
    return;
  }
  if (value->is_number()) {
    out = value->get<float>();
  } else if (value->is_string()) {
    if (const float* named = Named(table, value->get<std::string>(), what)) {
      out = *named;
    }
  } else {
    r.Fail(field, std::string("must be a number or the name of a theme ") + what);
  }
}

void ComponentReader::ReadImage(UiFieldReader& r, ImageSetup& image) {
  // Read before the colour, because PaletteColor multiplies the palette's alpha into this one.
  r.Number("alpha", image.color.a);
  PaletteColor(r, "color", image.color);
  std::string name;
  r.Text("icon", name);
  if (!name.empty()) {
    if (const IconShape* icon = Named(theme_.icons, name, "icon")) {
      image.icon = *icon;
    }
  }
  NumberOrName(r, "corner", theme_.radii, "radius", image.cornerRadius);
  // A positive radius overrides the icon chosen above and makes the image sliced. A radius of 0
  // leaves both as they were.
  if (image.cornerRadius > 0.0f) {
    image.icon = IconShape::Rounded;
    image.type = Image::Type::Sliced;
  }
  name.clear();
  r.Text("shadow", name);
  if (!name.empty()) {
    if (const ShadowStyle* shadow = Named(theme_.shadows, name, "shadow")) {
      image.shadow = *shadow;
    }
  }
  // Comes after the corner, so an explicit type wins over the Sliced set there. A "fill" object
  // comes later still and makes the image Filled whatever the type says.
  r.Choice("type", image.type, Names<Image::Type>(kImageTypes), "image type");
  if (r.Has("fill")) {
    r.Object<UiFieldReader>("fill", [&](UiFieldReader& fill) { ReadFill(fill, image); });
  }
  r.Flag("preserveAspect", image.preserveAspect);
  r.Flag("raycastTarget", image.raycastTarget);
}

void ComponentReader::ReadFill(UiFieldReader& r, ImageSetup& image) {
  image.type = Image::Type::Filled;
  r.Choice("method", image.fillMethod, Names<Image::FillMethod>(kFillMethods), "fill method");
  r.Whole("origin", image.fillOrigin);
  r.Number("amount", image.fillAmount);
  r.Flag("clockwise", image.fillClockwise);
}

void ComponentReader::ReadText(UiFieldReader& r, TextSetup& text) {
  r.Text("text", text.text);
  if (text.text.size() > kMaxText) {
    r.Fail("text", "is longer than 4096 bytes");
  }
  // This name is looked up even when the field is absent, so a theme without "body" has each text
  // that names no style refused.
  std::string style = "body";
  r.Text("style", style);
  if (const TextStyle* named = Named(theme_.textStyles, style, "text style")) {
    // Copies the whole style first; colour and alignment below then override single members of the
    // copy.
    text.style = *named;
  }
  PaletteColor(r, "color", text.style.color);
  r.Choice("align", text.style.alignment, TextAnchorFromName, "alignment");
  bool wrap = true;
  r.Flag("wrap", wrap);
  text.wrap = wrap ? Text::HorizontalWrapMode::Wrap : Text::HorizontalWrapMode::Overflow;
  r.Flag("richText", text.richText);
  // Shrinking to fit starts from the style's size, so a larger text scale still applies.
  r.Flag("bestFit", text.bestFit);
  // Set whether or not bestFit is on. A style of size 40 may shrink to about 24.
  text.maxSize = text.style.size;
  text.minSize = text.style.size * kSmallestFit;
  r.Flag("raycastTarget", text.raycastTarget);
}

// Shared by buttons, toggles and sliders, so a field added here becomes valid for all three. The
// target is stored as text and not looked up here.
void ComponentReader::ReadSelectable(UiFieldReader& r, SelectableSetup& selectable) {
  r.Choice("transition", selectable.transition, Names<Selectable::Transition>(kTransitions),
           "transition");
  std::string tint;
  r.Text("tint", tint);
  if (!tint.empty()) {
    if (const ColorBlock* colors = Named(theme_.tints, tint, "tint")) {
      selectable.colors = *colors;
    }
  }
  r.Flag("interactable", selectable.interactable);
  r.Text("target", selectable.target);
}

void ComponentReader::ReadToggle(UiFieldReader& r, ToggleSetup& toggle) {
  ReadSelectable(r, toggle.selectable);
  r.Flag("isOn", toggle.isOn);
  r.Text("graphic", toggle.graphic);
  r.Flag("fade", toggle.fade);
}

void ComponentReader::ReadSlider(UiFieldReader& r, SliderSetup& slider) {
  ReadSelectable(r, slider.selectable);
  r.Text("fill", slider.fill);
  r.Text("handle", slider.handle);
  r.Choice("direction", slider.direction, Names<Slider::Direction>(kDirections), "direction");
  r.Number("min", slider.minValue);
  r.Number("max", slider.maxValue);
  r.Number("value", slider.value);
  r.Flag("wholeNumbers", slider.wholeNumbers);
  // Refused here, whereas Slider::SetRange would quietly raise the maximum. Equal limits pass.
  if (slider.maxValue < slider.minValue) {
    r.Fail("max", "must not be below \"min\"");
  }
}

void ComponentReader::ReadScroll(UiFieldReader& r, ScrollSetup& scroll) {
  r.Text("content", scroll.content);
  r.Text("viewport", scroll.viewport);
  r.Flag("horizontal", scroll.horizontal);
  r.Flag("vertical", scroll.vertical);
  r.Choice("movement", scroll.movement, Names<ScrollRect::MovementType>(kMovements),
           "movement type");
  r.Flag("inertia", scroll.inertia);
  r.Number("elasticity", scroll.elasticity);
  r.Number("deceleration", scroll.decelerationRate);
  r.Number("sensitivity", scroll.scrollSensitivity);
  // The content path is the one required field; an empty viewport is not refused here.
  if (scroll.content.empty()) {
    r.Fail("content", "is missing (the path of the scrolled content)");
  }
}

void ComponentReader::Padding(UiFieldReader& r, RectOffset& padding) {
  const json* value = r.Raw("padding");
  if (value == nullptr) {
    return;
  }
  if (value->is_number()) {
    const auto all = value->get<float>();
    // A single number covers all four sides, so 8 gives 8 on each.
    padding = {all, all, all, all};
  } else if (value->is_array() && value->size() == 4 &&
             std::all_of(value->begin(), value->end(),
                         [](const json& v) { return v.is_number(); })) {
    // The braces fill RectOffset in the array's order: [4, 6, 10, 0] is left 4, right 6, top 10,
    // bottom 0. Sprite::border uses a different order. The type check above matters because
    // get<float> throws on a string.
    padding = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
               (*value)[3].get<float>()};
  } else {
    r.Fail("padding", "must be a number or [left, right, top, bottom]");
  }
}

void ComponentReader::ReadLinear(UiFieldReader& r, LinearLayoutSetup& layout) {
  Padding(r, layout.padding);
  // Accepts a number or a theme name, unlike the grid's spacing, which is a plain pair of numbers.
  NumberOrName(r, "spacing", theme_.spacing, "spacing", layout.spacing);
  r.Choice("align", layout.childAlignment, TextAnchorFromName, "alignment");
  r.Flag("controlWidth", layout.controlWidth);
  r.Flag("controlHeight", layout.controlHeight);
  r.Flag("expandWidth", layout.expandWidth);
  r.Flag("expandHeight", layout.expandHeight);
  r.Flag("reverse", layout.reverse);
}

void ComponentReader::ReadGrid(UiFieldReader& r, GridLayoutSetup& grid) {
  Padding(r, grid.padding);
  r.Choice("align", grid.childAlignment, TextAnchorFromName, "alignment");
  r.Vec2("cellSize", grid.cellSize);
  r.Vec2("spacing", grid.spacing);
  r.Choice("startCorner", grid.startCorner, Names<GridLayoutGroup::Corner>(kCorners), "corner");
  r.Choice("startAxis", grid.startAxis, Names<GridLayoutGroup::Axis>(kAxes), "axis");
  // Columns win: when both fields are present, "rows" is not read. With neither, the constraint
  // keeps its default.
  if (r.Has("columns")) {
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    r.Whole("columns", grid.constraintCount);
  } else if (r.Has("rows")) {
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    r.Whole("rows", grid.constraintCount);
  }
  // Runs even when neither field is given, so the default count must lie within 1 to 1000 too.
  if (grid.constraintCount < 1 || grid.constraintCount > 1000) {
    r.Fail(grid.constraint == GridLayoutGroup::Constraint::FixedRowCount ? "rows" : "columns",
           "must be between 1 and 1000");
  }
}

void ComponentReader::ReadFitter(UiFieldReader& r, FitterSetup& fitter) {
  r.Choice("horizontal", fitter.horizontal, Names<ContentSizeFitter::FitMode>(kFits), "fit");
  r.Choice("vertical", fitter.vertical, Names<ContentSizeFitter::FitMode>(kFits), "fit");
}

// Sizes and priority get no range check here, because a negative value is meaningful: -1 stands
// for not given.
void ComponentReader::ReadElement(UiFieldReader& r, LayoutElementSetup& element) {
  r.Vec2("minSize", element.minSize);
  r.Vec2("preferredSize", element.preferredSize);
  r.Vec2("flexibleSize", element.flexibleSize);
  r.Flag("ignoreLayout", element.ignoreLayout);
  r.Whole("priority", element.priority);
}

void ComponentReader::ReadGroup(UiFieldReader& r, CanvasGroupSetup& group) {
  r.Number("alpha", group.alpha);
  r.Flag("interactable", group.interactable);
  r.Flag("blocksRaycasts", group.blocksRaycasts);
  r.Flag("ignoreParentGroups", group.ignoreParentGroups);
}

void ComponentReader::ReadCanvas(UiFieldReader& r, CanvasSetup& canvas) {
  r.Whole("sortingOrder", canvas.sortingOrder);
  r.Vec2("referenceResolution", canvas.referenceResolution);
  // The quoted names are the template format: "match" fills matchWidthOrHeight. Renaming the
  // member leaves templates valid; renaming the string breaks those that use it.
  r.Number("match", canvas.matchWidthOrHeight);
}

}  // namespace engine::ui
