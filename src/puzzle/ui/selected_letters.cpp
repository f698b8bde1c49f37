/*
 * Shows the word in progress and animates the verdict on it. SetSelectedLetters puts the box into
 * its full, visible state, and the other public setters start a reaction from there. For a correct
 * or extra word the shown text is swapped for a copy that flies off by itself, while the box's own
 * text stays in place, transparent, ready for the next word. Reactions leave parts faded out, so
 * SetSelectedLetters has to run before the next one.
 */
#include "puzzle/ui/selected_letters.h"

#include "engine/core/instantiate.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/layout_element.h"
#include "puzzle/framework/utilities/utilities.h"
#include "puzzle/ui/ui_animation.h"

namespace Lexigrid {
namespace {

glm::vec4 Transparent(glm::vec4 color) {
  return {color.r, color.g, color.b, 0.0f};
}

// Plays `animation` with `style`; the creators hand back a ready animation.
void PlayStyled(UIAnimation* animation, UIAnimation::Style style) {
  animation->style = style;
  animation->Play();
}

// The copy goes once its flight is over; it is of no more use and would pile up.
void RemoveWhenDone(UIAnimation* animation) {
  animation->OnAnimationFinished = [](engine::GameObject* copy) { engine::Destroy(copy); };
}

}  // namespace

void SelectedLetters::SetSelectedLetters(const std::string& text, glm::vec4 packColor) {
  if (!container || !backgroundImage || !selectedLettersText) {
    return;
  }
  // Stopping the animations alone is not enough: a shake still running would wake from its wait,
  // start its next move and finally fade the box that has just been restored.
  StopRoutine(shakeRoutine);
  UIAnimation::DestroyAllAnimations(container->gameObject());
  UIAnimation::DestroyAllAnimations(backgroundImage->gameObject());
  // A shake cut short would leave the box off centre for good.
  if (auto* rect = engine::ui::RectTransform::Of(container->gameObject())) {
    rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
  }
  // Undoes what the reactions hid: FadeContainer lowers the group's alpha, TakeTextCopy the text's
  // and FadeBackground the image's, which the new colour replaces.
  container->SetAlpha(1.0f);
  container->gameObject()->SetActive(true);
  quillon::Utilities::SetAlpha(selectedLettersText.get(), 1.0f);
  backgroundImage->SetColor(packColor);
  selectedLettersText->SetText(text);
}

void SelectedLetters::SetCorrect() {
  if (!container) {
    return;
  }
  FadeBackground();
  engine::GameObject* copy = TakeTextCopy();
  auto* copyRect = engine::ui::RectTransform::Of(copy);
  // Read from the copy, because TakeTextCopy has by now made the shown text transparent.
  const glm::vec4 color = copy->GetComponent<engine::ui::Text>()->color();
  PlayStyled(UIAnimation::Color(copy, Transparent(color), FadeAnimDuration),
             UIAnimation::Style::EaseOut);
  UIAnimation* rise =
      UIAnimation::PositionY(copy, copyRect->anchoredPosition().y + kRise, FadeAnimDuration);
  // Rise and fade last equally long, so one of them carrying the removal is enough; with both, the
  // copy would be destroyed twice.
  RemoveWhenDone(rise);
  PlayStyled(rise, UIAnimation::Style::EaseOut);
}

void SelectedLetters::SetWrong() {
  if (!container) {
    return;
  }
  // A second wrong verdict restarts the shake; two routines at once would pull the box to
  // different offsets.
  StopRoutine(shakeRoutine);
  shakeRoutine = StartRoutine(Shake());
}

engine::Routine SelectedLetters::Shake() {
  // The offsets are positions, not steps: after the first move to −10, the second covers 20 units
  // to reach +10. The final 0 brings the box back to the middle before it fades.
  for (float offset : {-ShakeAmount, ShakeAmount, -ShakeAmount, ShakeAmount, 0.0f}) {
    UIAnimation::PositionX(container->gameObject(), offset, ShakeAnimDuration)->Play();
    // Holds the next move back; without it all five would start together.
    co_await engine::Wait(ShakeAnimDuration);
  }
  FadeContainer();
}

void SelectedLetters::SetAlreadyFound() {
  if (container) {
    FadeContainer();
  }
}

void SelectedLetters::SetExtraWord(const engine::ui::RectTransform* animateTo) {
  if (!container || animateTo == nullptr) {
    return;
  }
  FadeBackground();
  engine::GameObject* copy = TakeTextCopy();
  auto* copyRect = engine::ui::RectTransform::Of(copy);
  // Example for the conversion below: with anchored y 50, local y −150 and target y 100, the
  // result is 50 + 100 + 150 = 300. That is 250 above the start, just as 100 is above −150.
  const glm::vec2 target = quillon::Utilities::SwitchToRect(animateTo, copyRect->parentRect());
  // The copy's anchored position measures from its anchor; the target is from the pivot.
  const glm::vec2 toAnchored =
      copyRect->anchoredPosition() + target - glm::vec2(copyRect->localPosition());
  const glm::vec4 color = copy->GetComponent<engine::ui::Text>()->color();
  // Both axes use the same duration and style, so the copy flies in a straight line. Shrinking and
  // fading ease in instead, which keeps the word large and readable at first.
  PlayStyled(UIAnimation::PositionX(copy, toAnchored.x, FadeAnimDuration),
             UIAnimation::Style::EaseOut);
  PlayStyled(UIAnimation::PositionY(copy, toAnchored.y, FadeAnimDuration),
             UIAnimation::Style::EaseOut);
  PlayStyled(UIAnimation::ScaleX(copy, kExtraWordEndScale, FadeAnimDuration),
             UIAnimation::Style::EaseIn);
  PlayStyled(UIAnimation::ScaleY(copy, kExtraWordEndScale, FadeAnimDuration),
             UIAnimation::Style::EaseIn);
  UIAnimation* fade = UIAnimation::Color(copy, Transparent(color), FadeAnimDuration);
  // All five animations last equally long, so the copy can go when the fade ends.
  RemoveWhenDone(fade);
  PlayStyled(fade, UIAnimation::Style::EaseIn);
}

void SelectedLetters::FadeBackground() {
  if (backgroundImage) {
    UIAnimation::Color(backgroundImage->gameObject(), Transparent(backgroundImage->color()),
                       FadeAnimDuration)
        ->Play();
  }
}

void SelectedLetters::FadeContainer() {
  // The group's alpha fades everything in the container together and leaves the single colours
  // untouched.
  UIAnimation::Alpha(container->gameObject(), 0.0f, FadeAnimDuration)->Play();
}

engine::GameObject* SelectedLetters::TakeTextCopy() {
  engine::GameObject* shown = selectedLettersText->gameObject();
  engine::GameObject* copy = engine::Instantiate(*shown, shown->transform()->parent());
  copy->name = shown->name + " copy";
  // The box lays out its text; the copy keeps the place the shown text had.
  auto* element = copy->GetComponent<engine::ui::LayoutElement>();
  (element != nullptr ? element : copy->AddComponent<engine::ui::LayoutElement>())
      ->SetIgnoreLayout(true);
  auto* text = copy->GetComponent<engine::ui::Text>();
  // Outside the layout nothing sizes the copy any more, so it is given the size its text asks for.
  engine::ui::RectTransform::Of(copy)->SetSizeDelta(
      {text->preferredWidth(), text->preferredHeight()});
  // Must come after the copy is made, or the copy would be transparent too.
  quillon::Utilities::SetAlpha(selectedLettersText.get(), 0.0f);
  return copy;
}

void SelectedLetters::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(container, backgroundImage, selectedLettersText);
}

}  // namespace Lexigrid
