/*
 * Assembles the briefing text of the prepared mission and passes the matching clips to the radio
 * along the way. GetBriefing therefore has a side effect: where it speaks, it stops the radio
 * first, so asking again starts the speech anew. Init picks the base-attack number beforehand, so
 * repeated requests read the same one.
 */
#include "missions/BriefingGenerator.h"

#include "career/Player.h"
#include "core/audio/Radio.h"
#include "core/localization/Trl.h"
#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"

[[maybe_unused]] static const bool kBriefingTestReset =
    eng::TestReset::Register(6, [] { BriefingGenerator::ourBaseBriefingNum = -1; });

void BriefingGenerator::Init() { ourBaseBriefingNum = eng::Random::Range(0, 5); }

std::string BriefingGenerator::GetBriefing() {
    if (MissionGenerator::customMission) return "";
    const MissionTemplate* m = MissionGenerator::missionT.get();
    if (!m) return "";
    // A mission with its own briefing key returns that text alone and leaves the radio untouched.
    if (!m->briefing.empty()) return Trl::Get(m->briefing);
    const TaskTemplate* first = m->GetTaskTemplate(0);
    if (!first) return "";
    if (first->eType == eqType::ourBase) {
        Radio::Stop();
        // The base menu picks the number; a briefing asked for before that reads the first one.
        const int n = ourBaseBriefingNum >= 0 && ourBaseBriefingNum < 5 ? ourBaseBriefingNum : 0;
        Radio::MessageB("Briefing_BaseAttacked_" + std::to_string(n));
        return Trl::Get("t_Briefing_BaseAttacked_" + std::to_string(n));
    }
    const std::string letter = TaskTemplate::GetTaskGeneral(first->type, first->eType);
    const std::string key = TaskTemplate::GetTaskBriefing(first->type, first->eType);
    const std::string nation = Player::GetNationID();
    // Drawn once and used for both clip and text, so a draw of 3 pairs BriefingBomber_3 with
    // t_BriefingBomber_3.
    const int bomber = eng::Random::Range(1, 5);
    Radio::Stop();
    Radio::MessageB("BriefingCom_" + nation + "_" + letter);
    std::string text = Trl::Get("t_BriefingCom_" + nation + "_" + letter) + " ";
    if (!key.empty()) {
        Radio::MessageB(key);
        text += Trl::Get("t_" + key) + " ";
    }
    if (m->bombs) {
        Radio::MessageB("BriefingBomber_" + std::to_string(bomber));
        text += Trl::Get("t_BriefingBomber_" + std::to_string(bomber)) + " ";
    }
    return text;
}
