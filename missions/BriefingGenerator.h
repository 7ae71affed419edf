// The campaign briefing of the prepared mission: the commander's opening by nation and task class,
// the task's own paragraph and, with bombs, the bomber's; or one of the base-attack briefings.
#pragma once
#include <string>

class BriefingGenerator {
public:
    /// Which of the five base-attack briefings is read (0-4); -1 until Init.
    static inline int ourBaseBriefingNum = -1;

    static void Init();
    /// Empty for a custom mission.
    static std::string GetBriefing();
};
