#pragma once
// Writes down a UI tree as text — every object's name, active flag and placement, and the
// settings of every toolkit component on it — so two trees can be compared in one
// assertion, with a readable difference when they disagree.
#include <string>

#include "engine/ui/rect_transform.h"

namespace template_testing {

std::string Describe(const engine::ui::RectTransform* root);

}  // namespace template_testing
