/*
 * Connects the puzzle canvas's template nodes to the screen manager, the UI controller and the
 * game controller. Components are added to nodes found by path, their fields are filled from child
 * nodes, and button clicks are routed to the controllers. BindScreens, BindUIController and
 * BindGameScreen each take the same canvas and can be called separately. Click handlers hold a Ref
 * to their target, or look up the manager when clicked, so they do not rely on a raw pointer
 * staying valid. Most lookups go by fixed path, so renaming a node means changing it here too.
 */
#include "scenes/puzzle/puzzle_screens.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/framework/screen/main_screen.h"
#include "scenes/puzzle/puzzle_ad_adapters.h"
#include "scenes/puzzle/puzzle_parts.h"

namespace scenes::puzzle {
namespace {

using engine::ui::Button;
using engine::ui::Graphic;
using engine::ui::Image;
using engine::ui::Text;

constexpr const char* kScreens = "Screens/";
constexpr const char* kGame = "Screens/game/";
constexpr const char* kTemplates = "Templates/";
// Used for both showing and hiding, so the two fades of a screen last equally long.
constexpr float kScreenFade = 0.25f;

// The preview's circle for each letter count; other counts keep the template's own.
const std::vector<Lexigrid::LevelItemUI::LevelPreviewSetting> kPreviewSettings = {
    {3, 48.0f, 58.0f, -36.0f},
    {4, 56.0f, 54.0f, -36.0f},
    {5, 62.0f, 50.0f, -36.0f},
    {6, 68.0f, 46.0f, -36.0f},
    {7, 72.0f, 42.0f, -36.0f}};

// Adds a new component on each call and does not look for an existing one, so a node should be
// passed once per type. Gives null when the node is missing.
template <class T>
T* Add(const engine::ui::TemplateView& view, std::string_view path) {
  engine::GameObject* object = view.FindObject(path);
  return object != nullptr ? object->AddComponent<T>() : nullptr;
}

// Loops over pointers to the two transitions so that the screen's own members are changed, not
// copies.
void FadeTransitions(quillon::Screen& screen) {
  for (quillon::TransitionInfo* transition : {&screen.showTransition, &screen.hideTransition}) {
    transition->animate = true;
    transition->animationType = quillon::TransitionInfo::Type::Fade;
    transition->animationDuration = kScreenFade;
    transition->animationStyle = quillon::UIAnimation::Style::EaseOut;
  }
}

// Binds the item under "Templates/", which the UI controller receives as its pattern for pack
// rows. A missing node gives null, and the controller's field is then null too.
Lexigrid::PackItemUI* BindPackItem(const engine::ui::TemplateView& v) {
  const std::string root = std::string(kTemplates) + "PackItem";
  auto* item = Add<Lexigrid::PackItemUI>(v, root);
  if (item != nullptr) {
    item->displayNameText = v.Find<Text>(root + "/Header/displayNameText");
    item->categoryListContainer = v.Rect(root + "/categoryListContainer");
    item->coloredGraphics = {v.Find<Graphic>(root + "/Header")};
  }
  return item;
}

Lexigrid::CategoryItemUI* BindCategoryItem(const engine::ui::TemplateView& v) {
  const std::string root = std::string(kTemplates) + "CategoryItem";
  auto* item = Add<Lexigrid::CategoryItemUI>(v, root);
  if (item != nullptr) {
    item->categoryNameText = v.Find<Text>(root + "/categoryNameText");
    item->numberOfLevelsText = v.Find<Text>(root + "/numberOfLevelsText");
    item->playIcon = v.FindObject(root + "/playIcon");
    item->lockedIcon = v.FindObject(root + "/lockedIcon");
    item->completedIcon = v.FindObject(root + "/completedIcon");
    // The play icon is held twice: above as an object, and here as a graphic to be coloured along
    // with the strip.
    item->coloredGraphics = {v.Find<Graphic>(root + "/Strip"), v.Find<Graphic>(root + "/playIcon")};
  }
  return item;
}

// Besides filling the fields, this adds components the template node gets from code: the preview
// text and the two pulse animations.
Lexigrid::LevelItemUI* BindLevelItem(const engine::ui::TemplateView& v) {
  const std::string root = std::string(kTemplates) + "LevelItem";
  auto* item = Add<Lexigrid::LevelItemUI>(v, root);
  if (item != nullptr) {
    item->displayNameText = v.Find<Text>(root + "/displayNameText");
    item->lockedIndicator = v.FindObject(root + "/lockedIndicator");
    // The preview component is created here on the child node, unlike displayNameText, which is
    // looked up as already present.
    item->levelPreview = Add<Lexigrid::LevelPreviewText>(v, root + "/levelPreview");
    item->letterPreviewSettings = kPreviewSettings;
    item->coloredGraphics = {v.Find<Graphic>(root + "/Band")};
    // The highlight of the next level to play: a gentle breathing of the tile.
    for (auto type : {quillon::UIAnimation::Type::ScaleX, quillon::UIAnimation::Type::ScaleY}) {
      // An animation drives one axis, so two are added, and they share an id so that they can be
      // addressed together. Their values must match or the tile would stretch: each goes from 1.0
      // to 1.06 and, with the Reverse loop, back again, so a tile 100 wide swells to 106.
      auto* pulse = item->gameObject()->AddComponent<quillon::UIAnimation>();
      pulse->id = item->currentLevelAnimationId;
      pulse->type = type;
      pulse->loopType = quillon::UIAnimation::LoopType::Reverse;
      pulse->style = quillon::UIAnimation::Style::EaseOut;
      pulse->fromValue = 1.0f;
      pulse->toValue = 1.06f;
      pulse->duration = 0.6f;
    }
  }
  return item;
}

}  // namespace

void OnClick(const engine::ui::TemplateView& view, std::string_view path,
             std::function<void()> handler) {
  // Listeners add up: binding the same path twice makes one click run both handlers. Without a
  // button the handler is simply dropped.
  if (auto* button = view.Find<Button>(path)) {
    button->onClick.AddListener(std::move(handler));
  }
}

// Registers the screens under the ids that Show and GetScreenById use, then wires the navigation
// buttons.
void BindScreens(const PuzzleCanvas& canvas, quillon::ScreenManager& screens) {
  const engine::ui::TemplateView& v = canvas.view;
  // Must equal the id given to the main screen below, which is also the id the consent popup looks
  // up.
  screens.homeScreenId = "main";
  auto* home = Add<quillon::MainScreen>(v, std::string(kScreens) + "main");
  // The main screen is bound apart from the others because it has its own type and needs a consent
  // gateway.
  if (home != nullptr) {
    home->id = "main";
    home->consentGateway = std::make_shared<PluginConsentGateway>();
    FadeTransitions(*home);
    screens.screens.emplace_back(home);
  }
  // Here the id is also the node name: "pack" binds "Screens/pack" and is opened with
  // Show("pack").
  for (const char* id : {"pack", "level", "game"}) {
    auto* screen = Add<quillon::Screen>(v, std::string(kScreens) + id);
    if (screen != nullptr) {
      screen->id = id;
      FadeTransitions(*screen);
      screens.screens.emplace_back(screen);
    }
  }
  // May be empty when the main screen's node is missing; the listener below tests for that.
  engine::Ref<quillon::MainScreen> main(home);
  // The signal carries the id of the screen being shown, so the id is compared and the GDPR check
  // runs for the main screen alone, each time it is shown.
  screens.OnShowingScreen.AddListener([main](const std::string& id) {
    if (main && id == main->id) {
      main->CheckForGDPR();
    }
  });
  OnClick(v, "Screens/main/packsButton", [] { quillon::ScreenManager::Instance()->Show("pack"); });
  OnClick(v, "TopBar/topBarBackButton", [] { quillon::ScreenManager::Instance()->Back(); });
  // Unlike the top bar's back button, this one does not step back through the screens; it turns
  // the whole puzzle canvas off through the popup manager.
  OnClick(v, "Screens/main/backButton",
          [] { quillon::PopupManager::Instance()->OnShowLexigridCanvas(false); });
  OnClick(v, "Screens/main/settingsButton",
          [] { quillon::PopupManager::Instance()->Show("settings"); });
  OnClick(v, "TopBar/Coins", [] { quillon::PopupManager::Instance()->Show("store"); });
}

// Fills the controller's fields by path and wires the main screen's play and daily buttons. It
// only connects things: the texts and lists get no content here.
void BindUIController(const PuzzleCanvas& canvas, Lexigrid::UIController& ui) {
  const engine::ui::TemplateView& v = canvas.view;
  ui.gamePointsText = v.Find<Text>("Screens/main/Points/gamePointsText");
  ui.playButton = v.Find<Button>("Screens/main/playButton");
  ui.playButtonText = v.Find<Text>("Screens/main/playButton/playButtonText");
  ui.dailyButton = v.Find<Button>("Screens/main/dailyButton");
  ui.dailyButtonText = v.Find<Text>("Screens/main/dailyButton/dailyButtonText");
  ui.backgroundImage = v.Find<Image>("backgroundImage");
  // These three calls add components to the template nodes, so running this binder twice would add
  // them again.
  ui.packItemUITemplate = BindPackItem(v);
  ui.categoryItemUI = BindCategoryItem(v);
  ui.levelItemUITemplate = BindLevelItem(v);
  ui.packListContainer = v.Rect("Screens/pack/Scroll/packListContainer");
  ui.levelListContainer = v.Rect("Screens/level/Scroll/levelListContainer");
  ui.coinsPerHintText = v.Find<Text>(std::string(kGame) + "hintButton/Price/coinsPerHintText");
  ui.coinsPerMultiHintText =
      v.Find<Text>(std::string(kGame) + "multiHintButton/Price/coinsPerMultiHintText");
  ui.coinsPerTargetHintText =
      v.Find<Text>(std::string(kGame) + "targetHintButton/Price/coinsPerTargetHintText");
  // The icon's two colours are stored as resolved theme colours, so a later change of theme would
  // not reach them by itself.
  ui.hintSelectIconNormalColor = canvas.kit.Color("ink");
  ui.hintSelectIconActiveColor = canvas.kit.Color("sun");
  ui.hintSelectIcon = v.Find<Graphic>(std::string(kGame) + "targetHintButton/Icon");
  ui.hintSelectOverlay = v.FindObject(std::string(kGame) + "hintSelectOverlay");
  ui.topBarBackButton = v.FindObject("TopBar/topBarBackButton");
  ui.topBarPackText = v.Find<Text>("TopBar/topBarPackText");
  ui.topBarCategoryText = v.Find<Text>("TopBar/topBarCategoryText");
  ui.topBarLevelText = v.Find<Text>("TopBar/topBarLevelText");
  engine::Ref<Lexigrid::UIController> self(&ui);
  OnClick(v, "Screens/main/playButton", [self] {
    if (self) {
      self->OnMainScreenPlayClicked();
    }
  });
  OnClick(v, "Screens/main/dailyButton", [self] {
    if (self) {
      self->OnMainScreenDailyClicked();
    }
  });
}

// Builds the wheel, boards and selected letters through the part binders and stores them in the
// controller, then wires the game buttons. The part binders return null for missing nodes, so
// those fields may end up null.
void BindGameScreen(const PuzzleCanvas& canvas, Lexigrid::GameController& controller) {
  const engine::ui::TemplateView& v = canvas.view;
  const std::string game = kGame;
  // The braces make a temporary PuzzlePart that refers to the canvas's view, kit and values. It
  // lives until the call returns, so a binder must not keep a reference to it.
  controller.letterWheel = BindLetterWheel({v, game + "LetterWheel", canvas.kit, canvas.values});
  controller.wordBoardGrid =
      BindWordBoardGrid({v, game + "BoardFrame/wordBoardGrid", canvas.kit, canvas.values});
  controller.wordBoardList =
      BindWordBoardList({v, game + "BoardFrame/wordBoardList", canvas.kit, canvas.values});
  controller.selectedLetters =
      BindSelectedLetters({v, game + "SelectedLetters", canvas.kit, canvas.values});
  // Unlike the parts above, a missing node leaves the controller's field as it was instead of
  // setting it to null.
  if (auto* extra = Add<Lexigrid::ExtraWords>(v, game + "extraWords")) {
    extra->extraWordsText = v.Find<Text>(game + "extraWords/extraWordsText");
    controller.extraWords = extra;
  }
  engine::Ref<Lexigrid::GameController> self(&controller);
  // Makes a click handler out of a controller method, so the Ref check is written once:
  // call(&GameController::ShowHint) gives a lambda that runs ShowHint if the controller still
  // exists.
  const auto call = [self](void (Lexigrid::GameController::*action)()) {
    return [self, action] {
      if (self) {
        (self.get()->*action)();
      }
    };
  };
  OnClick(v, game + "hintButton", call(&Lexigrid::GameController::ShowHint));
  OnClick(v, game + "multiHintButton", call(&Lexigrid::GameController::ShowMultiHint));
  OnClick(v, game + "targetHintButton", call(&Lexigrid::GameController::TogglePlayerSelectingHint));
  // Shuffling goes straight to the wheel, so `call` does not fit. The wheel is read from the
  // controller at click time and needs its own check.
  OnClick(v, game + "shuffleButton", [self] {
    if (self && self->letterWheel) {
      self->letterWheel->Scramble();
    }
  });
}

}  // namespace scenes::puzzle
