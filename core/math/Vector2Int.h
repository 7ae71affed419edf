// A pair of integers: the engine's type under the name the game uses.
#pragma once
#include "engine/math/Vector2Int.h"

using Vector2Int = eng::Vector2Int;
