/*
 * Reduces the sizes reported by the components on one object to a single value per axis. The
 * public getters choose a member function for the axis, and GetProperty runs it over the enabled
 * parts. A null rectangle yields the fallback there, but IgnoresLayout needs a valid one.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/ui/layout_interfaces.h"

namespace engine::ui {
namespace {

using Getter = float (ILayoutElement::*)() const;

float GetProperty(const RectTransform* rect, Getter getter, float fallback) {
  if (!rect) {
    return fallback;
  }
  const UiParts& parts = rect->parts();
  if ((parts.roles() & UiParts::kLayoutElement) == 0) {
    return fallback;
  }
  float value = fallback;
  int bestPriority = 0;
  bool found = false;
  for (const UiParts::Part& part : parts.parts()) {
    // A component that currently ignores layout also contributes no size of its own.
    if (!part.element || !part.enabled() || (part.ignorer && part.ignorer->ignoreLayout())) {
      continue;
    }
    float candidate = (part.element->*getter)();
    // Dropped before priorities are compared: -1 at priority 5 still lets 50 at priority 0 win.
    if (candidate < 0.0f) {
      continue;
    }
    int priority = part.element->layoutPriority();
    // The found flag lets the first valid candidate win even when its priority is negative.
    if (!found || priority > bestPriority) {
      value = candidate;
      bestPriority = priority;
      found = true;
    } else if (priority == bestPriority) {
      value = std::max(value, candidate);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return GetProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight,
                     0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float preferred = GetProperty(
      rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f);
  // A minimum of 80 with a preferred size of 50 gives 80.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return GetProperty(
      rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  const UiParts& parts = rect->parts();
  if ((parts.roles() & UiParts::kLayoutIgnorer) == 0) {
    return false;
  }
  for (const UiParts::Part& part : parts.parts()) {
    if (part.ignorer && part.enabled() && part.ignorer->ignoreLayout()) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::ui
