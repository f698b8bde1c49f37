#pragma once
// The puzzle's managers (GameController, CoinController, UIController) are scene singletons
// whose Exists() searches the scene as Instance() does, and for which finding none is no
// warning.
#include "puzzle/framework/utilities/singleton_component.h"

namespace Lexigrid {

template <class T>
using SingletonComponent = quillon::SceneSingleton<T, true, false>;

}  // namespace Lexigrid
