/*
 * Builds a canvas with one hidden marker on it and wires both to a ScreenTap component. The
 * marker's animator drives its ring child purely by scale, through a controller with a resting and
 * a popping state. The canvas is switched on only once the wiring is complete.
 */
#include "scenes/world/tap_markers_builder.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/render/components/render_pass.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace scenes {
namespace {

constexpr int kSortingOrder = 50;  // over the park's canvases, under the ads layer
constexpr float kMarkerSize = 64.0f;
constexpr float kPopSeconds = 0.4f;
constexpr glm::vec4 kRing{1.0f, 1.0f, 1.0f, 0.85f};

// Hidden at rest; on "Start" the ring grows from small to full size, then rests again.
std::shared_ptr<const engine::anim::AnimatorController> MarkerController() {
  auto controller = std::make_shared<engine::anim::AnimatorController>();
  controller->AddTrigger("Start");
  // Zero scale hides the ring without deactivating it, so the animator can go on posing it.
  controller->AddState("rest", [](engine::anim::Pose& pose, float, const engine::anim::Animator&) {
    pose["Ring"].scale = glm::vec3(0.0f);
  });
  controller->AddState("pop",
                       [](engine::anim::Pose& pose, float time, const engine::anim::Animator&) {
                         // Grows linearly from 0.3: at 0.2 seconds the scale is 0.65, and from 0.4
                         // seconds on the clamp holds it at 1.
                         const float grown = std::min(1.0f, time / kPopSeconds);
                         pose["Ring"].scale = glm::vec3(0.3f + 0.7f * grown);
                       });
  controller->AddAnyStateTransition("pop", {engine::anim::AnimatorCondition::If("Start")}, 0.0f);
  // No trigger is needed to leave the pop; it gives way to rest on time alone, after the growth
  // has finished.
  controller->AddTransition("pop", "rest", {}, 0.0f, kPopSeconds);
  return controller;
}

Features::ScreenTap::ScreenTapObject* BuildMarker(engine::Transform* canvas) {
  engine::ui::RectTransform* marker = engine::ui::RectTransform::Create("TapMarker", canvas);
  marker->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                    {kMarkerSize, kMarkerSize});
  // The template itself stays hidden.
  marker->gameObject()->SetActive(false);
  // Both animation states address this child as "Ring", so renaming it here alone would leave the
  // pose without its target.
  engine::ui::RectTransform* ring = engine::ui::RectTransform::Create("Ring", marker);
  ring->Stretch();
  auto* image = ring->gameObject()->AddComponent<engine::ui::Image>();
  const int pixels = engine::render::ProceduralTextures::kSize;
  image->SetSprite(engine::ui::Sprite::FromTexture(
      engine::render::RenderPass::Current().textures().Ring(), pixels, pixels, "TapRing"));
  image->SetColor(kRing);
  // The ring must not catch the pointer, or it would block touches meant for what lies beneath it.
  image->raycastTarget = false;
  auto* tap = marker->gameObject()->AddComponent<Features::ScreenTap::ScreenTapObject>();
  tap->animator = marker->gameObject()->AddComponent<engine::anim::Animator>(MarkerController());
  return tap;
}

}  // namespace

Features::ScreenTap::ScreenTap* BuildTapMarkers() {
  engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("ScreenTap");
  // Inactive while being assembled, so ScreenTap is not active before its marker and canvas are
  // set below.
  canvas->gameObject()->SetActive(false);
  canvas->gameObject()->AddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* screenTap = canvas->gameObject()->AddComponent<Features::ScreenTap::ScreenTap>();
  screenTap->tapObj = BuildMarker(canvas);
  screenTap->canvasTransform = canvas;
  canvas->gameObject()->SetActive(true);
  return screenTap;
}

}  // namespace scenes
