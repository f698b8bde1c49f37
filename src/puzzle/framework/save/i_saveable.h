#pragma once
// A component whose state goes into the puzzle's save file: it registers with the
// SaveManager when it is created, reads its record back with LoadSave, and hands over a
// fresh record whenever the save manager writes.
#include <string>

#include "puzzle/framework/utilities/utilities.h"

namespace quillon {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  // The record's key in the file; unique among registered components.
  virtual std::string SaveId() const = 0;
  // A text-keyed object of plain values (objects, lists, texts, booleans, integers).
  virtual JsonRecord Save() = 0;
};

}  // namespace quillon
