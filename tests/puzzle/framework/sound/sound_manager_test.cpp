/*
 * Checks a sound manager together with the save manager that stores its two category switches.
 * Build creates both on one object, fills in the sounds and starts them; tests then play, stop or
 * switch categories and look at two places. The manager's playing and looping lists change as soon
 * as a call returns, while the child objects that carry the players are compared after a frame has
 * passed. Clip lengths are chosen so that stepping the loop shows whether a sound loops, has ended
 * or is still waiting for its delay.
 */
#include "puzzle/framework/sound/sound_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "puzzle/framework/save/save_manager.h"
#include "puzzle/framework/sound/button_sound.h"
#include "support/loop_fixture.h"

namespace {

using quillon::SoundInfo;
using quillon::SoundManager;
using quillon::SoundType;

std::shared_ptr<const engine::audio::AudioClip> Clip(float seconds) {
  auto clip = std::make_shared<engine::audio::AudioClip>();
  clip->sampleRate = 48000;
  clip->samples.assign(static_cast<size_t>(seconds * 48000.0f), 0.25f);
  return clip;
}

class SoundManagerTest : public testing_support::LoopFixture {
 protected:
  // A save manager and a sound manager with background music (loops at start), a second
  // start-up loop of effects, and two short effects. Built inactive so a test can write the
  // save file first.
  void Build() {
    managers = engine::GameObject::Create("puzzle");
    managers->SetActive(false);
    saves = managers->AddComponent<quillon::SaveManager>();
    sounds = managers->AddComponent<SoundManager>();
    // An entry gives id, clip, category, whether it loops from start-up, volume and a function
    // that supplies the clip. That function is empty here because the clips are ready. The list
    // has to be filled before the object is activated, since the start-up loops are taken from it.
    sounds->soundInfos = {
        {"bkg-music", Clip(2.0f), SoundType::Music, true, 0.6f, {}},
        {"fountain", Clip(2.0f), SoundType::SoundEffect, true, 1.0f, {}},
        {"word-correct", Clip(0.2f), SoundType::SoundEffect, false, 1.0f, {}},
        {"coins-awarded", Clip(0.2f), SoundType::SoundEffect, false, 0.5f, {}},
        {"victory", Clip(1.0f), SoundType::Music, false, 1.0f, {}},
    };
    managers->SetActive(true);
    // One frame lets the activated managers start, so the start-up loops are already playing when
    // Build returns.
    StepFrames(1);
  }
  // Lists the manager's child objects by name. A playing sound has a child called sound_ plus its
  // id, so this shows leftover or doubled players that the manager's own lists would not reveal.
  std::vector<std::string> Players() {
    std::vector<std::string> names;
    for (size_t i = 0; i < managers->childCount(); ++i) {
      names.push_back(managers->GetChild(i)->name);
    }
    return names;
  }
  // Counts list entries by id, since one id may be playing several times at once.
  size_t Count(const std::vector<quillon::PlayingSound>& list, const std::string& id) {
    return std::count_if(list.begin(), list.end(),
                         [&](const quillon::PlayingSound& s) { return s.soundInfo.id == id; });
  }

  // These stay null until Build has run, so a test must call it before using them.
  engine::GameObject* managers = nullptr;
  quillon::SaveManager* saves = nullptr;
  SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, FirstRunHasBothCategoriesOnAndTheStartUpLoopsPlaying) {
  Build();
  EXPECT_TRUE(sounds->IsMusicOn);
  EXPECT_TRUE(sounds->IsSoundEffectsOn);
  EXPECT_EQ(Players(), (std::vector<std::string>{"sound_bkg-music", "sound_fountain"}));
  ASSERT_EQ(sounds->loopingAudioSources.size(), 2u);
  // The loops stand in the order of soundInfos, so index 0 is bkg-music with its volume of 0.6.
  auto* music = sounds->loopingAudioSources[0].audioSource.get();
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
  // Three seconds is longer than the 2 second clip, so it can still be playing only because it
  // loops.
  StepSeconds(3.0);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, TheSwitchesComeFromTheSaveFileAndGoBackIntoIt) {
  // The file has to exist before Build, because the saved switches decide which loops start: with
  // music off, fountain is the only player.
  ASSERT_TRUE(engine::WriteFileAtomically(
      dataDir / "save.json",
      R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})"));
  Build();
  EXPECT_FALSE(sounds->IsMusicOn);
  EXPECT_TRUE(sounds->IsSoundEffectsOn);
  EXPECT_EQ(Players(), (std::vector<std::string>{"sound_fountain"}));
  sounds->SetSoundTypeOnOff(SoundType::Music, true);
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
  saves->Save();
  // The comparison is on the exact text, so key order and spacing of the saved file matter here.
  EXPECT_EQ(engine::ReadTextFile(dataDir / "save.json"),
            R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
}

TEST_F(SoundManagerTest, MusicRequestedWhileOffIsNotPlayedWhenMusicComesOn) {
  Build();
  sounds->SetSoundTypeOnOff(SoundType::Music, false);
  EXPECT_EQ(Count(sounds->loopingAudioSources, "bkg-music"), 0u);
  sounds->Play("victory");
  EXPECT_EQ(Count(sounds->playingAudioSources, "victory"), 0u);
  // Switching music back on restarts the start-up loop but does not catch up on victory, whose
  // request was dropped while music was off.
  sounds->SetSoundTypeOnOff(SoundType::Music, true);
  EXPECT_EQ(Count(sounds->loopingAudioSources, "bkg-music"), 1u);
  EXPECT_EQ(Count(sounds->playingAudioSources, "victory"), 0u);
}

TEST_F(SoundManagerTest, SwitchingOnWhatIsOnStartsNoSecondCopy) {
  Build();
  sounds->SetSoundTypeOnOff(SoundType::Music, true);
  EXPECT_EQ(Count(sounds->loopingAudioSources, "bkg-music"), 1u);
  // Gives a wrongly added second player a frame to appear among the children before they are
  // counted.
  StepFrames(1);
  EXPECT_EQ(Players().size(), 2u);
}

TEST_F(SoundManagerTest, OneIdTwiceIsTwoPlayersAndStopByIdStopsBoth) {
  Build();
  sounds->Play("word-correct");
  sounds->Play("word-correct");
  sounds->Play("coins-awarded");
  EXPECT_EQ(Count(sounds->playingAudioSources, "word-correct"), 2u);
  sounds->Stop("word-correct");
  EXPECT_EQ(Count(sounds->playingAudioSources, "word-correct"), 0u);
  EXPECT_EQ(Count(sounds->playingAudioSources, "coins-awarded"), 1u);
  // Stop takes the entries off the list at once, but the player objects are gone only after a
  // frame.
  StepFrames(1);
  EXPECT_EQ(Players(),
            (std::vector<std::string>{"sound_bkg-music", "sound_fountain", "sound_coins-awarded"}));
}

TEST_F(SoundManagerTest, StopByIdTakesOneShotsAndLoopsAlike) {
  Build();
  // Played by id, fountain runs as a one-shot beside its own start-up loop, so the same id is in
  // both lists and Stop has to clear both.
  sounds->Play("fountain");
  EXPECT_EQ(Count(sounds->playingAudioSources, "fountain"), 1u);
  EXPECT_EQ(Count(sounds->loopingAudioSources, "fountain"), 1u);
  sounds->Stop("fountain");
  EXPECT_EQ(Count(sounds->playingAudioSources, "fountain"), 0u);
  EXPECT_EQ(Count(sounds->loopingAudioSources, "fountain"), 0u);
  EXPECT_EQ(Count(sounds->loopingAudioSources, "bkg-music"), 1u);
}

TEST_F(SoundManagerTest, AOneShotIsCleanedUpOnceItHasPlayed) {
  Build();
  // The delay counts towards the lifetime: 0.5 seconds of waiting plus a 0.2 second clip ends at
  // 0.7. The entry is therefore still there at 0.6 and gone at 0.8.
  sounds->Play("word-correct", false, 0.5f);
  StepSeconds(0.6);
  EXPECT_EQ(Count(sounds->playingAudioSources, "word-correct"), 1u);
  StepSeconds(0.2);
  EXPECT_EQ(Count(sounds->playingAudioSources, "word-correct"), 0u);
  StepFrames(1);
  EXPECT_EQ(Players().size(), 2u);
}

TEST_F(SoundManagerTest, SwitchingACategoryOffStopsItsSounds) {
  Build();
  sounds->Play("word-correct");
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
  EXPECT_TRUE(sounds->playingAudioSources.empty());
  EXPECT_EQ(Count(sounds->loopingAudioSources, "fountain"), 0u);
  EXPECT_EQ(Count(sounds->loopingAudioSources, "bkg-music"), 1u);
  // While the category is off, a new request is dropped and leaves no entry behind.
  sounds->Play("word-correct");
  EXPECT_TRUE(sounds->playingAudioSources.empty());
}

TEST_F(SoundManagerTest, AnUnknownIdIsLogged) {
  Build();
  engine::Log::Capture log;
  sounds->Play("applause");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SoundManager]",
                           "There is no Sound Info with the given id: applause"));
  // The two players are the start-up loops; the failed request added none.
  EXPECT_EQ(Players().size(), 2u);
}

TEST_F(SoundManagerTest, AButtonPlaysItsSoundOnClick) {
  Build();
  auto* object = engine::GameObject::Create("hint");
  auto* button = object->AddComponent<engine::ui::Button>();
  object->AddComponent<quillon::ButtonSound>()->soundId = "coins-awarded";
  // Invoking the click event directly needs no pointer input. The test hands ButtonSound nothing
  // but a sound id, neither the button nor the manager.
  button->onClick.Invoke();
  EXPECT_EQ(Count(sounds->playingAudioSources, "coins-awarded"), 1u);
}

}  // namespace

namespace {

// A sound given by where its clip comes from is made when it is first played, once.
TEST_F(SoundManagerTest, AClipLeftToItsSourceIsMadeWhenFirstPlayedAndKept) {
  Build();
  int made = 0;
  const auto clip = Clip(0.2f);
  // The entry has no clip, only a function that counts its calls. It is added after start-up and
  // does not loop from the start, so playing it is what should trigger the function.
  sounds->soundInfos.push_back({"pop", nullptr, SoundType::SoundEffect, false, 1.0f, [&] {
                                  ++made;
                                  return clip;
                                }});
  StepFrames(2);
  EXPECT_EQ(made, 0) << "nothing made before the sound is asked for";
  sounds->Play("pop");
  sounds->Play("pop");
  EXPECT_EQ(made, 1);
  ASSERT_EQ(Count(sounds->playingAudioSources, "pop"), 2u);
  // The start-up loops are kept in the other list, so this one holds just the two pop players.
  // Both must share the one clip that was made, which the pointer comparison shows.
  for (const auto& playing : sounds->playingAudioSources) {
    EXPECT_EQ(playing.audioSource->clip, clip);
    EXPECT_TRUE(playing.audioSource->isPlaying());
  }
}

}  // namespace
