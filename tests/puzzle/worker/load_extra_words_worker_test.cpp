/*
 * Checks the loader that turns a text of lines into a set of words on its own thread. Some tests
 * start a worker and poll Stopped() before reading the set; others use Start, which hands the set
 * to a callback while frames are run on the main thread. The rest cover how lines are normalised
 * and what happens when a worker is dropped early.
 */
#include "puzzle/data/load_extra_words_worker.h"

#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/loop_fixture.h"

namespace {

using Lexigrid::ExtraWordSet;
using Lexigrid::LoadExtraWordsWorker;

// Polls as the controller does each frame: the set is read only once Stopped() says true.
ExtraWordSet LoadByPolling(const std::string& text) {
  LoadExtraWordsWorker worker(text);
  worker.StartWorker();
  while (!worker.Stopped()) {
    std::this_thread::yield();
  }
  return worker.TakeAllWords();
}

TEST(LoadExtraWordsWorkerTest, LinesOfAnyEndingCaseAndPaddingAreOneEntry) {
  const ExtraWordSet words = LoadByPolling("Apple\r\napple\n  APPLE  \n");
  EXPECT_EQ(words, ExtraWordSet{"apple"});
}

TEST(LoadExtraWordsWorkerTest, BlankLinesAreNoWords) {
  const ExtraWordSet words = LoadByPolling("\n\r\n   \ntea\n\neat");
  // The last line has no line end and still counts.
  EXPECT_EQ(words, (ExtraWordSet{"tea", "eat"}));
}

TEST(LoadExtraWordsWorkerTest, NormalizeLineTrimsAndLowerCases) {
  // The carriage return inside the word goes too, not just those at the ends.
  EXPECT_EQ(LoadExtraWordsWorker::NormalizeLine("\t Ca\rT \r"), "cat");
  EXPECT_EQ(LoadExtraWordsWorker::NormalizeLine(" \r "), "");
}

TEST(LoadExtraWordsWorkerTest, OnStoppedIsToldOnceAfterTheWorkIsDone) {
  LoadExtraWordsWorker worker("tea\neat\n");
  int calls = 0;
  bool stoppedWhenTold = false;
  worker.OnStopped = [&] {
    ++calls;
    stoppedWhenTold = worker.Stopped();
  };
  worker.StartWorker();
  while (!worker.Stopped()) {
    std::this_thread::yield();
  }
  // Stopped() is already true while OnStopped runs, so the loop above may end before the callback
  // has. Waiting for the thread here makes it sound to read calls.
  worker.StopAndWait();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stoppedWhenTold);
  EXPECT_TRUE(worker.Stopping());
  EXPECT_EQ(worker.AllWords().size(), 2u);
}

TEST(LoadExtraWordsWorkerTest, DroppingARunningWorkerWaitsForItsThread) {
  std::string big;
  // A long text makes it likely that the thread is still busy when the worker is dropped.
  for (int i = 0; i < 20000; ++i) {
    big += "word" + std::to_string(i) + "\n";
  }
  bool told = false;
  auto worker = std::make_unique<LoadExtraWordsWorker>(big);
  worker->OnStopped = [&] { told = true; };
  worker->StartWorker();
  worker.reset();  // the thread may still read the text; the destructor waits for it
  EXPECT_TRUE(told);
}

class LoadExtraWordsOnMainThreadTest : public testing_support::LoopFixture {};

TEST_F(LoadExtraWordsOnMainThreadTest, TheSetArrivesOnTheMainThreadOnAFrame) {
  const auto mainThread = std::this_thread::get_id();
  std::shared_ptr<LoadExtraWordsWorker> worker;
  ExtraWordSet dictionary;
  bool arrived = false;
  worker = LoadExtraWordsWorker::Start("Tea\r\neat\n", [&](ExtraWordSet words) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    dictionary = std::move(words);
    arrived = true;
    // The callback drops the worker that delivers to it, which must be allowed. The pointer is
    // already assigned, since no callback comes before a frame.
    worker.reset();
  });
  EXPECT_FALSE(arrived);  // never before a frame has run
  while (!arrived) {
    StepFrames(1);
  }
  EXPECT_EQ(dictionary, (ExtraWordSet{"tea", "eat"}));
  EXPECT_EQ(worker, nullptr);
}

TEST_F(LoadExtraWordsOnMainThreadTest, AWorkerDroppedBeforeItsResultArrivesIsNotCalledBack) {
  bool called = false;
  auto worker = LoadExtraWordsWorker::Start("tea\n", [&](ExtraWordSet) { called = true; });
  // Waits until the work is done, so that only the delivery is outstanding when the worker goes.
  while (!worker->Stopped()) {
    std::this_thread::yield();
  }
  worker.reset();
  StepFrames(2);
  EXPECT_FALSE(called);
}

}  // namespace
