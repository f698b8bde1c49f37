/*
 * Parses the board and wheel JSON into a PuzzleSceneValues, starting from the defaults in the
 * struct. ReadPuzzleSceneValues checks that the text is an object, then hands nested readers to
 * the helpers, which write straight into the result. Problems go into one error string instead of
 * being thrown, so a caller has to look at it before using the values. Each object is checked for
 * unknown fields only after its known ones have been read.
 */
#include "scenes/puzzle/puzzle_scene_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_field_reader.h"

namespace scenes::puzzle {
namespace {

using engine::JsonFieldReader;

// Reads the fields only; the caller rejects unknown ones afterwards, so a field added here needs
// no other change in this file.
void ReadWheel(JsonFieldReader& r, PuzzleSceneValues::Wheel& wheel) {
  r.Float("selectThreshold", wheel.selectThreshold);
  r.Bool("lineFollowsFinger", wheel.lineFollowsFinger);
  r.String("normalTextColor", wheel.normalTextColor);
  r.String("selectedTextColor", wheel.selectedTextColor);
  r.String("discColor", wheel.discColor);
  // Rows are appended in file order to a list that starts empty, and each is checked for unknown
  // fields by itself.
  r.Objects("scaleInfos", [&](JsonFieldReader& row, size_t) {
    Lexigrid::LetterWheel::ScaleInfo info;
    row.Int("letterCount", info.letterCount);
    row.Float("letterScale", info.letterScale);
    row.Float("rectSize", info.rectSize);
    row.RejectUnknownFields();
    wheel.scaleInfos.push_back(info);
  });
}

void ReadLine(JsonFieldReader& r, PuzzleSceneValues::Line& line) {
  r.Float("thickness", line.thickness);
  r.Int("lineRoundness", line.lineRoundness);
  r.Bool("cubicSpline", line.cubicSpline);
  r.Int("cubicSplinePoints", line.cubicSplinePoints);
}

// Gets the root reader, not a nested one, and opens its four objects itself, so it must run before
// the root is checked for unknown fields.
void ReadBoards(JsonFieldReader& r, PuzzleSceneValues& values) {
  r.Object("wordBoardCell", [&](JsonFieldReader& cell) {
    cell.String("normalTextColor", values.wordBoardCell.normalTextColor);
    cell.String("foundTextColor", values.wordBoardCell.foundTextColor);
    cell.RejectUnknownFields();
  });
  r.Object("wordBoard", [&](JsonFieldReader& board) {
    board.Bool("animateInCells", values.wordBoard.animateInCells);
    board.Float("animationDuration", values.wordBoard.animationDuration);
    board.Float("delayBetweenCells", values.wordBoard.delayBetweenCells);
    board.RejectUnknownFields();
  });
  r.Object("wordBoardGrid", [&](JsonFieldReader& grid) {
    grid.Float("maxCellSize", values.wordBoardGrid.maxCellSize);
    grid.Float("cellSpacing", values.wordBoardGrid.cellSpacing);
    grid.RejectUnknownFields();
  });
  r.Object("wordBoardList", [&](JsonFieldReader& list) {
    PuzzleSceneValues::List& l = values.wordBoardList;
    list.Int("maxNumberOfColumns", l.maxNumberOfColumns);
    list.Int("preferredWordsPerColumn", l.preferredWordsPerColumn);
    list.Int("spaceBetweenLetters", l.spaceBetweenLetters);
    list.Int("spaceBetweenRows", l.spaceBetweenRows);
    list.Int("spaceBetweenColumns", l.spaceBetweenColumns);
    list.RejectUnknownFields();
  });
}

}  // namespace

PuzzleSceneValuesResult ReadPuzzleSceneValues(std::string_view text, const std::string& file) {
  PuzzleSceneValuesResult result;
  // With exceptions turned off, malformed text gives a discarded value. That is not an object
  // either, so broken JSON and a top-level array end in the same error, with the values left at
  // their defaults.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    result.error = file + ": not a JSON object";
    return result;
  }
  JsonFieldReader r(root, file, "", result.error);
  r.Object("letterWheel", [&](JsonFieldReader& wheel) {
    ReadWheel(wheel, result.values.letterWheel);
    wheel.RejectUnknownFields();
  });
  r.Object("uiLine", [&](JsonFieldReader& line) {
    ReadLine(line, result.values.uiLine);
    line.RejectUnknownFields();
  });
  ReadBoards(r, result.values);
  // Has to stay last: a section read after this check would not yet count as known.
  r.RejectUnknownFields();
  return result;
}

}  // namespace scenes::puzzle
