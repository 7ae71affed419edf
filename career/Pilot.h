// A crew member of the career: the skill levels the AI reads when it flies the plane the pilot sits in,
// and whether the pilot is wounded. Names, portraits and the save text come with the career.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "career/ePilotSkill.h"

class Pilot {
public:
    static constexpr int32_t ready = 0;
    static constexpr int32_t wounded = 2;

    /// Skill values indexed by ePilotSkill.
    std::vector<int32_t> skills;
    /// ready or wounded.
    int32_t state = ready;

    /// A new pilot at level 1 in the seat's skill.
    void Init(ePilotSkill skill) {
        skills.assign(4, 0);
        const int i = static_cast<int>(skill);
        if (i >= 0 && i < 4) skills[static_cast<size_t>(i)] = 1;
    }
    /// Ready again; nothing wounds a pilot before the career's own rules come.
    void Heal() { state = ready; }
};
