/*
 * Turns the gallery's page template into a running scene. It instantiates the page, adds the
 * fitter and the index to its root, lets each card's binder add behaviour, and then builds the 3D
 * demo for the world window. The index has to exist before the binders run, because they write
 * their landmarks into it.
 */
#include "scenes/gallery/gallery_scene_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/templates/template_library.h"
#include "scenes/gallery/gallery_controls.h"
#include "scenes/gallery/gallery_index.h"
#include "scenes/gallery/gallery_layouts.h"
#include "scenes/gallery/gallery_lists.h"
#include "scenes/gallery/gallery_world.h"
#include "scenes/game_templates.h"
#include "scenes/ui/page_fitter.h"

namespace scenes {
namespace {

using engine::ui::TemplateView;
using gallery::GalleryCard;

// The cards by their node names in content/ui/gallery.json, each with what binds it.
struct CardBinding {
  const char* name;
  void (*bind)(const GalleryCard&, gallery::GalleryIndex&);
};

// Each name becomes part of a node path, so it must match the template's node to the letter, or
// the binder looks in the wrong place.
constexpr CardBinding kCards[] = {
    {"Buttons & toggles", gallery::BindButtonsCard},
    {"Slider & filled images", gallery::BindFillsCard},
    {"Layout groups", gallery::BindLayoutCard},
    {"Rich text & meshes", gallery::BindMeshCard},
    {"Scroll list, 200 rows", gallery::BindListCard},
    {"Canvas group fades", gallery::BindFadeCard},
};

}  // namespace

void BuildGalleryScene() {
  // Held until the function ends, because library is only a reference to what it points at.
  const auto shared = GameTemplates();
  const engine::ui::TemplateLibrary& library = *shared;
  const engine::ui::WidgetKit kit(library);
  const TemplateView page = library.Instantiate("gallery", nullptr);
  if (!page) {
    engine::Log::Error("[Gallery]", "the gallery's template is missing; nothing to show");
    return;
  }
  engine::GameObject* canvas = page.root()->gameObject();
  canvas->AddComponent<PageFitter>();
  auto* index = canvas->AddComponent<gallery::GalleryIndex>();
  for (const CardBinding& card : kCards) {
    // The card is a temporary that refers to the local page and kit, so a binder must not keep it
    // or capture it in a listener.
    card.bind({page, std::string("Page/") + card.name, kit}, *index);
  }
  index->worldWindow = page.Rect("Page/World Window");
  gallery::BuildWorldDemo(index->worldWindow.get(), kit);
}

}  // namespace scenes
