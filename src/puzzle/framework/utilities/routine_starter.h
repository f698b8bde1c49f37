#pragma once
// Runs a routine for code that is no scene component itself: the routine lives on an
// object of its own named "routine", which removes itself when the routine ends.
#include "engine/core/routine.h"

namespace quillon {

class RoutineStarter {
 public:
  static void Start(engine::Routine routine);
};

}  // namespace quillon
