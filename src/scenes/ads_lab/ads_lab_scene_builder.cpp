/*
 * Builds the park scene first, then puts the panel's template over it and attaches an AdsLab to
 * the panel's root object. If the template is missing, the park is left standing without the lab.
 */
#include "scenes/ads_lab/ads_lab_scene_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/templates/template_library.h"
#include "scenes/ads_lab/ads_lab.h"
#include "scenes/game_templates.h"
#include "scenes/park_scene_builder.h"

namespace scenes {

void BuildAdsLabScene(const GameContent& content) {
  BuildParkScene(content);
  // `library` refers into `shared`, which must therefore stay in scope until the panel is
  // instantiated.
  const auto shared = GameTemplates();
  const engine::ui::TemplateLibrary& library = *shared;
  engine::ui::TemplateView panel = library.Instantiate("ads_lab", nullptr);
  if (!panel) {
    engine::Log::Error("[AdsLab]", "the ads lab's template is missing");
    return;
  }
  engine::GameObject* canvas = panel.root()->gameObject();
  canvas->SetActive(false);  // so the lab is bound before it first enables
  canvas->AddComponent<AdsLab>()->panel = panel;
  canvas->SetActive(true);
}

}  // namespace scenes
