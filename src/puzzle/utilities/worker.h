#pragma once
// The puzzle's background jobs run on the framework's one Worker: the same flags, locks and
// thread, under the name the puzzle's code uses.
#include "puzzle/framework/utilities/worker.h"

namespace Lexigrid {

using Worker = quillon::Worker;

}  // namespace Lexigrid
