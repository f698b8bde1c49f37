/*
 * Lays a list level out as nested layout groups: a container of columns, columns of word rows, and
 * rows of sized holders with one letter tile each. Initialize builds an inactive template for the
 * column, row and holder and a pool for each of these and for the tiles, so it has to run before
 * Setup. Setup returns everything to the pools, splits the words over the columns and then shows
 * earlier progress. Tiles are recorded in wordBoardCells under the word's text, which is how a
 * word is found again when it is revealed.
 */
#include "puzzle/ui/word_board_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "puzzle/utilities/scale_to_fit.h"

namespace Lexigrid {
namespace {

using engine::ui::ContentSizeFitter;

void FitToContent(engine::GameObject* object) {
  auto* fitter = object->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
}

// A linear layout with `spacing`, sizing its children to their preferred sizes or leaving
// them, and stretching them or not.
template <class Layout>
void AddLinearLayout(engine::GameObject* object, float spacing, bool controlSize, bool expand) {
  auto* layout = object->AddComponent<Layout>();
  layout->SetSpacing(spacing);
  layout->SetChildControlWidth(controlSize);
  layout->SetChildControlHeight(controlSize);
  layout->SetChildForceExpandWidth(expand);
  layout->SetChildForceExpandHeight(expand);
  layout->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
}

}  // namespace

// The pools keep copying from this object whenever they run out, so it has to live as long as they
// do. It stays inactive and outside the pool container.
engine::GameObject* WordBoardList::MakeTemplate(const char* name) {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Create(name, transform());
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

void WordBoardList::Initialize() {
  wordBoardCells.clear();
  engine::GameObject* column = MakeTemplate("column_container_template");
  AddLinearLayout<engine::ui::VerticalLayoutGroup>(column, static_cast<float>(spaceBetweenRows),
                                                   true, false);
  engine::GameObject* row = MakeTemplate("row_container_template");
  // Rows leave their children's sizes alone, unlike columns, because CreateWordBoardCell gives
  // each holder its size explicitly.
  AddLinearLayout<engine::ui::HorizontalLayoutGroup>(row, static_cast<float>(spaceBetweenLetters),
                                                     false, false);
  engine::GameObject* cellContainer = MakeTemplate("cell_template");
  engine::Transform* poolContainer = ObjectPool::CreatePoolContainer(transform(), "pool_container");
  wordBoardCellPool = std::make_unique<ObjectPool>(
      wordBoardCellTemplate ? wordBoardCellTemplate->gameObject() : nullptr, kInitialPoolSize,
      poolContainer);
  columnContainerPool = std::make_unique<ObjectPool>(column, kInitialPoolSize, poolContainer);
  rowContainerPool = std::make_unique<ObjectPool>(row, kInitialPoolSize, poolContainer);
  cellContainerPool = std::make_unique<ObjectPool>(cellContainer, kInitialPoolSize, poolContainer);

  engine::ui::RectTransform* container =
      engine::ui::RectTransform::Create("board_container", transform());
  container->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // The columns are sized by this layout and the container by the fitter, so its frame follows the
  // words of the level.
  AddLinearLayout<engine::ui::HorizontalLayoutGroup>(
      container->gameObject(), static_cast<float>(spaceBetweenColumns), true, true);
  FitToContent(container->gameObject());
  container->gameObject()->AddComponent<ScaleToFit>();
  boardContainer = container;
}

void WordBoardList::Setup(const ActiveLevel& level) {
  // Clearing first means a level without data ends with an empty board.
  Clear();
  if (!level.levelData) {
    return;
  }
  CreateWordList(level);
  ShowFoundWords(level);
}

std::vector<int> WordBoardList::ColumnSizes(int wordCount) const {
  // An empty result makes CreateWordList build nothing, and past this test there is at least one
  // column, so the division below cannot be by zero.
  if (wordCount <= 0 || maxNumberOfColumns <= 0 || preferredWordsPerColumn <= 0) {
    return {};
  }
  // The cast keeps the fraction for the rounding up. For 11 words, 5 preferred and at most 3
  // columns, 2.2 becomes 3 columns of 3 words with a surplus of 2, giving 4, 4 and 3.
  const int columns = std::min(
      maxNumberOfColumns,
      static_cast<int>(std::ceil(static_cast<double>(wordCount) / preferredWordsPerColumn)));
  const int perColumn = wordCount / columns;
  int surplus = wordCount - perColumn * columns;
  std::vector<int> sizes;
  for (int column = 0; column < columns; ++column) {
    // Each column takes at most one surplus word, and the surplus is smaller than the number of
    // columns, so it is used up by the end and the sizes add up to wordCount.
    sizes.push_back(surplus > 0 ? perColumn + 1 : perColumn);
    surplus = std::max(0, surplus - 1);
  }
  return sizes;
}

void WordBoardList::CreateWordList(const ActiveLevel& level) {
  const std::vector<WordData>& words = level.levelData->Words();
  // The index runs on across columns, so each column continues where the one before stopped. A row
  // that cannot be made still uses up its word, which keeps later indices in step with Words().
  int wordIndex = 0;
  for (int size : ColumnSizes(static_cast<int>(words.size()))) {
    engine::GameObject* column = columnContainerPool->GetObject(boardContainer.get());
    for (int i = 0; i < size && column != nullptr; ++i, ++wordIndex) {
      engine::GameObject* row = rowContainerPool->GetObject(column->transform());
      if (row != nullptr) {
        CreateWordBoardCells(level, wordIndex, row->transform());
      }
    }
  }
}

void WordBoardList::CreateWordBoardCells(const ActiveLevel& level, int wordIndex,
                                         engine::Transform* parent) {
  const WordData& word = level.levelData->Words()[static_cast<size_t>(wordIndex)];
  const glm::vec4 packColor = level.packInfo != nullptr ? level.packInfo->color : glm::vec4(1.0f);
  // The key is the word's text, so laying out the same text again empties the entry, and lookups
  // then reach the row made last.
  std::vector<engine::Ref<WordBoardCell>>& cells = wordBoardCells[word.Word];
  cells.clear();
  for (int i = 0; i < word.Length(); ++i) {
    WordBoardCell* cell =
        CreateWordBoardCell(parent, word.Word[static_cast<size_t>(i)], word.AwardCoins, packColor);
    if (cell == nullptr) {
      continue;
    }
    cell->Row = wordIndex;
    cell->Col = i;
    cell->OnCellClicked = CellClickForwarder();
    cells.emplace_back(cell);
  }
}

WordBoardCell* WordBoardList::CreateWordBoardCell(engine::Transform* parent, char letter,
                                                  bool hasCoin, glm::vec4 color) {
  // The holder is what the row layout places; the tile sits inside it and can be moved without
  // disturbing its neighbours.
  engine::GameObject* container = cellContainerPool->GetObject(parent);
  auto* cell = container != nullptr
                   ? wordBoardCellPool->GetObject<WordBoardCell>(container->transform())
                   : nullptr;
  if (cell == nullptr) {
    return nullptr;
  }
  const engine::ui::Rect& own = cell->RectT()->rect();
  // The row does not size its children, so the holder takes the tile's own width and height to
  // reserve the right space.
  engine::ui::RectTransform::Of(container)->SetSizeDelta({own.width, own.height});
  cell->RectT()->SetAnchoredPosition({0.0f, 0.0f});
  cell->letterText->SetText(std::string(1, letter));
  cell->letterBackground->SetColor(color);
  // Setting the state after the colour matters: SetState keeps the pack colour's red, green and
  // blue but forces its alpha to 1.
  cell->SetState(WordBoardCell::State::Blank);
  cell->HasCoin = hasCoin;
  // SetState does not show a marker for a Blank tile, so it is set here both ways; a reused tile
  // may have it in either state.
  cell->SetCoinShown(hasCoin);
  // A reveal left from the tile's last use must not act on its new letter.
  UIAnimation::DestroyAllAnimations(cell->letterText->gameObject());
  UIAnimation::DestroyAllAnimations(cell->letterBackground->gameObject());
  return cell;
}

std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& wordData) {
  std::vector<WordBoardCell*> cells;
  // A word that was not laid out gives an empty list. Using find, not operator[], keeps a lookup
  // from adding an entry.
  auto found = wordBoardCells.find(wordData.Word);
  if (found == wordBoardCells.end()) {
    return cells;
  }
  for (const auto& cell : found->second) {
    if (cell) {
      cells.push_back(cell.get());
    }
  }
  return cells;
}

void WordBoardList::Clear() {
  for (ObjectPool* pool : {wordBoardCellPool.get(), columnContainerPool.get(),
                           rowContainerPool.get(), cellContainerPool.get()}) {
    // Pools are null until Initialize has run, and Clear may be called before that.
    if (pool != nullptr) {
      pool->ReturnAllObjectsToPool();
    }
  }
  // The returned tiles will be handed out for other words, so the old entries must not go on
  // pointing at them.
  wordBoardCells.clear();
}

}  // namespace Lexigrid
