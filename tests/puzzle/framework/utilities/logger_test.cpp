/*
 * Checks a component that copies log lines into an on-screen text. Lines are collected when they
 * are logged, from whichever thread, and appended to the text when a frame runs, so each test logs
 * first and steps a frame before reading. Each line is added behind a newline, which is why the
 * expected texts begin with one.
 */
#include "puzzle/framework/utilities/logger.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "support/loop_fixture.h"

namespace {

class LoggerTest : public testing_support::LoopFixture {
 protected:
  // Text and logger share one object, and the logger has to be told which text to write to through
  // logText.
  LoggerTest() {
    auto* object = engine::GameObject::Create("console");
    text = object->AddComponent<engine::ui::Text>();
    logger = object->AddComponent<quillon::Logger>();
    logger->logText = text;
  }
  engine::ui::Text* text;
  quillon::Logger* logger;
};

TEST_F(LoggerTest, EveryLogLineReachesTheTextOnTheNextFrame) {
  quillon::Logger::Log("Board", "laid out 12 words");
  // Logged through the engine directly, to show that the text receives more than the lines sent
  // through Logger.
  engine::Log::Info("[SoundManager]", "from elsewhere");
  EXPECT_EQ(text->text(), "");
  StepFrames(1);
  EXPECT_EQ(text->text(), "\n[Board] laid out 12 words\n[SoundManager] from elsewhere");
}

TEST_F(LoggerTest, WarningsAndErrorsTakeTheirColours) {
  logger->enableTextColor = true;
  logger->warningColor = {1.0f, 0.5f, 0.0f, 1.0f};
  logger->errorColor = {1.0f, 0.0f, 0.0f, 1.0f};
  quillon::Logger::LogWarning("Store", "no price");
  quillon::Logger::LogError("Save", "disk full");
  StepFrames(1);
  // Colours are written as RRGGBBAA in hexadecimal: a channel of 0.5 becomes 128, or 80, so the
  // warning colour reads FF8000FF.
  EXPECT_EQ(
      text->text(),
      "\n<color=#FF8000FF>[Store] no price</color>\n<color=#FF0000FF>[Save] disk full</color>");
}

TEST_F(LoggerTest, LinesFromAnotherThreadWaitForTheMainThread) {
  std::thread worker([] { quillon::Logger::Log("Worker", "done"); });
  worker.join();
  StepFrames(1);
  EXPECT_EQ(text->text(), "\n[Worker] done");
}

TEST_F(LoggerTest, ASecondLoggerWarnsAndStaysDeaf) {
  engine::Log::Capture log;
  auto* other = engine::GameObject::Create("other");
  auto* otherText = other->AddComponent<engine::ui::Text>();
  // The fixture's logger already exists, so adding this one warns at once, before any frame has
  // run.
  other->AddComponent<quillon::Logger>()->logText = otherText;
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Logger]",
                           "There is more than one Logger in the scene."));
  quillon::Logger::Log("Board", "x");
  StepFrames(1);
  EXPECT_EQ(otherText->text(), "");
  // Searches instead of comparing the whole text, because other lines such as the warning may
  // stand beside this one.
  EXPECT_NE(text->text().find("[Board] x"), std::string::npos);
}

}  // namespace
