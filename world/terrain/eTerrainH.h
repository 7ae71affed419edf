// The terrain height type of a mission: how tall its hills are and which heightmap channels dig lakes.
#pragma once

enum class eTerrainH {
    lakes = 0,
    plain = 1,
    plainLake1 = 2,
    plainLake2 = 3,
    hills = 4,
    hillsLake1 = 5,
    hillsLake2 = 6,
    hillsLakes = 7,
    mountains = 8,
    mountainsLake1 = 9,
    mountainsLake2 = 10,
    /// In a custom mission: the mission stores its own scales.
    num = 11
};
