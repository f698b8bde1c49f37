/*
 * Builds the HUD on top of the ad fixture's park and lets tests read and tap its nodes by name.
 * BeforeStart sets the screen size, runs the base set-up and the BeforeHud hook, then builds the
 * HUD and keeps its canvas. Node searches from that canvas, and both TextOf and Tap go through
 * Node, so none of them works before BeforeStart has finished.
 */
#include "scenes/hud/hud_fixture.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "scenes/game_content.h"
#include "scenes/hud/hud_builder.h"

namespace {

// Depth first, the root included; where several nodes share a name, the first one met wins.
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
  BeforeHud();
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
  const size_t slash = name.find('/');
  engine::GameObject* node = FindNamed(canvas_, name.substr(0, slash));
  // The first part of the name is looked for at any depth, the later parts only among direct
  // children. For "menuPanel/Dialog/closeBtn" the loop runs twice, for Dialog and closeBtn;
  // without a slash it does not run. A missing child makes node null and ends it.
  for (size_t at = slash; node != nullptr && at != std::string::npos;) {
    const size_t next = name.find('/', at + 1);
    const std::string child = name.substr(at + 1, next == std::string::npos ? next : next - at - 1);
    engine::GameObject* found = nullptr;
    engine::Transform* t = node->transform();
    for (size_t i = 0; i < t->childCount() && found == nullptr; ++i) {
      if (t->GetChild(i)->gameObject()->name == child) {
        found = t->GetChild(i)->gameObject();
      }
    }
    node = found;
    at = next;
  }
  return node;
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

void HudFixture::Tap(const std::string& name, glm::vec2 share) {
  engine::GameObject* node = Node(name);
  ASSERT_NE(node, nullptr) << name;
  const auto corners = engine::ui::RectTransform::Of(node)->GetWorldCorners();
  const glm::vec2 low(corners[0]);
  const glm::vec2 high(corners[2]);
  loop.Service<engine::input::Input>().InjectClick(low + (high - low) * share);
  StepFrames(3);
}

void HudFixture::DismissFullScreenAd() {
  constexpr int kPatienceFrames = 30 * 30;
  // Waits at most 900 frames, and stops early if the ad goes away by itself, which the next
  // assertion then reports.
  for (int i = 0; i < kPatienceFrames && OnScreen() != nullptr && !OnScreen()->canClose(); ++i) {
    StepFrames(1);
  }
  ASSERT_NE(OnScreen(), nullptr);
  ASSERT_TRUE(OnScreen()->Close());
  LoadEverything();
}
