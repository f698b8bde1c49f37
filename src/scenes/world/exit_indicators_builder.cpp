/*
 * Builds a screen canvas with one holder per exit indicator, each with a translucent disc and a
 * radial ring over it. A ScreenAnchor on the holder is given the matching slide top of each pack,
 * and the rings are returned for their fill to be driven.
 */
#include "scenes/world/exit_indicators_builder.h"

#include <string>

#include "engine/render/components/render_pass.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "scenes/world/screen_anchor.h"

namespace scenes {
namespace {

constexpr float kSize = 38.0f;  // pixels
constexpr glm::vec3 kAboveSlideTop{0.0f, 1.6f, 0.0f};
constexpr glm::vec4 kBack{1.0f, 1.0f, 1.0f, 0.5f};
constexpr glm::vec4 kFill{1.0f, 0.55f, 0.1f, 1.0f};

engine::ui::Image* AddImage(engine::Transform* parent, const char* name,
                            engine::render::TextureId texture, glm::vec4 color, float size) {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Create(name, parent);
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
  auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
  // The texture's own size in pixels, not this file's kSize, which is how large the image is
  // shown.
  const int pixels = engine::render::ProceduralTextures::kSize;
  image->SetSprite(engine::ui::Sprite::FromTexture(texture, pixels, pixels, name));
  image->SetColor(color);
  // The indicators are only for show, so they must not take taps meant for what lies behind them.
  image->raycastTarget = false;
  return image;
}

}  // namespace

std::array<engine::ui::Image*, kExitIndicators> BuildExitIndicators(
    const std::vector<std::vector<engine::Transform*>>& slideTops, engine::Transform* parent) {
  engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("ExitIndicators", parent);
  // A negative order places the indicators below canvases with an order of zero or more.
  canvas->gameObject()->AddComponent<engine::ui::Canvas>()->SetSortingOrder(-10);
  auto& textures = engine::render::RenderPass::Current().textures();
  std::array<engine::ui::Image*, kExitIndicators> indicators{};
  for (int k = 0; k < kExitIndicators; ++k) {
    engine::ui::RectTransform* holder =
        engine::ui::RectTransform::Create("ExitIndicator " + std::to_string(k), canvas);
    holder->SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kSize, kSize});
    // Starts fully transparent, so nothing shows at the canvas corner before the holder is placed.
    holder->gameObject()->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.0f);
    auto* anchor = holder->gameObject()->AddComponent<ScreenAnchor>();
    anchor->offset = kAboveSlideTop;
    // Turns the lists round, from slides by pack to packs by slide. A pack with two slides adds
    // targets to indicators 0 and 1 and none to 2, so packs may differ in length.
    for (const auto& tops : slideTops) {
      if (static_cast<size_t>(k) < tops.size()) {
        anchor->targets.emplace_back(tops[static_cast<size_t>(k)]);
      }
    }
    AddImage(holder, "Back", textures.Disc(), kBack, kSize);
    engine::ui::Image* fill = AddImage(holder, "Fill", textures.Ring(), kFill, kSize);
    // The ring is revealed as a sweep starting at the top, and at amount zero none of it shows.
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetFillMethod(engine::ui::Image::FillMethod::Radial360);
    fill->SetFillOrigin(engine::ui::Image::Origin360::Top);
    fill->SetFillAmount(0.0f);
    // Only the ring is handed back; the disc behind it keeps its look.
    indicators[static_cast<size_t>(k)] = fill;
  }
  return indicators;
}

}  // namespace scenes
