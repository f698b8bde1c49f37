#pragma once
// A placeholder the development scenes hang tools on; it does nothing itself.
#include "engine/core/component.h"

class DebugHelper : public engine::Component {};
