// A mission of the player's own or a shared campaign, as the mission generator plays it.
#pragma once
#include <string>

class CustomMission {
public:
    std::string name;
};
