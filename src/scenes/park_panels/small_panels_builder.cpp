/*
 * Builds the settings menu, the rating prompt and the debug timer by finding their template nodes
 * and handing them to a component with sounds and sprites. It expects the context's canvas to be
 * set and still inactive.
 */
#include "park/menus/debug_timer.h"
#include "park/menus/rate.h"
#include "park/menus/settings_menu.h"
#include "scenes/park_panels/panel_context.h"

namespace scenes {

void BuildSettingsPanel(const PanelContext& context) {
  engine::ui::TemplateView view;
  auto* menu = AddPanel<SettingsMenu>(context, "settings_menu", view);
  if (menu == nullptr) {
    return;
  }
  // The component sits on the canvas and the template root is the hidden part it is given, so the
  // component can be enabled while its panel stays hidden.
  menu->menuPanel = view.root()->gameObject();
  menu->vibrationBtn = Bind<engine::ui::Button>(view, "Dialog/VibrationRow/vibrationBtn");
  menu->soundBtn = Bind<engine::ui::Button>(view, "Dialog/SoundRow/soundBtn");
  menu->closeBtn = Bind<engine::ui::Button>(view, "Dialog/closeBtn");
  menu->openPanelSfx = context.openSfx;
  menu->closePanelSfx = context.closeSfx;
  menu->buttonClickSfx = context.clickSfx;
  menu->toggleOn = context.sprites.Get("toggleOn");
  menu->toggleOff = context.sprites.Get("toggleOff");
}

void BuildRatePanel(const PanelContext& context) {
  engine::ui::TemplateView view;
  auto* rate = AddPanel<Rate>(context, "rate", view);
  if (rate == nullptr) {
    return;
  }
  rate->ratePanel = view.root()->gameObject();
  rate->laterBtn = Bind<engine::ui::Button>(view, "Dialog/laterBtn");
  rate->neverBtn = Bind<engine::ui::Button>(view, "Dialog/neverBtn");
  rate->yesBtn = Bind<engine::ui::Button>(view, "Dialog/yesBtn");
  rate->openPanelSfx = context.openSfx;
  rate->buttonClickSfx = context.clickSfx;
}

// Unlike the panels above, the timer's component goes on the template's own root, and nothing here
// hides that root.
void BuildDebugTimer(const PanelContext& context) {
  engine::ui::TemplateView view = context.Panel("debug_timer");
  if (!view) {
    return;
  }
  auto* timer = view.root()->gameObject()->AddComponent<DebugTimer>();
  timer->timerTxt = Bind<engine::ui::Text>(view, "timerTxt");
  timer->clearBtn = Bind<engine::ui::Button>(view, "clearBtn");
}

}  // namespace scenes
