#pragma once
// Builds the extra-word dictionary from the word-list file's text on a thread of its own.
// The file has one word per line, either line-ending convention, any letter case; every
// line is trimmed and lower-cased, so "Apple\r\n", "apple\n" and "  APPLE  " are one entry.
//
// The main thread never reads the set before Stopped() says true; from then on the worker's
// thread writes nothing, and TakeAllWords hands the set over. Start gives the set to a
// callback on the main thread instead, through the framework's main-thread dispatcher:
//
//   worker = LoadExtraWordsWorker::Start(wordFileText, [this](ExtraWordSet words) {
//     allWords = std::move(words);
//     worker.reset();
//   });
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "puzzle/utilities/worker.h"

namespace Lexigrid {

using ExtraWordSet = std::unordered_set<std::string>;

class LoadExtraWordsWorker : public Worker {
 public:
  explicit LoadExtraWordsWorker(std::string wordFileContents);
  ~LoadExtraWordsWorker() override;

  // Makes a worker, starts its thread, and once it has stopped calls `onLoaded` with the set
  // on the main thread (the next frame's dispatch). Call on the main thread. The worker must
  // be kept until then; dropping it earlier waits for the thread and skips the callback.
  static std::shared_ptr<LoadExtraWordsWorker> Start(std::string wordFileContents,
                                                     std::function<void(ExtraWordSet)> onLoaded);

  // Main thread, once Stopped(): the dictionary, moved out of the worker.
  ExtraWordSet TakeAllWords();
  const ExtraWordSet& AllWords() const { return allWords; }

  // One line of the word file as it enters the set: no carriage returns, no surrounding
  // white space, lower case.
  static std::string NormalizeLine(std::string_view line);

 protected:
  void Begin() override;
  void DoWork() override;

 private:
  std::string wordFileContents;
  ExtraWordSet allWords;
};

}  // namespace Lexigrid
