/*
 * Turns a checked template tree into live UI objects in two passes over the same tree. BuildNode
 * creates an object under its parent, adds and sets its components through the Add functions, and
 * records it in the view by path. Connect then resolves the paths that nodes hold to one another
 * into pointers, sets toggle and slider values, and switches inactive nodes off. The passes are
 * separate because a reference can name a node created after its holder. Connect finds objects by
 * child index, so both passes rely on the same order of children.
 */
#include "engine/ui/templates/template_builder.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/icons/drop_shadow.h"
#include "engine/ui/icons/icon_sprite.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine::ui {
namespace {

void AddCanvas(GameObject* object, const CanvasSetup& setup) {
  object->AddComponent<Canvas>()->SetSortingOrder(setup.sortingOrder);
  auto* scaler = object->AddComponent<CanvasScaler>();
  scaler->referenceResolution = setup.referenceResolution;
  scaler->matchWidthOrHeight = setup.matchWidthOrHeight;
}

void AddGroup(GameObject* object, const CanvasGroupSetup& setup) {
  auto* group = object->AddComponent<CanvasGroup>();
  group->SetAlpha(setup.alpha);
  group->SetInteractable(setup.interactable);
  group->SetBlocksRaycasts(setup.blocksRaycasts);
  group->SetIgnoreParentGroups(setup.ignoreParentGroups);
}

void AddImage(GameObject* object, const ImageSetup& setup) {
  auto* image = object->AddComponent<Image>();
  image->SetColor(setup.color);
  image->SetType(setup.type);
  image->SetFillMethod(setup.fillMethod);
  image->SetFillOrigin(setup.fillOrigin);
  image->SetFillAmount(setup.fillAmount);
  image->SetFillClockwise(setup.fillClockwise);
  image->SetPreserveAspect(setup.preserveAspect);
  image->raycastTarget = setup.raycastTarget;
  // The icon is a second component on the same object and carries the corner radius, so
  // cornerRadius is read only when icon is set. At 0 the IconSprite keeps its own default radius.
  if (setup.icon) {
    auto* icon = object->AddComponent<IconSprite>();
    icon->shape = *setup.icon;
    if (setup.cornerRadius > 0.0f) {
      icon->cornerRadius = setup.cornerRadius;
    }
  }
  if (setup.shadow) {
    auto* shadow = object->AddComponent<DropShadow>();
    shadow->color = setup.shadow->color;
    shadow->offset = setup.shadow->offset;
  }
}

void AddText(GameObject* object, const TextSetup& setup) {
  auto* text = object->AddComponent<Text>();
  text->SetText(setup.text);
  text->SetFontSize(setup.style.size);
  text->SetFontStyle(setup.style.bold ? render::FontStyle::Bold : render::FontStyle::Regular);
  text->SetColor(setup.style.color);
  text->SetAlignment(setup.style.alignment);
  text->SetLineSpacing(setup.style.lineSpacing);
  text->SetHorizontalOverflow(setup.wrap);
  text->SetSupportRichText(setup.richText);
  text->SetResizeTextForBestFit(setup.bestFit);
  // Passed on even when bestFit is off, so the component then still holds the template's limits,
  // 10 and 40 by default.
  text->SetResizeTextSizes(setup.minSize, setup.maxSize);
  text->raycastTarget = setup.raycastTarget;
}

void AddLinearLayout(GameObject* object, const LinearLayoutSetup& setup) {
  // The two branches yield unrelated pointer types, so one is cast to the shared base and the
  // other converts to match. All settings below then go through that base.
  HorizontalOrVerticalLayoutGroup* group = setup.vertical
                                               ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                     object->AddComponent<VerticalLayoutGroup>())
                                               : object->AddComponent<HorizontalLayoutGroup>();
  group->SetPadding(setup.padding);
  group->SetChildAlignment(setup.childAlignment);
  group->SetSpacing(setup.spacing);
  group->SetChildControlWidth(setup.controlWidth);
  group->SetChildControlHeight(setup.controlHeight);
  group->SetChildForceExpandWidth(setup.expandWidth);
  group->SetChildForceExpandHeight(setup.expandHeight);
  group->SetReverseArrangement(setup.reverse);
}

void AddGridLayout(GameObject* object, const GridLayoutSetup& setup) {
  auto* grid = object->AddComponent<GridLayoutGroup>();
  grid->SetPadding(setup.padding);
  grid->SetChildAlignment(setup.childAlignment);
  grid->SetCellSize(setup.cellSize);
  grid->SetSpacing(setup.spacing);
  grid->SetStartCorner(setup.startCorner);
  grid->SetStartAxis(setup.startAxis);
  grid->SetConstraint(setup.constraint);
  grid->SetConstraintCount(setup.constraintCount);
}

// In each pair x is the width and y the height. The -1 defaults of LayoutElementSetup are handed
// on unchanged.
void AddLayoutElement(GameObject* object, const LayoutElementSetup& setup) {
  auto* element = object->AddComponent<LayoutElement>();
  element->SetMinWidth(setup.minSize.x);
  element->SetMinHeight(setup.minSize.y);
  element->SetPreferredWidth(setup.preferredSize.x);
  element->SetPreferredHeight(setup.preferredSize.y);
  element->SetFlexibleWidth(setup.flexibleSize.x);
  element->SetFlexibleHeight(setup.flexibleSize.y);
  element->SetIgnoreLayout(setup.ignoreLayout);
  element->SetLayoutPriority(setup.priority);
}

// Covers what button, toggle and slider have in common. The target graphic is left to
// ConnectTarget, since the node it names may not exist yet.
void SetUp(Selectable* selectable, const SelectableSetup& setup) {
  selectable->transition = setup.transition;
  selectable->colors = setup.colors;
  selectable->SetInteractable(setup.interactable);
}

// Adds at most one control per node: a button is taken before a toggle, and a toggle before a
// slider. A node with none of them passes through untouched.
void AddControl(GameObject* object, const TemplateNode& node) {
  if (node.button) {
    SetUp(object->AddComponent<Button>(), node.button->selectable);
  } else if (node.toggle) {
    auto* toggle = object->AddComponent<Toggle>();
    SetUp(toggle, node.toggle->selectable);
    toggle->toggleTransition =
        node.toggle->fade ? Toggle::ToggleTransition::Fade : Toggle::ToggleTransition::None;
  } else if (node.slider) {
    auto* slider = object->AddComponent<Slider>();
    SetUp(slider, node.slider->selectable);
    slider->SetDirection(node.slider->direction);
    // The range and whole-number mode are in place before Connect sets the value, so the value
    // arrives at a slider that already has its limits.
    slider->SetRange(node.slider->minValue, node.slider->maxValue);
    slider->SetWholeNumbers(node.slider->wholeNumbers);
  }
}

// Sets only what needs no other node. The content and viewport rectangles are looked up in
// Connect.
void AddScroll(GameObject* object, const ScrollSetup& setup) {
  auto* scroll = object->AddComponent<ScrollRect>();
  scroll->horizontal = setup.horizontal;
  scroll->vertical = setup.vertical;
  scroll->movementType = setup.movement;
  scroll->inertia = setup.inertia;
  scroll->elasticity = setup.elasticity;
  scroll->decelerationRate = setup.decelerationRate;
  scroll->scrollSensitivity = setup.scrollSensitivity;
}

// An empty optional means the component is not added at all, rather than added with defaults. The
// mask has no settings, so a plain flag stands for it.
void AddComponents(GameObject* object, const TemplateNode& node) {
  if (node.canvas)
    AddCanvas(object, *node.canvas);
  if (node.canvasGroup)
    AddGroup(object, *node.canvasGroup);
  if (node.image)
    AddImage(object, *node.image);
  if (node.text)
    AddText(object, *node.text);
  if (node.mask)
    object->AddComponent<RectMask2D>();
  if (node.linearLayout)
    AddLinearLayout(object, *node.linearLayout);
  if (node.gridLayout)
    AddGridLayout(object, *node.gridLayout);
  if (node.fitter) {
    auto* fitter = object->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(node.fitter->horizontal);
    fitter->SetVerticalFit(node.fitter->vertical);
  }
  if (node.layoutElement)
    AddLayoutElement(object, *node.layoutElement);
  AddControl(object, node);
  if (node.scroll)
    AddScroll(object, *node.scroll);
}

// The object at `relative` below `rect` ("." for itself), or null (also for "").
RectTransform* Below(RectTransform* rect, const std::string& relative) {
  if (relative.empty()) {
    return nullptr;
  }
  if (relative == ".") {
    return rect;
  }
  return RectTransform::Of(rect->Find(relative));
}

// Gives null when the path leads to no object, so callers can assign the result directly.
template <class T>
T* ComponentBelow(RectTransform* rect, const std::string& relative) {
  RectTransform* found = Below(rect, relative);
  return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
}

void ConnectTarget(Selectable* selectable, RectTransform* rect, const SelectableSetup& setup) {
  // An empty target leaves targetGraphic as the component has it. Assigning without this test
  // would overwrite it with null, because Below answers null for an empty path.
  if (!setup.target.empty()) {
    selectable->targetGraphic = ComponentBelow<Graphic>(rect, setup.target);
  }
}

}  // namespace

TemplateView TemplateBuilder::Build(const std::string& name, const TemplateNode& root,
                                    Transform* parent) {
  TemplateView view(name);
  // The builder keeps a reference to this local view and fills it in place, so the view is
  // declared first and returned only after both passes.
  TemplateBuilder builder(view);
  // The root's path is empty, so the root's name is not part of the recorded paths.
  RectTransform* rect = builder.BuildNode(root, parent, "");
  builder.Connect(root, rect);
  return view;
}

RectTransform* TemplateBuilder::BuildNode(const TemplateNode& node, Transform* parent,
                                          const std::string& path) {
  RectTransform* rect = RectTransform::Create(node.name, parent);
  const RectSetup& r = node.rect;
  rect->SetLayout(r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta);
  AddComponents(rect->gameObject(), node);
  view_.Add(path, rect->gameObject());
  for (const TemplateNode& child : node.children) {
    // A child of the root is recorded as "TopBar", without a leading slash, and its own child as
    // "TopBar/Coins".
    BuildNode(child, rect, path.empty() ? child.name : path + "/" + child.name);
  }
  return rect;
}

// References once every node exists, then the values that show through them; inactive
// nodes are switched off last, so every component has woken once.
void TemplateBuilder::Connect(const TemplateNode& node, RectTransform* rect) {
  GameObject* object = rect->gameObject();
  if (node.button) {
    ConnectTarget(object->GetComponent<Button>(), rect, node.button->selectable);
  }
  if (node.toggle) {
    auto* toggle = object->GetComponent<Toggle>();
    ConnectTarget(toggle, rect, node.toggle->selectable);
    // An empty or unresolved path makes the graphic null. The graphic is assigned before the state
    // below, so that setting isOn can already show through it.
    toggle->graphic = ComponentBelow<Graphic>(rect, node.toggle->graphic);
    toggle->SetIsOnWithoutNotify(node.toggle->isOn);
  }
  if (node.slider) {
    auto* slider = object->GetComponent<Slider>();
    ConnectTarget(slider, rect, node.slider->selectable);
    // The fill and handle are assigned before the value for the same reason. Either is null when
    // its path is empty.
    slider->fillRect = Below(rect, node.slider->fill);
    slider->handleRect = Below(rect, node.slider->handle);
    slider->SetValueWithoutNotify(node.slider->value);
  }
  if (node.scroll) {
    auto* scroll = object->GetComponent<ScrollRect>();
    scroll->content = Below(rect, node.scroll->content);
    // An empty viewport path leaves the component's own viewport alone, whereas an empty content
    // path above sets content to null.
    if (!node.scroll->viewport.empty()) {
      scroll->viewport = Below(rect, node.scroll->viewport);
    }
  }
  for (size_t i = 0; i < node.children.size(); ++i) {
    // Child i of the object belongs to child i of the node because BuildNode created them in that
    // order. Anything that adds or reorders children between the passes would break this pairing.
    Connect(node.children[i], RectTransform::Of(rect->GetChild(i)));
  }
  // The recursion has returned by now, so the subtree is connected and an inactive child is
  // switched off before its parent.
  if (!node.active) {
    object->SetActive(false);
  }
}

}  // namespace engine::ui
