// The three height scales that turn a location's heightmap into terrain heights, chosen by the
// mission's height type; a custom mission gets the same scales every time.
#pragma once
#include "engine/math/Vector3.h"
#include "world/terrain/eTerrainH.h"

class TerrainHeight {
public:
    /// Limits of custom scales; the mission editor maps its sliders onto them.
    static inline float customXmin = 10, customXmax = 600;
    static inline float customYmin = -600, customYmax = 600;
    static inline float customZmin = -600, customZmax = 600;

    /// Metres per unit of the red excess above 0.2 (x), of green (y) and of blue (z). A custom
    /// mission's draws are seeded by it and leave the global random sequence where it was.
    static eng::Vector3 InitHValues();
    /// The scales of one height type, drawn from the global sequence.
    static eng::Vector3 Draw(eTerrainH type);
    static float R(float a, float b);
};
