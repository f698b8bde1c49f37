/*
 * Builds the word puzzle in stages: read its data, instantiate the canvas, add the managers, bind
 * the two together, then wire the park's ways in. BuildPuzzle drives this and keeps both the
 * canvas and the managers' object inactive while components are added and bound. The managers are
 * then activated, while the canvas is left inactive. The catalogue moves into the game controller,
 * and popups reach ads and the park through adapters set here.
 */
#include "scenes/puzzle/puzzle_canvas_builder.h"

#include "engine/core/atomic_file.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/widget_kit.h"
#include "park/menus/upgrade_buttons.h"
#include "puzzle/data/catalogue_reader.h"
#include "puzzle/entry/lexigrid_button.h"
#include "puzzle/entry/park_puzzle_mode_host.h"
#include "puzzle/framework/save/save_manager.h"
#include "puzzle/framework/sound/sound_manager.h"
#include "puzzle/game/coin_controller.h"
#include "puzzle/ui/reward_ad_button.h"
#include "scenes/puzzle/pack_backdrop.h"
#include "scenes/puzzle/puzzle_ad_adapters.h"
#include "scenes/puzzle/puzzle_screens.h"
#include "scenes/ui/page_fitter.h"

namespace scenes::puzzle {
namespace {

constexpr const char* kTag = "[Puzzle]";
// The puzzle controller's record, and the name of its legacy file beside the save file: not
// "save", which would make the legacy path the save manager's own save.json.
constexpr const char* kSaveFileName = "lexigrid";

// The puzzle's sound ids and the patches (content/sounds/) they play.
struct PuzzleSound {
  const char* id;
  const char* patch;
  quillon::SoundType type;
};
// Several ids may share a patch: "click" serves word-already-found, word-invalid and
// letter-selected. Giving one of them its own sound means changing its row, not the patch.
constexpr PuzzleSound kSounds[] = {{"word-correct", "pop", quillon::SoundType::SoundEffect},
                                   {"word-extra", "whoosh", quillon::SoundType::SoundEffect},
                                   {"word-already-found", "click", quillon::SoundType::SoundEffect},
                                   {"word-invalid", "click", quillon::SoundType::SoundEffect},
                                   {"hint-used", "pop", quillon::SoundType::SoundEffect},
                                   {"coins-awarded", "coin", quillon::SoundType::SoundEffect},
                                   {"completed", "levelup", quillon::SoundType::SoundEffect},
                                   {"letter-selected", "click", quillon::SoundType::SoundEffect},
                                   {"bkg-music", "music_loop", quillon::SoundType::Music}};

// An unreadable file is passed on as empty text, so the parser is the one place that reports
// errors. No value means BuildPuzzle gives up.
std::optional<PuzzleSceneValues> ReadValues() {
  const std::filesystem::path file = ContentFolder() / "puzzle" / "board_wheel.json";
  const PuzzleSceneValuesResult values =
      ReadPuzzleSceneValues(engine::ReadTextFile(file).value_or(""), file.string());
  if (!values.error.empty()) {
    engine::Log::Error(kTag, values.error);
    return std::nullopt;
  }
  return values.values;
}

// The home screen has no pack, so its style is written out here. The fixed seed keeps the bubbles
// in the same places from run to run.
Lexigrid::PackBackground HomeBackground(const engine::ui::WidgetKit& kit) {
  Lexigrid::PackBackground style;
  style.topColor = kit.Color("deepAqua");
  style.bottomColor = kit.Color("backdrop");
  style.shape = "bubbles";
  // Scales the alpha alone: an opaque aqua becomes 0.22, so a fully covered pixel is 22% bubble
  // colour and 78% gradient.
  style.shapeColor = kit.Color("aqua") * glm::vec4(1.0f, 1.0f, 1.0f, 0.22f);
  style.shapeCount = 16;
  style.shapeSize = 0.12f;
  style.seed = 5;
  return style;
}

// Returns the object still inactive, since the popups, coins and controller need canvas parts that
// the caller binds. The caller must activate it afterwards.
engine::GameObject* AddManagers(const GameContent& content, Lexigrid::Catalogue catalogue) {
  engine::GameObject* managers = engine::GameObject::Create("PuzzleManagers");
  managers->SetActive(false);
  managers->AddComponent<quillon::SaveManager>();
  auto* sound = managers->AddComponent<quillon::SoundManager>();
  for (const PuzzleSound& s : kSounds) {
    // The content outlives every scene built from it.
    const engine::audio::SoundBank* bank = &content.sounds;
    // Captures a pointer to the bank and a string literal, both cheap to copy; the patch is looked
    // up when the function is called, not here.
    sound->soundInfos.push_back(
        {s.id, nullptr, s.type, false, 1.0f, [bank, patch = s.patch] { return bank->Get(patch); }});
  }
  managers->AddComponent<quillon::PopupManager>();
  auto* coins = managers->AddComponent<Lexigrid::CoinController>();
  coins->animationDuration = 0.55f;
  coins->delayBetweenCoins = 0.08f;
  auto* controller = managers->AddComponent<Lexigrid::GameController>();
  controller->saveFileName = kSaveFileName;
  // A word or definitions file that cannot be read becomes empty text and does not stop the build,
  // unlike a failed catalogue.
  controller->wordFile =
      engine::ReadTextFile(ContentFolder() / "puzzle" / catalogue.wordFile).value_or("");
  controller->definitions = Lexigrid::ReadWordDefinitions(
      engine::ReadTextFile(ContentFolder() / "puzzle" / catalogue.definitionsFile).value_or(""));
  // The catalogue was taken by value, so the packs can be moved out and then given their
  // backgrounds in place.
  controller->packInfos = std::move(catalogue.packInfos);
  for (Lexigrid::PackInfo& pack : controller->packInfos) {
    pack.background = PaintPackBackdrop(pack.backgroundStyle, pack.packName);
  }
  return managers;
}

// The counter's text and icon sit in the top bar, while the flying coins have their own container,
// with the coin template inside it.
void BindCoinCounter(const engine::ui::TemplateView& v, Lexigrid::CoinController& coins) {
  coins.coinsText = v.Find<engine::ui::Text>("TopBar/Coins/coinsText");
  coins.animateTo = v.Rect("TopBar/Coins/CoinIcon");
  coins.animationContainer = v.Rect("animationContainer");
  coins.coinTemplate = v.FindObject("animationContainer/coinTemplate");
}

// The button is optional: a template without the node leaves the game screen without a reward
// button.
void BindRewardButton(const engine::ui::TemplateView& v) {
  engine::GameObject* node = v.FindObject("Screens/game/rewardAdButton");
  if (node != nullptr) {
    auto* button = node->AddComponent<Lexigrid::RewardAdButton>();
    button->coinsToReward = 25;
    button->emptyRootObj = v.FindObject("Screens/game/rewardAdButton/emptyRootObj");
  }
}

// The entry is a separate root, not a child of the puzzle canvas, so it can show while that canvas
// is inactive.
void BuildEntry(const engine::ui::TemplateLibrary& library) {
  const engine::ui::TemplateView entry = library.Instantiate("puzzle_entry", nullptr);
  if (!entry) {
    return;
  }
  entry.root()->gameObject()->AddComponent<PageFitter>();
  engine::GameObject* node = entry.FindObject("LexigridButton");
  auto* image = entry.Find<engine::ui::Image>("LexigridButton/image");
  if (node == nullptr || image == nullptr) {
    return;
  }
  // Only the image is disabled; the node stays active.
  image->SetEnabled(false);  // until the park has played a while
  auto* button = node->AddComponent<LexigridButton>();
  button->image = image;
  // The click handler holds the button weakly and tests it first, so a click after the button is
  // destroyed does nothing.
  engine::Ref<LexigridButton> self(button);
  OnClick(entry, "LexigridButton", [self] {
    if (self) {
      self->OnClickLexigridButton();
    }
  });
}

// The popup manager is fetched when the callback runs, so the row keeps no pointer to it. Without
// an upgrade row in the scene there is nothing to wire.
void WireUpgradeRow() {
  if (auto* row = engine::SceneManager::Current().FindObjectOfType<UpgradeButtons>()) {
    row->showLexigridCanvas = [](bool isShow) {
      quillon::PopupManager::Instance()->OnShowLexigridCanvas(isShow);
    };
  }
}

}  // namespace

bool BuildPuzzle(const GameContent& content, const engine::ui::TemplateLibrary& library) {
  std::string error;
  std::optional<Lexigrid::Catalogue> catalogue =
      Lexigrid::CatalogueReader::Read(ContentFolder() / "puzzle" / "catalogue.json", error);
  // Both data files are read before anything is instantiated, so bad data leaves the scene as it
  // was.
  const std::optional<PuzzleSceneValues> values = ReadValues();
  if (!catalogue || !values) {
    engine::Log::Error(kTag, "the puzzle is left out: {}", error);
    return false;
  }
  const engine::ui::WidgetKit kit(library);
  const engine::ui::TemplateView view = library.Instantiate("puzzle_canvas", nullptr);
  if (!view) {
    engine::Log::Error(kTag, "the puzzle canvas's template is missing");
    return false;
  }
  engine::GameObject* canvas = view.root()->gameObject();
  // Must come before the components below are added, so they do not wake before their fields are
  // bound.
  canvas->SetActive(false);
  canvas->AddComponent<PageFitter>();
  const PuzzleCanvas parts{view, kit, *values};
  auto* ui = canvas->AddComponent<Lexigrid::UIController>();
  BindUIController(parts, *ui);
  ui->mainBackgroundSprite = PaintPackBackdrop(HomeBackground(kit), "home");
  BindScreens(parts, *canvas->AddComponent<quillon::ScreenManager>());
  BindRewardButton(view);

  // The catalogue is moved from here and must not be read afterwards.
  engine::GameObject* managers = AddManagers(content, std::move(*catalogue));
  // No null check is needed on the managers' components: AddManagers has just added each one
  // fetched here.
  auto* popups = managers->GetComponent<quillon::PopupManager>();
  popups->_canvas = canvas;
  popups->adDisplay = std::make_shared<ParkAdDisplay>();
  popups->adsPlugin = std::make_shared<PluginConsentGateway>();
  popups->puzzleModeHost = std::make_shared<Lexigrid::ParkPuzzleModeHost>();
  BindPopups(parts, *popups);
  BindCoinCounter(view, *managers->GetComponent<Lexigrid::CoinController>());
  BindGameScreen(parts, *managers->GetComponent<Lexigrid::GameController>());
  // Comes after the last binding, so the managers wake with their canvas parts, adapters and packs
  // in place.
  managers->SetActive(true);
  BuildEntry(library);
  WireUpgradeRow();
  return true;
}

}  // namespace scenes::puzzle
