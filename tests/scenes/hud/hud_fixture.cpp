#include "scenes/hud/hud_fixture.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "scenes/game_content.h"
#include "scenes/hud/hud_builder.h"

namespace {

engine::GameObject* FindNamed(engine::GameObject* root, const std::string& name) {
  if (root->name == name) {
    return root;
  }
  engine::Transform* t = root->transform();
  for (size_t i = 0; i < t->childCount(); ++i) {
    if (engine::GameObject* found = FindNamed(t->GetChild(i)->gameObject(), name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void HudFixture::BeforeStart() {
  engine::ui::Screen::SetResolution(kScreenWidth, kScreenHeight);
  AdsFixture::BeforeStart();
  library = engine::ui::TemplateLibrary::Load(SPLASHFALL_SOURCE_DIR "/content/ui",
                                              engine::ui::ThemeOptions{});
  ASSERT_TRUE(scenes::BuildHud(scenes::GameContent{}, library));
  for (engine::GameObject* root : loop.scenes().GetActiveScene().GetRootGameObjects()) {
    if (root->name == "HUD Canvas") {
      canvas_ = root;
    }
  }
  ASSERT_NE(canvas_, nullptr);
}

engine::GameObject* HudFixture::Node(const std::string& name) const {
  return FindNamed(canvas_, name);
}

std::string HudFixture::TextOf(const std::string& name) const {
  engine::GameObject* node = Node(name);
  auto* text = node != nullptr ? node->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
  return text != nullptr ? text->text() : "<no " + name + ">";
}

void HudFixture::TearDown() {
  AdsFixture::TearDown();
  engine::ui::Screen::Reset();
}

void HudFixture::Tap(const std::string& name) {
  engine::GameObject* node = Node(name);
  ASSERT_NE(node, nullptr) << name;
  const auto corners = engine::ui::RectTransform::Of(node)->GetWorldCorners();
  const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  loop.Service<engine::input::Input>().InjectClick(centre);
  StepFrames(3);
}
