/*
 * Keeps at most one click listener on the watched button: enabling adds it, disabling removes it,
 * and each click raises the count and rewrites the label.
 */
#include "scenes/gallery/click_counter.h"

namespace scenes::gallery {

void ClickCounter::Watch(engine::ui::Button* button) {
  // Must run before button_ changes, or the old button would keep its listener.
  OnDisable();
  button_ = button;
  if (isActiveAndEnabled()) {
    OnEnable();
  }
}

void ClickCounter::Count() {
  ++count_;
  Show();
}

void ClickCounter::Show() {
  if (engine::ui::Text* text = label.get()) {
    text->SetText(prefix + std::to_string(count_));
  }
}

void ClickCounter::OnEnable() {
  if (engine::ui::Button* button = button_.get(); button && listener_ == 0) {
    engine::Ref<ClickCounter> self(this);
    listener_ = button->onClick.AddListener([self] {
      if (self) {
        self->Count();
      }
    });
  }
  Show();
}

void ClickCounter::OnDisable() {
  if (engine::ui::Button* button = button_.get(); button && listener_ != 0) {
    button->onClick.RemoveListener(listener_);
  }
  listener_ = 0;
}

}  // namespace scenes::gallery
