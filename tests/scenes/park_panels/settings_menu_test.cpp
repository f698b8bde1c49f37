// The settings panel: each toggle flips its setting and its picture, and the click plays
// after the toggle, so switching sound off is silent and switching it on is heard.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "park/audio/audio_manager.h"
#include "park/menus/panel_popup.h"
#include "park/menus/settings_menu.h"
#include "scenes/park_panels/park_panels_fixture.h"

namespace {

// Presses the toggles of the opened settings panel and compares the saved setting, the picture on
// the button and the sound that comes out of the mixer. Sound is judged from mixed samples, so
// each check needs silence beforehand, which SetUp and Silence provide. The order inside a press
// matters: the setting changes first and the click is played under the new setting.
class SettingsMenuTest : public ParkPanelsTest {
 protected:
  void SetUp() override {
    ParkPanelsTest::SetUp();
    menu = Find<SettingsMenu>();
    ASSERT_NE(menu, nullptr);
    Raise(EventKind::OPEN_SETTINGS_MENU);
    StepSeconds(0.4);
    Silence();
  }
  // Lets whatever plays end, so the next mix hears only what comes after.
  void Silence() {
    StepSeconds(3.0);
    // The mixed samples are thrown away. They carry off what is still sounding after the three
    // seconds.
    std::vector<float> drain(48000, 0.0f);
    engine::audio::AudioSystem::Current().mixer().MixToBuffer(drain);
  }
  // One sample other than zero counts as sound. The call itself moves the mixer on by the samples
  // it takes, so a second call hears what follows.
  static bool Heard() {
    std::vector<float> heard(2048, 0.0f);
    engine::audio::AudioSystem::Current().mixer().MixToBuffer(heard);
    return std::any_of(heard.begin(), heard.end(), [](float s) { return s != 0.0f; });
  }
  const engine::ui::Image* Face(const engine::Ref<engine::ui::Button>& button) {
    return button->GetComponent<engine::ui::Image>();
  }

  SettingsMenu* menu = nullptr;
};

// No setting is changed beforehand, so both toggles must show that a new player starts with sound
// and vibration on.
TEST_F(SettingsMenuTest, TheTogglesShowTheSavedSettingsFromTheStart) {
  EXPECT_TRUE(menu->toggleOn.IsShownBy(Face(menu->soundBtn)));
  EXPECT_TRUE(menu->toggleOn.IsShownBy(Face(menu->vibrationBtn)));
}

struct ToggleCase {
  const char* name;
  bool soundBefore;
  bool clickHeard;
};

class SoundToggleTest : public SettingsMenuTest,
                        public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SoundToggleTest, TheClickFollowsTheNewSetting) {
  const ToggleCase& c = GetParam();
  // A new game starts with sound on, so the off case is reached by a press. Its sound is drained
  // so that it cannot be taken for the click under test.
  if (!c.soundBefore) {
    Press(menu->soundBtn);
    Silence();
  }
  ASSERT_EQ(game->progress.sfxOn, c.soundBefore);
  Press(menu->soundBtn);
  EXPECT_EQ(game->progress.sfxOn, !c.soundBefore);
  // Muting is the reverse of the new setting, so it equals the old one: with sound on before, the
  // source is now muted.
  EXPECT_EQ(AudioManager::Instance->sfxSource->mute(), c.soundBefore) << "muted at once";
  EXPECT_TRUE((c.soundBefore ? menu->toggleOff : menu->toggleOn).IsShownBy(Face(menu->soundBtn)));
  // Switching off mutes the source before the click, so nothing is heard. Switching on lifts the
  // mute first, and the click comes through.
  EXPECT_EQ(Heard(), c.clickHeard);
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundToggleTest,
                         ::testing::Values(ToggleCase{"SwitchingOffIsSilent", true, false},
                                           ToggleCase{"SwitchingOnClicks", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsMenuTest, TheVibrationToggleFlipsItsSettingAndPicture) {
  Press(menu->vibrationBtn);
  EXPECT_FALSE(game->progress.vibrationOn);
  EXPECT_TRUE(menu->toggleOff.IsShownBy(Face(menu->vibrationBtn)));
  // Vibration does not touch the sound setting, so the click is heard even when the toggle goes
  // off.
  EXPECT_TRUE(Heard()) << "the click, with sound on";
  Press(menu->vibrationBtn);
  EXPECT_TRUE(game->progress.vibrationOn);
  EXPECT_TRUE(menu->toggleOn.IsShownBy(Face(menu->vibrationBtn)));
}

TEST_F(SettingsMenuTest, OpensOnItsEventAndClosesFromItsButton) {
  EXPECT_TRUE(PanelPopup::IsOpen(menu->menuPanel.get()));
  Press(menu->closeBtn);
  StepSeconds(0.4);
  EXPECT_FALSE(Shown(menu->menuPanel));
  // The panel must open a second time after its fade, and it counts as open at once, before a
  // frame is stepped.
  Raise(EventKind::OPEN_SETTINGS_MENU);
  EXPECT_TRUE(PanelPopup::IsOpen(menu->menuPanel.get()));
}

}  // namespace
