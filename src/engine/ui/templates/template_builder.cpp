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

void AddCanvas(GameObject* object, const CanvasSpec& spec) {
  object->AddComponent<Canvas>()->SetSortingOrder(spec.sortingOrder);
  auto* scaler = object->AddComponent<CanvasScaler>();
  scaler->referenceResolution = spec.referenceResolution;
  scaler->matchWidthOrHeight = spec.matchWidthOrHeight;
}

void AddGroup(GameObject* object, const CanvasGroupSpec& spec) {
  auto* group = object->AddComponent<CanvasGroup>();
  group->SetAlpha(spec.alpha);
  group->SetInteractable(spec.interactable);
  group->SetBlocksRaycasts(spec.blocksRaycasts);
  group->SetIgnoreParentGroups(spec.ignoreParentGroups);
}

void AddImage(GameObject* object, const ImageSpec& spec) {
  auto* image = object->AddComponent<Image>();
  image->SetColor(spec.color);
  image->SetType(spec.type);
  image->SetFillMethod(spec.fillMethod);
  image->SetFillOrigin(spec.fillOrigin);
  image->SetFillAmount(spec.fillAmount);
  image->SetFillClockwise(spec.fillClockwise);
  image->SetPreserveAspect(spec.preserveAspect);
  image->raycastTarget = spec.raycastTarget;
  if (spec.icon) {
    auto* icon = object->AddComponent<IconSprite>();
    icon->shape = *spec.icon;
    if (spec.cornerRadius > 0.0f) {
      icon->cornerRadius = spec.cornerRadius;
    }
  }
  if (spec.shadow) {
    auto* shadow = object->AddComponent<DropShadow>();
    shadow->color = spec.shadow->color;
    shadow->offset = spec.shadow->offset;
  }
}

void AddText(GameObject* object, const TextSpec& spec) {
  auto* text = object->AddComponent<Text>();
  text->SetText(spec.text);
  text->SetFontSize(spec.style.size);
  text->SetFontStyle(spec.style.bold ? render::FontStyle::Bold : render::FontStyle::Regular);
  text->SetColor(spec.style.color);
  text->SetAlignment(spec.style.alignment);
  text->SetLineSpacing(spec.style.lineSpacing);
  text->SetHorizontalOverflow(spec.wrap);
  text->SetSupportRichText(spec.richText);
  text->SetResizeTextForBestFit(spec.bestFit);
  text->SetResizeTextSizes(spec.minSize, spec.maxSize);
  text->raycastTarget = spec.raycastTarget;
}

void AddLinearLayout(GameObject* object, const LinearLayoutSpec& spec) {
  HorizontalOrVerticalLayoutGroup* group = spec.vertical
                                               ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                     object->AddComponent<VerticalLayoutGroup>())
                                               : object->AddComponent<HorizontalLayoutGroup>();
  group->SetPadding(spec.padding);
  group->SetChildAlignment(spec.childAlignment);
  group->SetSpacing(spec.spacing);
  group->SetChildControlWidth(spec.controlWidth);
  group->SetChildControlHeight(spec.controlHeight);
  group->SetChildForceExpandWidth(spec.expandWidth);
  group->SetChildForceExpandHeight(spec.expandHeight);
  group->SetReverseArrangement(spec.reverse);
}

void AddGridLayout(GameObject* object, const GridLayoutSpec& spec) {
  auto* grid = object->AddComponent<GridLayoutGroup>();
  grid->SetPadding(spec.padding);
  grid->SetChildAlignment(spec.childAlignment);
  grid->SetCellSize(spec.cellSize);
  grid->SetSpacing(spec.spacing);
  grid->SetStartCorner(spec.startCorner);
  grid->SetStartAxis(spec.startAxis);
  grid->SetConstraint(spec.constraint);
  grid->SetConstraintCount(spec.constraintCount);
}

void AddLayoutElement(GameObject* object, const LayoutElementSpec& spec) {
  auto* element = object->AddComponent<LayoutElement>();
  element->SetMinWidth(spec.minSize.x);
  element->SetMinHeight(spec.minSize.y);
  element->SetPreferredWidth(spec.preferredSize.x);
  element->SetPreferredHeight(spec.preferredSize.y);
  element->SetFlexibleWidth(spec.flexibleSize.x);
  element->SetFlexibleHeight(spec.flexibleSize.y);
  element->SetIgnoreLayout(spec.ignoreLayout);
  element->SetLayoutPriority(spec.priority);
}

void SetUp(Selectable* selectable, const SelectableSpec& spec) {
  selectable->transition = spec.transition;
  selectable->colors = spec.colors;
  selectable->SetInteractable(spec.interactable);
}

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
    slider->SetRange(node.slider->minValue, node.slider->maxValue);
    slider->SetWholeNumbers(node.slider->wholeNumbers);
  }
}

void AddScroll(GameObject* object, const ScrollSpec& spec) {
  auto* scroll = object->AddComponent<ScrollRect>();
  scroll->horizontal = spec.horizontal;
  scroll->vertical = spec.vertical;
  scroll->movementType = spec.movement;
  scroll->inertia = spec.inertia;
  scroll->elasticity = spec.elasticity;
  scroll->decelerationRate = spec.decelerationRate;
  scroll->scrollSensitivity = spec.scrollSensitivity;
}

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

template <class T>
T* ComponentBelow(RectTransform* rect, const std::string& relative) {
  RectTransform* found = Below(rect, relative);
  return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
}

void ConnectTarget(Selectable* selectable, RectTransform* rect, const SelectableSpec& spec) {
  if (!spec.target.empty()) {
    selectable->targetGraphic = ComponentBelow<Graphic>(rect, spec.target);
  }
}

}  // namespace

TemplateView TemplateBuilder::Build(const std::string& name, const TemplateNode& root,
                                    Transform* parent) {
  TemplateView view(name);
  TemplateBuilder builder(view);
  RectTransform* rect = builder.BuildNode(root, parent, "");
  builder.Connect(root, rect);
  return view;
}

RectTransform* TemplateBuilder::BuildNode(const TemplateNode& node, Transform* parent,
                                          const std::string& path) {
  RectTransform* rect = RectTransform::Create(node.name, parent);
  const RectSpec& r = node.rect;
  rect->SetLayout(r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta);
  AddComponents(rect->gameObject(), node);
  view_.Add(path, rect->gameObject());
  for (const TemplateNode& child : node.children) {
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
    toggle->graphic = ComponentBelow<Graphic>(rect, node.toggle->graphic);
    toggle->SetIsOnWithoutNotify(node.toggle->isOn);
  }
  if (node.slider) {
    auto* slider = object->GetComponent<Slider>();
    ConnectTarget(slider, rect, node.slider->selectable);
    slider->fillRect = Below(rect, node.slider->fill);
    slider->handleRect = Below(rect, node.slider->handle);
    slider->SetValueWithoutNotify(node.slider->value);
  }
  if (node.scroll) {
    auto* scroll = object->GetComponent<ScrollRect>();
    scroll->content = Below(rect, node.scroll->content);
    if (!node.scroll->viewport.empty()) {
      scroll->viewport = Below(rect, node.scroll->viewport);
    }
  }
  for (size_t i = 0; i < node.children.size(); ++i) {
    Connect(node.children[i], RectTransform::Of(rect->GetChild(i)));
  }
  if (!node.active) {
    object->SetActive(false);
  }
}

}  // namespace engine::ui
