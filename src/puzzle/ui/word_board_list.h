#pragma once
// The board of a list level: the level's words in word order, stacked in up to
// `maxNumberOfColumns` columns, one row of letter tiles per word.
//
// With N words: K = min(maxNumberOfColumns, ⌈N ÷ preferredWordsPerColumn⌉) columns of
// ⌊N ÷ K⌋ words, the first N − K·⌊N ÷ K⌋ columns one more (7 words: 4 and 3; 20: 7, 7, 6).
// A word with AwardCoins carries a coin on every letter, every time it is laid out. The
// container of columns carries ScaleToFit, so a long list shrinks to the board's frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "puzzle/ui/word_board.h"
#include "puzzle/utilities/object_pool.h"

namespace Lexigrid {

class WordBoardList : public WordBoard {
 public:
  static constexpr int kInitialPoolSize = 10;

  // --- Fields the scene sets ---
  int maxNumberOfColumns = 3;
  int preferredWordsPerColumn = 5;
  int spaceBetweenLetters = 5;
  int spaceBetweenRows = 10;
  int spaceBetweenColumns = 20;
  engine::Ref<WordBoardCell> wordBoardCellTemplate;

  void Initialize() override;
  void Setup(const ActiveLevel& level) override;
  void Clear() override;
  std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;

  // How many words each column takes for `wordCount` words.
  std::vector<int> ColumnSizes(int wordCount) const;

  // --- Runtime state ---
  std::unique_ptr<ObjectPool> wordBoardCellPool;
  std::unique_ptr<ObjectPool> columnContainerPool;
  std::unique_ptr<ObjectPool> rowContainerPool;
  std::unique_ptr<ObjectPool> cellContainerPool;
  engine::Ref<engine::ui::RectTransform> boardContainer;
  std::map<std::string, std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;

 private:
  void CreateWordList(const ActiveLevel& level);
  void CreateWordBoardCells(const ActiveLevel& level, int wordIndex, engine::Transform* parent);
  WordBoardCell* CreateWordBoardCell(engine::Transform* parent, char letter, bool hasCoin,
                                     glm::vec4 color);
  engine::GameObject* MakeTemplate(const char* name);
};

}  // namespace Lexigrid
