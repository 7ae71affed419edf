// Music types; 4 to 7 are the mission-ending types.
#pragma once
#include <string>

enum class eMusic {
    menu = 0,
    inbase = 1,
    mission = 2,
    intro = 3,
    victory = 4,
    defeat = 5,
    multi_victory = 6,
    multi_defeat = 7,
    mission_freeFlight = 8,
};

std::string eMusicName(eMusic t);
inline bool IsEndingMusic(int t) { return t >= 4 && t <= 7; }
