// A template with every component kind builds the same tree, laid out the same, as the
// code that a screen would otherwise write by hand.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/icons/drop_shadow.h"
#include "engine/ui/icons/icon_sprite.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/screen.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "support/loop_fixture.h"
#include "template_fixture.h"
#include "ui_description.h"

namespace {

using namespace engine::ui;

// The template side of the comparison; BuildInCode is its counterpart, so a value changed here
// must be changed there too. Names such as "card", "coral" and "m" are resolved through the theme.
// References like "graphic" or "content" name a node relative to the one that holds them, and "."
// is that node itself.
constexpr const char* kEveryKind = R"({
  "name": "Root",
  "canvas": {"sortingOrder": 3, "referenceResolution": [1080, 1920]},
  "canvasGroup": {"alpha": 0.8},
  "children": [
    {"name": "Panel", "rect": {"anchor": "top-left", "pos": [20, -30], "size": [400, 300]},
     "image": {"color": "card", "corner": "card", "shadow": "card", "raycastTarget": false},
     "verticalLayout": {"padding": [10, 12, 14, 16], "spacing": "m", "align": "top",
                        "expandHeight": false},
     "sizeFitter": {"vertical": "preferred"},
     "children": [
       {"name": "Title", "text": {"text": "Hello", "style": "header"},
        "layoutElement": {"preferredSize": [-1, 50]}},
       {"name": "Buy", "image": {"color": "coral"}, "button": {"tint": "strong"},
        "layoutElement": {"preferredSize": [200, 60]}},
       {"name": "Sound", "image": {"color": "ink"},
        "toggle": {"graphic": "Check", "isOn": false, "target": "."},
        "layoutElement": {"preferredSize": [-1, 40]},
        "children": [{"name": "Check", "rect": {"anchor": "stretch", "inset": 4},
                      "image": {"icon": "check", "color": "mint"}}]},
       {"name": "Volume", "slider": {"fill": "Fill", "handle": "Handle", "value": 0.25},
        "layoutElement": {"preferredSize": [-1, 30]},
        "children": [
          {"name": "Fill", "rect": {"size": [0, 0]}, "image": {}},
          {"name": "Handle", "rect": {"anchor": "left-stretch", "size": [20, 0]}, "image": {}}]}
     ]},
    {"name": "List",
     "rect": {"anchor": "bottom-stretch", "pivot": "bottom", "offsetMin": [0, 0],
              "offsetMax": [0, 500]},
     "image": {"color": "card", "alpha": 0.5}, "mask": {},
     "scroll": {"content": "Content", "horizontal": false, "movement": "clamped"},
     "children": [
       {"name": "Content", "rect": {"anchor": "top-stretch", "pivot": "top", "size": [0, 0]},
        "gridLayout": {"cellSize": [100, 80], "spacing": [5, 5], "columns": 4},
        "sizeFitter": {"vertical": "preferred"},
        "children": [{"name": "A", "image": {}}, {"name": "B", "image": {}},
                     {"name": "C", "image": {}}, {"name": "D", "image": {}},
                     {"name": "E", "image": {}}]}]},
    {"name": "Bar", "rect": {"anchor": "bottom", "pos": [0, 600], "size": [300, 40]},
     "image": {"color": "mint", "fill": {"method": "horizontal", "amount": 0.4, "origin": 1}}},
    {"name": "Row", "rect": {"size": [500, 60]},
     "horizontalLayout": {"spacing": 8, "reverse": true},
     "children": [{"name": "L", "image": {}}, {"name": "R", "text": {"text": "right"}}]},
    {"name": "Popup", "active": false, "canvasGroup": {"interactable": false}}
  ]
})";

// Holds the hand-written twin of kEveryKind, split into helpers that follow the template's
// sections. Plain numbers in the helpers stand for what the theme's names resolve to, so they
// depend on the theme that ReadTheme returns.
class TemplateBuildTest : public testing_support::LoopFixture {
 protected:
  // The same resolution as the template canvas's referenceResolution.
  void SetUp() override { Screen::SetResolution(1080, 1920); }
  void TearDown() override {
    LoopFixture::TearDown();
    // The resolution is set through static calls, so it is put back here to keep it from reaching
    // later tests.
    Screen::Reset();
  }

  RectTransform* Node(const std::string& name, RectTransform* parent, glm::vec2 anchorMin,
                      glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetLayout(anchorMin, anchorMax, pivot, position, size);
    return rect;
  }
  // The placement expected of a node whose template gives no "rect": anchors and pivot in the
  // middle, 100 × 100.
  RectTransform* Centred(const std::string& name, RectTransform* parent) {
    return Node(name, parent, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {}, {100, 100});
  }
  // Without a colour name the Image keeps the colour it was created with, as for a template's
  // empty "image": {}.
  Image* AddImage(RectTransform* rect, const std::string& color = {}) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    if (!color.empty()) {
      image->SetColor(theme.colors.at(color));
    }
    return image;
  }
  // A -1 is handed on unchanged, just as the template writes it for an axis without a preferred
  // size.
  void Prefer(RectTransform* rect, glm::vec2 size) {
    auto* element = rect->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
  }

  // Returns the panel so that BuildPanelContents can fill it. The "top-left" anchor stands for (0,
  // 1) as both anchors and as the pivot, which makes pos (20, -30) run right and down from the
  // root's corner.
  RectTransform* BuildPanel(RectTransform* root) {
    RectTransform* panel = Node("Panel", root, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {400, 300});
    Image* face = AddImage(panel, "card");
    face->raycastTarget = false;
    // What "corner": "card" expands to: a rounded icon with radius 12, drawn sliced so that its
    // corners keep their shape at any panel size.
    auto* rounded = panel->gameObject()->AddComponent<IconSprite>();
    rounded->shape = IconShape::Rounded;
    rounded->cornerRadius = 12.0f;
    face->SetType(Image::Type::Sliced);
    auto* shadow = panel->gameObject()->AddComponent<DropShadow>();
    shadow->color = theme.shadows.at("card").color;
    shadow->offset = {0, -4};
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({10, 12, 14, 16});
    // The theme's "m" spacing.
    column->SetSpacing(24);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetChildForceExpandHeight(false);
    panel->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    return panel;
  }

  // Children are created in the template's order, which is also the order in which the column
  // stacks them.
  void BuildPanelContents(RectTransform* panel) {
    RectTransform* title = Centred("Title", panel);
    auto* text = title->gameObject()->AddComponent<Text>();
    text->SetText("Hello");
    // The size, weight, colour and alignment down to here come from the "header" style; the
    // template itself only gives the words and the style name.
    text->SetFontSize(40);
    text->SetFontStyle(engine::render::FontStyle::Bold);
    text->SetColor(theme.colors.at("coral"));
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    Prefer(title, {-1, 50});

    RectTransform* buy = Centred("Buy", panel);
    AddImage(buy, "coral");
    buy->gameObject()->AddComponent<Button>()->colors = theme.tints.at("strong");
    Prefer(buy, {200, 60});

    RectTransform* sound = Centred("Sound", panel);
    AddImage(sound, "ink");
    auto* toggle = sound->gameObject()->AddComponent<Toggle>();
    Prefer(sound, {-1, 40});
    // An inset of 4 on a stretched rect takes 4 from both sides of each axis, hence a size delta
    // of -8 with the position left at zero.
    RectTransform* check = Node("Check", sound, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-8, -8});
    AddImage(check, "mint");
    check->gameObject()->AddComponent<IconSprite>()->shape = IconShape::Check;
    // The "." target is the toggle's own image, while the graphic belongs to the child, so the
    // links are made once both images exist.
    toggle->targetGraphic = sound->gameObject()->GetComponent<Image>();
    toggle->graphic = check->gameObject()->GetComponent<Image>();
    toggle->SetIsOnWithoutNotify(false);

    RectTransform* volume = Centred("Volume", panel);
    auto* slider = volume->gameObject()->AddComponent<Slider>();
    Prefer(volume, {-1, 30});
    RectTransform* fill =
        Node("Fill", volume, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {}, {0, 0});
    AddImage(fill);
    // "left-stretch" pins the handle to the left edge over the full height: size (20, 0) means 20
    // wide with nothing added to the stretched height.
    RectTransform* handle = Node("Handle", volume, {0, 0}, {0, 1}, {0, 0.5f}, {}, {20, 0});
    AddImage(handle);
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Set after the fill and handle are linked, matching the template's 0.25.
    slider->SetValueWithoutNotify(0.25f);
  }

  void BuildList(RectTransform* root) {
    // The template gives offsets instead of a size: (0, 0) and (0, 500) differ by (0, 500), which
    // is the size delta, and with the pivot at the bottom the position is (0, 0).
    RectTransform* list = Node("List", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 500});
    // The template's "alpha" replaces only the theme colour's opacity, so red, green and blue are
    // carried over.
    AddImage(list, "card")->SetColor(glm::vec4(glm::vec3(theme.colors.at("card")), 0.5f));
    list->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // No height of its own: the content size fitter added below gives it the grid's preferred
    // height.
    RectTransform* content = Node("Content", list, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({5, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (const char* cell : {"A", "B", "C", "D", "E"}) {
      AddImage(Centred(cell, content));
    }
    scroll->content = content;
  }

  void BuildRest(RectTransform* root) {
    RectTransform* bar = Node("Bar", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 600}, {300, 40});
    Image* fill = AddImage(bar, "mint");
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(1);
    fill->SetFillAmount(0.4f);

    RectTransform* row =
        Node("Row", root, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {}, {500, 60});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(8);
    group->SetReverseArrangement(true);
    AddImage(Centred("L", row));
    auto* right = Centred("R", row)->gameObject()->AddComponent<Text>();
    right->SetText("right");
    // The template's "R" names no style, so size 20, ink and middle-left are the values expected
    // of unstyled text.
    right->SetFontSize(20);
    right->SetColor(theme.colors.at("ink"));
    right->SetAlignment(TextAnchor::MiddleLeft);
    right->raycastTarget = false;

    RectTransform* popup = Centred("Popup", root);
    popup->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    // Switched off last, once the CanvasGroup is in place.
    popup->gameObject()->SetActive(false);
  }

  // Has no parent, like the template instance it is compared with. The builders run in the order
  // of the template's children: Panel, List, then Bar, Row and Popup.
  RectTransform* BuildInCode() {
    RectTransform* root = Centred("Root", nullptr);
    root->gameObject()->AddComponent<Canvas>()->SetSortingOrder(3);
    root->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    root->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.8f);
    BuildPanelContents(BuildPanel(root));
    BuildList(root);
    BuildRest(root);
    return root;
  }

  Theme theme = template_testing::ReadTheme();
};

TEST_F(TemplateBuildTest, EveryComponentKindBuildsAsTheSameTreeWrittenInCode) {
  const TemplateLibrary library = template_testing::Library({{"every_kind", kEveryKind}});
  // The streamed part is evaluated only when the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(library.errors().empty()) << library.errors().front();
  const TemplateView view = library.Instantiate("every_kind", nullptr);
  ASSERT_TRUE(view);
  RectTransform* byHand = BuildInCode();
  // One frame lets the layout groups and size fitters run on both trees before they are described.
  StepFrames(1);
  EXPECT_EQ(template_testing::Describe(view.root()), template_testing::Describe(byHand));
  // Laid out, not merely placed: the fitted column and the grid took their sizes.
  EXPECT_GT(view.Rect("Panel")->rect().height, 200.0f);
  // Five cells in four columns make two rows: 2 * 80 plus one gap of 5.
  EXPECT_FLOAT_EQ(view.Rect("List/Content")->rect().height, 165.0f);
}

// A lookup can fail in three ways: the node lacks the component, the path leads nowhere, or the
// template is unknown. The first two give null, the last a view that tests false.
TEST_F(TemplateBuildTest, NodesAreFoundByPathAndMissingOnesGiveNull) {
  const TemplateLibrary library = template_testing::Library({{"every_kind", kEveryKind}});
  const TemplateView view = library.Instantiate("every_kind", nullptr);
  EXPECT_NE(view.Find<Button>("Panel/Buy"), nullptr);
  EXPECT_NE(view.Find<Slider>("Panel/Volume"), nullptr);
  EXPECT_EQ(view.Find<Button>("Panel/Volume"), nullptr);  // a node without that component
  EXPECT_EQ(view.FindObject("Panel/Sell"), nullptr);
  EXPECT_EQ(view.FindObject(""), view.root()->gameObject());
  EXPECT_FALSE(library.Instantiate("no_such_screen", nullptr));
}

// References written as names in the template have to resolve inside the instance being built.
// Otherwise the second toggle or scroll view would drive nodes of the first.
TEST_F(TemplateBuildTest, EachInstanceIsItsOwnTree) {
  const TemplateLibrary library = template_testing::Library({{"every_kind", kEveryKind}});
  const TemplateView first = library.Instantiate("every_kind", nullptr);
  const TemplateView second = library.Instantiate("every_kind", nullptr);
  auto* toggle = second.Find<Toggle>("Panel/Sound");
  EXPECT_EQ(toggle->graphic.get(), second.Find<Graphic>("Panel/Sound/Check"));
  EXPECT_NE(toggle->graphic.get(), first.Find<Graphic>("Panel/Sound/Check"));
  EXPECT_EQ(second.Find<ScrollRect>("List")->content.get(), second.Rect("List/Content"));
  // State must not be shared either: moving the first slider leaves the second at the template's
  // 0.25.
  first.Find<Slider>("Panel/Volume")->SetValue(0.9f);
  EXPECT_FLOAT_EQ(second.Find<Slider>("Panel/Volume")->value(), 0.25f);
}

}  // namespace
