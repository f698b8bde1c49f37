#pragma once
// The scene values of the puzzle's board and letter wheel (content/puzzle/board_wheel.json):
// what a designer tunes without touching code — the wheel's reach and letter sizes, the
// line's look, the tiles' colours (theme colour names), the reveal timing and the boards'
// spacing. Read strictly: a missing or unknown field is an error naming the file and field.
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/ui/letter_wheel.h"

namespace scenes::puzzle {

struct PuzzleSceneValues {
  struct Wheel {
    float selectThreshold = 72.0f;
    bool lineFollowsFinger = true;
    std::string normalTextColor = "tileInk";
    std::string selectedTextColor = "ink";
    std::string discColor = "tile";
    std::vector<Lexigrid::LetterWheel::ScaleInfo> scaleInfos;
  };
  struct Line {
    float thickness = 20.0f;
    int lineRoundness = 10;
    bool cubicSpline = false;
    int cubicSplinePoints = 20;
  };
  struct Cell {
    std::string normalTextColor = "tileInk";
    std::string foundTextColor = "ink";
  };
  struct Board {
    bool animateInCells = true;
    float animationDuration = 0.5f;
    float delayBetweenCells = 0.01f;
  };
  struct Grid {
    float maxCellSize = 200.0f;
    float cellSpacing = 10.0f;
  };
  struct List {
    int maxNumberOfColumns = 3;
    int preferredWordsPerColumn = 5;
    int spaceBetweenLetters = 5;
    int spaceBetweenRows = 10;
    int spaceBetweenColumns = 20;
  };

  Wheel letterWheel;
  Line uiLine;
  Cell wordBoardCell;
  Board wordBoard;
  Grid wordBoardGrid;
  List wordBoardList;
};

struct PuzzleSceneValuesResult {
  PuzzleSceneValues values;
  std::string error;  // empty when read
};

PuzzleSceneValuesResult ReadPuzzleSceneValues(std::string_view text, const std::string& file);

}  // namespace scenes::puzzle
