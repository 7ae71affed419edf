// A crew member of the career: the skill levels the AI reads when it flies the plane the pilot sits in.
#pragma once
#include <cstdint>
#include <vector>

class Pilot {
public:
    /// Skill values indexed by ePilotSkill.
    std::vector<int32_t> skills;
};
