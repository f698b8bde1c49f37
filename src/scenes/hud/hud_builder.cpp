/*
 * Instantiates the HUD's template and turns its plain nodes into working panels. BuildHud switches
 * the canvas off, lets one Bind function per panel add its component and fill in the nodes and
 * sounds it uses, hands the same view to the booster HUD, and switches the canvas on again. Nodes
 * are found by path from the template's root, so the paths here and the names in the template must
 * change together.
 */
#include "scenes/hud/hud_builder.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "park/menus/level_up.h"
#include "park/menus/new_slide.h"
#include "park/menus/passive_income.h"
#include "park/menus/top_bar.h"
#include "park/menus/upgrade_buttons.h"
#include "park/menus/upgrade_menu.h"
#include "park/sim/speed_controller.h"
#include "scenes/boosters/booster_hud_builder.h"
#include "scenes/hud/castle_plus_controller.h"
#include "scenes/ui/page_fitter.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::TemplateView;
using engine::ui::Text;

// The sounds of the panels, from content/sounds/.
struct PanelSounds {
  // One clip can serve several panels: `open` goes to the castle menu and to the level-up,
  // new-slide and offline-income panels.
  std::shared_ptr<const engine::audio::AudioClip> open, click, reward, boost;
};

// Returns null when the template has no node at `path`. The Bind functions then return early, so
// one absent panel doesn't keep the others from being built.
template <class T>
T* AddTo(const TemplateView& view, std::string_view path) {
  GameObject* object = view.FindObject(path);
  return object != nullptr ? object->AddComponent<T>() : nullptr;
}

void BindTopBar(const TemplateView& v) {
  auto* bar = AddTo<TopBar>(v, "TopBar");
  if (bar == nullptr) {
    return;
  }
  bar->progressBar = v.Find<Image>("TopBar/Level/Track/progressBar");
  bar->coinsTxt = v.Find<Text>("TopBar/Coins/coinsTxt");
  bar->levelTxt = v.Find<Text>("TopBar/Level/levelTxt");
  bar->settingsBtn = v.Find<Button>("TopBar/settingsBtn");
  bar->lvlUpBtn = v.Find<Button>("TopBar/lvlUpBtn");
}

void BindUpgradeButtons(const TemplateView& v, const PanelSounds& sounds) {
  auto* buttons = AddTo<UpgradeButtons>(v, "UpgradeButtons");
  if (buttons == nullptr) {
    return;
  }
  // The prefix ends in a slash so that names can be appended directly: the speed button's ad
  // object becomes "UpgradeButtons/Upgrades/upgradeSpeedBtn/speedAdObject".
  const std::string row = "UpgradeButtons/Upgrades/";
  buttons->upgradeSpeedBtn = v.Find<Button>(row + "upgradeSpeedBtn");
  buttons->upgradeTicketBtn = v.Find<Button>(row + "upgradeTicketBtn");
  buttons->upgradeSlidesBtn = v.Find<Button>(row + "upgradeSlidesBtn");
  buttons->speedAdObject = v.FindObject(row + "upgradeSpeedBtn/speedAdObject");
  buttons->ticketAdObject = v.FindObject(row + "upgradeTicketBtn/ticketAdObject");
  buttons->sliderAdObject = v.FindObject(row + "upgradeSlidesBtn/sliderAdObject");
  buttons->castleBtn = v.Find<Button>("UpgradeButtons/LeftColumn/castleBtn");
  buttons->upgradeCastleNotificationBtn =
      v.Find<Button>("UpgradeButtons/upgradeCastleNotificationBtn");
  buttons->ornamentBtn = v.Find<Button>("UpgradeButtons/LeftColumn/ornamentBtn");
  buttons->locationsBtn = v.Find<Button>("UpgradeButtons/LeftColumn/locationsBtn");
  buttons->slidePuzzleBtn = v.Find<Button>("UpgradeButtons/RightColumn/slidePuzzleBtn");
  buttons->slidePuzzleLevel =
      v.Find<Text>("UpgradeButtons/RightColumn/slidePuzzleBtn/Caption/slidePuzzleLevel");
  buttons->levelUpTextTemplate = v.FindObject("UpgradeButtons/levelUpTextTemplate");

  // The tap boost shares the upgrade buttons' object, so the two go active and inactive together,
  // and there is no boost when that node is absent.
  auto* speed = buttons->gameObject()->AddComponent<SpeedController>();
  speed->boostBtn = v.Find<Button>("UpgradeButtons/RightColumn/boostBtn");
  speed->tapToSpeedUpSfx = sounds.boost;
}

// The component sits on CastleMenu while the panel it is given is a child, so switching the panel
// off leaves the component itself active.
void BindUpgradeMenu(const TemplateView& v, const PanelSounds& sounds) {
  auto* menu = AddTo<UpgradeMenu>(v, "CastleMenu");
  if (menu == nullptr) {
    return;
  }
  const std::string rows = "CastleMenu/menuPanel/Dialog/Rows/";
  menu->menuPanel = v.FindObject("CastleMenu/menuPanel");
  menu->uLobbyCapacityBtn = v.Find<Button>(rows + "Lobby/uLobbyCapacityBtn");
  menu->uQueueCapacityBtn = v.Find<Button>(rows + "Queue/uQueueCapacityBtn");
  menu->uQueueFrequencyBtn = v.Find<Button>(rows + "Frequency/uQueueFrequencyBtn");
  menu->uLobbyCapacityAdObj = v.FindObject(rows + "Lobby/uLobbyCapacityBtn/uLobbyCapacityAdObj");
  menu->uQueueCapacityAdObj = v.FindObject(rows + "Queue/uQueueCapacityBtn/uQueueCapacityAdObj");
  menu->uQueueFrequencyAdObj =
      v.FindObject(rows + "Frequency/uQueueFrequencyBtn/uQueueFrequencyAdObj");
  menu->closeBtn = v.Find<Button>("CastleMenu/menuPanel/Dialog/closeBtn");
  menu->backPanelBtn = v.Find<Button>("CastleMenu/menuPanel/backPanelBtn");
  menu->lobbyLevel = v.Find<Text>(rows + "Lobby/lobbyLevel");
  menu->queueLevel = v.Find<Text>(rows + "Queue/queueLevel");
  menu->frequencyLevel = v.Find<Text>(rows + "Frequency/frequencyLevel");
  menu->levelUpTemplate = v.FindObject("CastleMenu/levelUpTemplate");
  // The plus belongs to the castle button, outside this menu's own branch of the template. It is
  // optional: without the node, castlePlusAnimator stays unset and the rest of the menu is still
  // bound.
  if (GameObject* plus = v.FindObject("UpgradeButtons/LeftColumn/castleBtn/castlePlus")) {
    auto* animator = plus->AddComponent<engine::anim::Animator>(CastlePlusController());
    // The animator starts disabled, so the plus doesn't animate until something enables it; the
    // menu gets a reference to it on the next line.
    animator->SetEnabled(false);
    menu->castlePlusAnimator = animator;
  }
  // BindUpgradeButtons binds this same node as a Button; here the menu gets it as an object, so
  // two components share it.
  menu->castleUpgradeNotification = v.FindObject("UpgradeButtons/upgradeCastleNotificationBtn");
  menu->openPanelSfx = sounds.open;
  menu->buttonClickSfx = sounds.click;
}

void BindLevelUp(const TemplateView& v, const PanelSounds& sounds) {
  auto* panel = AddTo<LevelUp>(v, "LevelUp");
  if (panel == nullptr) {
    return;
  }
  const std::string dialog = "LevelUp/lvlUpPanel/Dialog/";
  panel->lvlUpPanel = v.FindObject("LevelUp/lvlUpPanel");
  panel->collectBtn = v.Find<Button>(dialog + "collectBtn");
  panel->x3CollectBtn = v.Find<Button>(dialog + "x3CollectBtn");
  panel->lvlTxt = v.Find<Text>(dialog + "lvlTxt");
  panel->lvlUprewardTxt = v.Find<Text>(dialog + "Reward/lvlUprewardTxt");
  panel->openPanelSfx = sounds.open;
  panel->buttonClickSfx = sounds.click;
  panel->rewardSfx = sounds.reward;
}

// This panel's inner node is called lvlUpPanel, just as in the level-up panel. Only the leading
// "NewSlide/" tells the two apart, so the paths must stay complete.
void BindNewSlide(const TemplateView& v, const PanelSounds& sounds) {
  auto* panel = AddTo<NewSlide>(v, "NewSlide");
  if (panel == nullptr) {
    return;
  }
  const std::string dialog = "NewSlide/lvlUpPanel/Dialog/";
  panel->lvlUpPanel = v.FindObject("NewSlide/lvlUpPanel");
  panel->closeBtn = v.Find<Button>(dialog + "closeBtn");
  // A second button, separate from closeBtn: the underscore is part of the node's name.
  panel->_closeBtn = v.Find<Button>(dialog + "_closeBtn");
  panel->backgroundBtn = v.Find<Button>("NewSlide/lvlUpPanel/backgroundBtn");
  // The marks are added in the order of their names, so checkMarks[1] is node "1". A node that
  // isn't found still takes up its place as an empty reference, which keeps the later indices
  // right.
  for (const char* mark : {"0", "1", "2"}) {
    panel->checkMarks.emplace_back(v.FindObject(dialog + "Pack/checkMarks/" + mark));
  }
  panel->firstBar = v.Find<Image>(dialog + "Pack/FirstTrack/firstBar");
  panel->secondBar = v.Find<Image>(dialog + "Pack/SecondTrack/secondBar");
  panel->openPanelSfx = sounds.open;
  panel->buttonClickSfx = sounds.click;
}

void BindPassiveIncome(const TemplateView& v, const PanelSounds& sounds) {
  auto* panel = AddTo<PassiveIncome>(v, "PassiveIncome");
  if (panel == nullptr) {
    return;
  }
  const std::string dialog = "PassiveIncome/passiveIncomePanel/Dialog/";
  panel->passiveIncomePanel = v.FindObject("PassiveIncome/passiveIncomePanel");
  panel->closeBtn = v.Find<Button>(dialog + "closeBtn");
  panel->collectBtn = v.Find<Button>(dialog + "collectBtn");
  panel->x3CollectBtn = v.Find<Button>(dialog + "x3CollectBtn");
  panel->passiveIncomeTxt = v.Find<Text>(dialog + "Earned/passiveIncomeTxt");
  // This text lies inside the x3 button, so it is shown and hidden along with it.
  panel->x3PassiveIncomeTxt = v.Find<Text>(dialog + "x3CollectBtn/x3PassiveIncomeTxt");
  panel->timePassedTxt = v.Find<Text>(dialog + "Away/timePassedTxt");
  panel->buttonClickSfx = sounds.click;
  panel->openPanelSfx = sounds.open;
  panel->rewardSfx = sounds.reward;
}

}  // namespace

// False means only that the whole template was missing. A panel node that isn't found inside it is
// passed over, and the result is still true.
bool BuildHud(const GameContent& content, const engine::ui::TemplateLibrary& library) {
  TemplateView hud = library.Instantiate("hud", nullptr);
  if (!hud) {
    engine::Log::Error("[Hud]", "the HUD's template is missing");
    return false;
  }
  GameObject* canvas = hud.root()->gameObject();
  canvas->SetActive(false);
  canvas->AddComponent<PageFitter>();  // a wide window keeps the whole portrait layout
  // The clips are matched to the fields by position: open gets "pop", click "click", reward "coin"
  // and boost "whoosh". All four have the same type, so reordering the struct's fields would swap
  // sounds without a compile error.
  const PanelSounds sounds{content.sounds.Get("pop"), content.sounds.Get("click"),
                           content.sounds.Get("coin"), content.sounds.Get("whoosh")};
  BindTopBar(hud);
  BindUpgradeButtons(hud, sounds);
  BindUpgradeMenu(hud, sounds);
  BindLevelUp(hud, sounds);
  BindNewSlide(hud, sounds);
  BindPassiveIncome(hud, sounds);
  // The boosters are bound from the same view and, like the panels above, while the canvas is
  // still inactive.
  BuildBoosterHud(hud, content);
  // This must stay after all the binding: a component added later would join an active canvas
  // before its fields were filled in.
  canvas->SetActive(true);
  return true;
}

}  // namespace scenes
