#include "scenes/puzzle_lab/puzzle_lab.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/reference_visitor.h"

namespace scenes {

void PuzzleLab::Start() {
  if (letterWheel) {
    letterWheel->Initialize();
    letterWheel->Setup(letters, packColor);
  }
}

void PuzzleLab::OnEnable() {
  engine::Ref<PuzzleLab> self(this);
  if (letterWheel) {
    letterWheel->OnSelectedLettersUpdated = [self](const std::string& selected) {
      if (self && self->selectedLetters) {
        self->selectedLetters->SetSelectedLetters(selected, self->packColor);
      }
    };
    letterWheel->OnWordSelected = [self](const std::string& word) {
      if (self) {
        self->Judge(word);
      }
    };
  }
  if (shuffle) {
    shuffle->onClick.AddListener([self] {
      if (self && self->letterWheel) {
        self->letterWheel->Scramble();
      }
    });
  }
}

void PuzzleLab::OnDisable() {
  if (letterWheel) {
    letterWheel->OnSelectedLettersUpdated = nullptr;
    letterWheel->OnWordSelected = nullptr;
  }
  if (shuffle) {
    shuffle->onClick.RemoveAllListeners();
  }
}

void PuzzleLab::Judge(const std::string& word) {
  lastWord_ = word;
  const bool isLevelWord = std::find(words.begin(), words.end(), word) != words.end();
  const bool isFound = std::find(found_.begin(), found_.end(), word) != found_.end();
  if (!selectedLetters) {
    return;
  }
  if (isFound) {
    verdict_ = "already found";
    selectedLetters->SetAlreadyFound();
  } else if (isLevelWord) {
    verdict_ = "found";
    found_.push_back(word);
    selectedLetters->SetCorrect();
  } else {
    verdict_ = "wrong";
    selectedLetters->SetWrong();
  }
}

void PuzzleLab::Update() {
  if (!status || !letterWheel) {
    return;
  }
  std::string line;
  if (letterWheel->state == Lexigrid::LetterWheel::State::Selecting) {
    const size_t points = letterWheel->uiLine ? letterWheel->uiLine->LinePoints().size() : 0;
    line = fmt::format("Selecting {} · line {} points", letterWheel->GetSelectedWord(), points);
  } else if (!lastWord_.empty()) {
    line = fmt::format("{}: {} · found {} of {}", lastWord_, verdict_, found_.size(), words.size());
  } else {
    line = fmt::format("Found {} of {}", found_.size(), words.size());
  }
  if (line != status->text()) {
    status->SetText(line);
  }
}

void PuzzleLab::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(letterWheel, selectedLetters, status, shuffle);
}

}  // namespace scenes
