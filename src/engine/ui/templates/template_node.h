#pragma once
// A UI template once read and checked: a tree of named nodes, each with its rectangle and
// the settings of the toolkit components it carries, every theme name already turned into
// its value. Nested templates are already expanded into it, so building it needs nothing
// else. References between nodes (a toggle's check mark, a slider's fill) are node paths
// relative to the node that holds them ("." for itself).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/color_block.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/icons/icon_shape.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/templates/theme.h"
#include "engine/ui/text.h"

namespace engine::ui {

struct RectSetup {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
};

struct ImageSetup {
  glm::vec4 color{1.0f};
  std::optional<IconShape> icon;
  float cornerRadius = 0.0f;  // above 0: a rounded, sliced panel
  Image::Type type = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Radial360;  // as Image has it
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool raycastTarget = true;
  std::optional<ShadowStyle> shadow;
};

struct TextSetup {
  std::string text;
  TextStyle style;
  Text::HorizontalWrapMode wrap = Text::HorizontalWrapMode::Wrap;
  bool richText = true;
  bool bestFit = false;
  float minSize = 10.0f;
  float maxSize = 40.0f;
  bool raycastTarget = false;  // labels let presses through to what they label
};

struct SelectableSetup {
  Selectable::Transition transition = Selectable::Transition::ColorTint;
  ColorBlock colors;
  bool interactable = true;
  std::string target;  // the graphic showing the state; empty: the node's own
};

struct ButtonSetup {
  SelectableSetup selectable;
};

struct ToggleSetup {
  SelectableSetup selectable;
  bool isOn = true;
  std::string graphic;  // the check mark
  bool fade = true;
};

struct SliderSetup {
  SelectableSetup selectable;
  std::string fill;
  std::string handle;
  Slider::Direction direction = Slider::Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
};

struct ScrollSetup {
  std::string content;
  std::string viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic;
  bool inertia = true;
  float elasticity = 0.1f;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40.0f;
};

struct LinearLayoutSetup {
  bool vertical = false;
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  float spacing = 0.0f;
  bool controlWidth = true;
  bool controlHeight = true;
  bool expandWidth = true;
  bool expandHeight = true;
  bool reverse = false;
};

struct GridLayoutSetup {
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  GridLayoutGroup::Corner startCorner = GridLayoutGroup::Corner::UpperLeft;
  GridLayoutGroup::Axis startAxis = GridLayoutGroup::Axis::Horizontal;
  GridLayoutGroup::Constraint constraint = GridLayoutGroup::Constraint::Flexible;
  int constraintCount = 2;
};

struct FitterSetup {
  ContentSizeFitter::FitMode horizontal = ContentSizeFitter::FitMode::Unconstrained;
  ContentSizeFitter::FitMode vertical = ContentSizeFitter::FitMode::Unconstrained;
};

struct LayoutElementSetup {
  glm::vec2 minSize{-1.0f};
  glm::vec2 preferredSize{-1.0f};
  glm::vec2 flexibleSize{-1.0f};
  bool ignoreLayout = false;
  int priority = 1;
};

struct CanvasGroupSetup {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

struct CanvasSetup {
  int sortingOrder = 0;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
};

struct TemplateNode {
  std::string name;
  std::string path;  // from the template's root, "/TopBar/Coins"
  bool active = true;
  RectSetup rect;
  std::optional<CanvasSetup> canvas;
  std::optional<CanvasGroupSetup> canvasGroup;
  std::optional<ImageSetup> image;
  std::optional<TextSetup> text;
  bool mask = false;
  std::optional<LinearLayoutSetup> linearLayout;
  std::optional<GridLayoutSetup> gridLayout;
  std::optional<FitterSetup> fitter;
  std::optional<LayoutElementSetup> layoutElement;
  std::optional<ButtonSetup> button;
  std::optional<ToggleSetup> toggle;
  std::optional<SliderSetup> slider;
  std::optional<ScrollSetup> scroll;
  std::vector<TemplateNode> children;
};

}  // namespace engine::ui

namespace engine::ui {

// The node at `relative` below `from` ("Label", "Fill Area/Fill"; "." or "" is `from`),
// or null.
const TemplateNode* FindNode(const TemplateNode& from, std::string_view relative);

}  // namespace engine::ui
