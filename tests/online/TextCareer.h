// The career the cloud tests hand the kit: one gameplay text "uid:counter". Careers of two identities
// conflict; of one identity the larger counter is the better.
#pragma once
#include <string>
#include <utility>

#include "online/CloudSave_Game.h"

namespace zeltest {

inline CloudSave_Saves TextCareerSaves(const std::string& gameplay) {
    CloudSave_Saves s;
    if (!gameplay.empty()) s.AddSave("gameplay", gameplay);
    return s;
}

/// Says a of b; `equalCounters` is what one identity with the same counter gives.
inline CloudSave_GameInterface::CompareSaveResult CompareTextCareers(const CloudSave_Saves& a, const CloudSave_Saves& b,
                                                                     CloudSave_GameInterface::CompareSaveResult equalCounters) {
    using Compare = CloudSave_GameInterface::CompareSaveResult;
    Compare r;
    if (CloudSave_Game::CompareTrivially(a, b, r)) return r;
    auto parse = [](const std::string& t) {
        return std::make_pair(t.substr(0, t.find(':')), std::stoi(t.substr(t.find(':') + 1)));
    };
    auto [ua, ca] = parse(a.GetSave("gameplay"));
    auto [ub, cb] = parse(b.GetSave("gameplay"));
    if (ua != ub) return Compare::Conflict;
    return ca == cb ? equalCounters : ca > cb ? Compare::Better : Compare::Worse;
}

}  // namespace zeltest
