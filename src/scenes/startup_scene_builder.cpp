/*
 * Creates the preloader object with the loading screen as its child and hands the preloader the
 * panels it drives. The object is kept inactive until those references are set, then switched on
 * as the last step.
 */
#include "scenes/startup_scene_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/templates/template_library.h"
#include "park/menus/preloader.h"
#include "scenes/game_templates.h"

namespace scenes {
namespace {

constexpr const char* kLoadingScreen = "loading_screen";

}  // namespace

void BuildStartupScene() {
  engine::GameObject* preloaderObject = engine::GameObject::Create("Preloader");
  preloaderObject->SetActive(false);
  auto* preloader = preloaderObject->AddComponent<Preloader>();
  const auto shared = GameTemplates();
  const engine::ui::TemplateLibrary& library = *shared;
  // The screen lives under the preloader, so it stays up while the park scene replaces
  // this one.
  engine::ui::TemplateView screen =
      library.Instantiate(kLoadingScreen, preloaderObject->transform());
  // Without the template the preloader is still activated, with these three references left as
  // they were.
  if (screen) {
    preloader->loadingScreenPanel = screen.root()->gameObject();
    preloader->loadingImagePanel =
        engine::Ref<engine::ui::Image>(screen.Find<engine::ui::Image>("loadingImagePanel"));
    preloader->progressBar = engine::Ref<engine::ui::Image>(
        screen.Find<engine::ui::Image>("loadingImagePanel/Bar/progressBar"));
  }
  preloaderObject->SetActive(true);
}

}  // namespace scenes
