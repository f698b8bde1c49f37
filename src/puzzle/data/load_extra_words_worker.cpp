/*
 * Splits the word-list text into lines on a worker thread and collects the normalized words in a
 * set. Start installs OnStopped before the thread runs; that hook queues an action for the main
 * thread, which moves the set out of the worker and passes it to onLoaded.
 */
#include "puzzle/data/load_extra_words_worker.h"

#include <algorithm>
#include <any>

#include "puzzle/framework/utilities/invoke_on_main_thread.h"
#include "puzzle/framework/utilities/utilities.h"

namespace Lexigrid {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

LoadExtraWordsWorker::LoadExtraWordsWorker(std::string wordFileContents)
    : wordFileContents(std::move(wordFileContents)) {}

LoadExtraWordsWorker::~LoadExtraWordsWorker() {
  // The wait belongs in this destructor: the text and the set the thread uses are destroyed before
  // the base class destructor runs.
  StopAndWait();
}

std::shared_ptr<LoadExtraWordsWorker> LoadExtraWordsWorker::Start(
    std::string wordFileContents, std::function<void(ExtraWordSet)> onLoaded) {
  auto worker = std::make_shared<LoadExtraWordsWorker>(std::move(wordFileContents));
  // The dispatcher is made here, on the main thread; the worker's thread only queues on it.
  quillon::InvokeOnMainThread::Action(nullptr, {});
  // A shared pointer stored in the worker's own OnStopped would keep the worker alive through
  // itself. With a weak one, a dropped worker simply fails to lock and the callback is skipped.
  std::weak_ptr<LoadExtraWordsWorker> weak = worker;
  worker->OnStopped = [weak, onLoaded = std::move(onLoaded)] {
    quillon::InvokeOnMainThread::Action(
        [weak, onLoaded](const std::any&) {
          if (auto stopped = weak.lock()) {
            onLoaded(stopped->TakeAllWords());
          }
        },
        {});
  };
  worker->StartWorker();
  return worker;
}

ExtraWordSet LoadExtraWordsWorker::TakeAllWords() {
  return std::move(allWords);
}

std::string LoadExtraWordsWorker::NormalizeLine(std::string_view line) {
  std::string word;
  word.reserve(line.size());
  for (char c : line) {
    if (c != '\r') {
      word.push_back(quillon::Utilities::CharToLower(c));
    }
  }
  const auto first = std::find_if_not(word.begin(), word.end(), IsBlank);
  const auto last = std::find_if_not(word.rbegin(), word.rend(), IsBlank).base();
  // For a line of blanks alone, first is the end and last the beginning, so the test fails and the
  // result is empty.
  return first < last ? std::string(first, last) : std::string();
}

void LoadExtraWordsWorker::Begin() {
  allWords.clear();
}

void LoadExtraWordsWorker::DoWork() {
  const std::string_view text = wordFileContents;
  size_t start = 0;
  // With "a\n" start goes 0, 2, 3: the pass at 2 sees an empty last line, and 3 exceeds the size
  // and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    // A blank line (the file's last line feed ends in one) is no word.
    if (std::string word = NormalizeLine(text.substr(start, end - start)); !word.empty()) {
      allWords.insert(std::move(word));
    }
    start = end + 1;
  }
  Stop();
}

}  // namespace Lexigrid
