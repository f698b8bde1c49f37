#pragma once
// The roles a component can play in automatic layout.
//   ILayoutElement: reports minimum, preferred and flexible sizes (texts, images,
//     LayoutElement, and layout groups for their content).
//   ILayoutController: sets sizes and positions; ILayoutGroup sets its children's,
//     ILayoutSelfController (ContentSizeFitter) its own.
//   ILayoutIgnorer: may take its element out of its parent group's layout.
// A rebuild first asks every element for its sizes bottom-up, then lets controllers set
// them top-down; horizontal first, then vertical (heights may depend on widths, as a
// wrapped text's does). A size of -1 from an element means "no opinion".
namespace engine::ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0.0f; }
  virtual float preferredWidth() const { return 0.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return 0.0f; }
  virtual float preferredHeight() const { return 0.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  // Among several elements on one object the highest priority with an opinion wins.
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
