#pragma once
// What instantiating a template gives: its root and every node by its path from the root,
// so code binds the fields a screen needs by node name instead of walking the hierarchy.
//
//   TemplateView view = library.Instantiate("shop", canvas);
//   auto* buy = view.Find<engine::ui::Button>("Panel/BuyButton");
//   auto* price = view.Find<engine::ui::Text>("Panel/BuyButton/Label");
//
// A path that names no node, or a node without the component asked for, is logged with the
// template's name and gives null. Nodes are held weakly: a destroyed node reads as null.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class TemplateView {
 public:
  TemplateView() = default;
  explicit TemplateView(std::string name) : name_(std::move(name)) {}

  RectTransform* root() const { return root_.get(); }
  explicit operator bool() const { return root_.get() != nullptr; }
  const std::string& name() const { return name_; }

  // The node at `path` ("" for the root), or null (logged).
  GameObject* FindObject(std::string_view path) const;
  template <class T>
  T* Find(std::string_view path) const {
    GameObject* object = FindObject(path);
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (object != nullptr && component == nullptr) {
      Log::Warning("[UiTemplate]", "{}: node \"{}\" has no such component", name_, path);
    }
    return component;
  }
  RectTransform* Rect(std::string_view path) const { return RectTransform::Of(FindObject(path)); }

  // The builder records each node as it makes it; the one at "" is the root.
  void Add(std::string path, GameObject* object);

 private:
  std::string name_;
  Ref<RectTransform> root_;
  std::map<std::string, Ref<GameObject>, std::less<>> nodes_;
};

}  // namespace engine::ui
