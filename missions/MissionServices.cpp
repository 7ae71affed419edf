// MissionGenerator's second half: reward, briefing text, the flight scene's squadron start and the
// queries the world builders and unit set-ups ask about the prepared mission.
#include <set>
#include <utility>

#include "career/ChangeMaterial.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "forces/army/ArmyManager.h"
#include "forces/army/Squadron.h"
#include "missions/BriefingGenerator.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"
#include "online/WindowCommunity.h"

using namespace eng;

// Works out the payout in a fixed order: base amounts, the paid-game factor, the video factor,
// then the community reset. In advanced mode with skill 4 at level 3, gold starts at 18, a paid
// game makes it 36 and a watched video 72. The paid-game factor touches gold alone, the video
// factor the whole list.
void MissionGenerator::ReGenerateReward() {
    if (reward.size() < 4) reward.resize(4, 0);
    // A skill index beyond the stored list counts as level 0, so a short skill list yields the
    // base amounts.
    auto skill = [](size_t i) { return i < Player::skills.size() ? Player::skills[i] : 0; };
    if (!Player::advancedMode || Player::communityMode) {
        reward[0] = Player::communityMode ? 10 : 15;
    } else {
        reward[0] = 15 + skill(4);
        reward[1] = 200 + 30 * skill(5);
        reward[2] = 250 + 50 * skill(7);
        reward[3] = 10 + 2 * skill(6);
    }
    if (Platform::paidGame()) reward[0] *= 2;
    if (doubledRewardByVideo)
        for (int& r : reward) r *= 2;
    // Has to stay last: whatever the steps above produced, a community mission ends with zero in
    // every slot.
    if (Player::communityMode)
        for (int& r : reward) r = 0;
}

// The amounts are computed first because Print ends by writing them to the labels.
void MissionGenerator::UpdateRewards() {
    GenerateReward();
    Print();
}

// Repeated calls do nothing, so the reward cannot be doubled twice this way. The flag is set
// before the recalculation, which reads it; only the reward labels are redrawn, not the briefing.
void MissionGenerator::SetDoubledRewardByVideo() {
    if (doubledRewardByVideo) return;
    doubledRewardByVideo = true;
    ReGenerateReward();
    if (MissionGenerator* g = instance.get()) g->PrintReward();
}

// Without a briefing text object this returns early, and the reward labels stay as they are too. A
// custom mission shows just its header and objectives; a campaign mission puts the generated
// briefing and a blank line in front.
void MissionGenerator::Print() {
    TextMesh* t = text.get();
    if (!t) return;
    const std::string b = customMission ? GetBriefing() : BriefingGenerator::GetBriefing() + "\n\n" + GetBriefing();
    t->SetText(b);
    if (t->isActiveAndEnabled()) t->gameObject()->SendMessage("TextChanged");
    PrintReward();
}

void MissionGenerator::PrintS() {
    if (MissionGenerator* g = instance.get()) g->Print();
}

// Does nothing until a first reward has filled the four slots. Labels that are missing or unset
// are skipped one by one.
void MissionGenerator::PrintReward() {
    if (reward.size() < 4) return;
    auto show = [this](size_t i, int v) {
        if (i < textReward.size() && textReward[i]) textReward[i]->SetText(std::to_string(v));
    };
    show(3, reward[3]);
    show(2, reward[2]);
    show(1, reward[1]);
    show(0, reward[0]);
    // Basic mode has its own gold label at index 4, fed from the same gold amount as label 0.
    if (Player::basicMode) show(4, reward[0]);
}

std::string MissionGenerator::GetBriefing() {
    std::string header;
    if (customMission && customCampaign) {
        const auto& ms = customCampaign->missions;
        if (ms.size() > 1) {
            // The mission is found by pointer identity, not by name. The third of five shows as
            // "3/5"; one that is not in the list shows as number 1.
            int pos = 0;
            for (size_t i = 0; i < ms.size(); ++i)
                if (ms[i] == customMission) pos = static_cast<int>(i);
            header = Trl::Get("tCommunityBriefingCampaignLabel") + ": " + customCampaign->campaignName.GetLocalizedText() + "\n" +
                     Trl::Get("tCommunityBriefingMissionLabel") + " " + std::to_string(pos + 1) + "/" +
                     std::to_string(ms.size()) + ": " + customMission->missionName.GetLocalizedText();
        } else {
            // With a single mission, the campaign's name stands under the mission label and no
            // position is shown.
            header = Trl::Get("tCommunityBriefingMissionLabel") + ": " + customCampaign->campaignName.GetLocalizedText();
        }
        header += "\n";
    }
    return header + GetTasksText();
}

std::string MissionGenerator::GetTasksText() {
    std::string s = Trl::Get("tMissionObjectives");
    const MissionTemplate* m = missionT.get();
    if (!m) return s;
    // Tasks with the same kind and equipment type are listed once, and the first one supplies the
    // text. The pair counts as seen even if that text is empty.
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < m->GetTasksNum(); ++i) {
        const TaskTemplate* t = m->GetTaskTemplate(i);
        if (!t || !seen.insert({static_cast<int>(t->type), static_cast<int>(t->eType)}).second) continue;
        const std::string line = t->GetText();
        if (!line.empty()) s += "\n- " + line;
    }
    return s;
}

// All tasks are reset before the first squadron starts. Empty squadron slots are skipped, and each
// object is activated before it receives its start message.
void MissionGenerator::SpawnObjects() {
    for (Task& t : tasks) t.Reset();
    for (int i = 0; i < sNum && i < kMaxSquadrons; ++i) {
        Squadron* s = squadrons[i].get();
        if (!s) continue;
        s->gameObject()->SetActive(true);
        s->gameObject()->SendMessage("StartSquadron");
    }
}

// Works on the unit templates, so it does not need any unit to be spawned yet.
void MissionGenerator::PreloadMaterials() {
    for (int i = 0; i < sNum && i < kMaxSquadrons; ++i) {
        const Squadron* s = squadrons[i].get();
        // Ground units and ships carry no paint of their own.
        auto cm = s && s->prefab && s->prefab->Has<ChangeMaterial>() ? s->prefab->Read<ChangeMaterial>() : nullptr;
        if (cm) cm->LoadDefaultTexture();
    }
}

// The community window that records a shared campaign's progress comes with the online services.
void MissionGenerator::MissionFinished() {
    // Campaign missions, editor test flights and missions launched from the developer tools are
    // not reported.
    if (!customMission || customMissionIsTest || customMissionFromTestingHelper) return;
    Log::Info("MissionGenerator: finished custom mission " + customMission->missionName.GetLocalizedText());
    WindowCommunity::OnFinishedCustomMission(customCampaign, customMission.get());
}

// Places the squadron at a random x from -1000 to 1000 and height from 400 to 700, always at z
// 3000.
void MissionGenerator::SpawnSecondaryFighters(int num, int waves) {
    const float x = static_cast<float>(Random::Range(-1000, 1000));
    const float y = static_cast<float>(Random::Range(400, 700));
    auto t = Template::Load("PLANES/UTILS/SecondaryObjectiveSquadron");
    GameObject* g = t ? t->Instantiate(Vector3(x, y, 3000), Quaternion::identity) : nullptr;
    Squadron* s = g ? g->GetComponent<Squadron>() : nullptr;
    // Also reached when the template failed to load or to instantiate, not just when the component
    // is absent.
    if (!s) {
        Log::Error("MissionGenerator: PLANES/UTILS/SecondaryObjectiveSquadron has no Squadron");
        return;
    }
    // Start values and running counters are set together, and unit and party follow, all before
    // StartSquadron runs below.
    s->numInWaveStart = s->numInWave = num;
    s->wavesStart = s->waves = waves;
    s->prefab = ArmyManager::Get(enemyNation, eqType::jetFighter, false);
    s->party = eParty::enemy;
    s->StartSquadron();
}

// The loaded forest is kept and returned whatever the biome is by then, so forestPrefab must be
// emptied before another biome's forest can be loaded. A biome outside the table loads nothing.
std::shared_ptr<Template> MissionGenerator::GetForestPrefab() {
    const int b = static_cast<int>(areaBiome);
    if (!forestPrefab && b >= 0 && b < static_cast<int>(forestP.size()))
        forestPrefab = Template::Load("MISSIONS/" + forestP[b]);
    return forestPrefab;
}

// Every call places another carrier object in the scene, so callers should keep the returned list.
// It is empty for a biome outside the table or a carrier without a renderer.
std::vector<std::shared_ptr<Material>> MissionGenerator::GetMissionMaterials() {
    const int b = static_cast<int>(areaBiome);
    if (b < 0 || b >= static_cast<int>(missionMat.size())) return {};
    Transform* parent = Location::instance ? Location::instance->transform() : nullptr;
    GameObject* carrier = Template::Instantiate("MISSIONS/" + missionMat[b], parent);
    auto* r = carrier ? carrier->GetComponent<Renderer>() : nullptr;
    if (!r) return {};
    return r->sharedMaterials();
}

// Goes through GetMissionMaterials and therefore places a carrier as well. Returns null when the
// list is too short.
std::shared_ptr<Material> MissionGenerator::GetRoadMaterial() {
    const auto mats = GetMissionMaterials();
    const size_t i = train ? 3 : 4;
    return i < mats.size() ? mats[i] : nullptr;
}

std::shared_ptr<Template> MissionGenerator::GetBridgePrefab() {
    return Template::Load(train ? "BRIDGES/Bridge_steel_train" : "BRIDGES/Bridge_stone_road");
}

Color MissionGenerator::GetTownHue() {
    const int b = static_cast<int>(areaBiome);
    return b >= 0 && b < 5 ? townHue[b] : Color(1, 1, 1, 0);
}

// Night overrides the biome. By day biome 3 gives 4, and a biome outside 0 to 4 gives 0.
int MissionGenerator::GetColorSetup() { return nightMission ? 9 : GetColorSetup(static_cast<int>(areaBiome)); }

// Reads the mission's task templates rather than townType, and accepts a narrower range than
// IsTownEqType: 102 to 105, plus town anti-aircraft.
bool MissionGenerator::IsTown() {
    const MissionTemplate* m = missionT.get();
    if (!m) return false;
    for (int i = 0; i < m->GetTasksNum(); ++i) {
        const TaskTemplate* t = m->GetTaskTemplate(i);
        if (!t) continue;
        const int e = static_cast<int>(t->eType);
        if (t->eType == eqType::townAA || (e >= 102 && e <= 105)) return true;
    }
    return false;
}

// The party already decided for the town wins. Otherwise the tasks are scanned and the last
// matching one decides: protecting a convoy followed by destroying a bridge gives enemy.
eParty MissionGenerator::GetTownBridgeParty() {
    if (townParty != eParty::none) return townParty;
    const MissionTemplate* m = missionT.get();
    if (!m) return eParty::none;
    eParty p = eParty::none;
    for (int i = 0; i < m->GetTasksNum(); ++i) {
        const TaskTemplate* t = m->GetTaskTemplate(i);
        if (!t) continue;
        switch (t->eType) {
            case eqType::convoyAmmo:
            case eqType::convoyFuel:
            case eqType::train:
            case eqType::trainFuel:
            case eqType::trainAmmo:
            case eqType::trainTanks:
            case eqType::bridge:
            case eqType::windFarm:
            case eqType::seaWindFarm:
            case eqType::oilField:
                if (t->type == eTask::protectFriend) p = eParty::friend_;
                else if (t->type == eTask::destroyEnemy) p = eParty::enemy;
                break;
            default: break;
        }
    }
    return p;
}

bool MissionGenerator::IsTownEqType(eqType e) {
    const int v = static_cast<int>(e);
    // 112 is left out on purpose of the range check: 111 and 113 pass, 112 does not.
    return (v >= 102 && v <= 111) || v == 113;
}

bool MissionGenerator::IsTaskUsingObjectsCountInEditor(eqType e) {
    const int v = static_cast<int>(e);
    // Within 101 to 113 only 107 uses the count; everything outside that range does too.
    return !((v >= 101 && v <= 106) || (v >= 108 && v <= 113));
}

bool MissionGenerator::IsTaskValidInLocation(eqType e, const Location& l) {
    // Planes fit any location; all other types depend on a feature flag of the location.
    if (static_cast<int>(e) < 20) return true;
    switch (e) {
        case eqType::tank:
        case eqType::static_aa:
        case eqType::vehicle_aa:
        case eqType::truck:
        case eqType::artillery:
        case eqType::vehicle_aa_small: return l.tanks;
        case eqType::convoyAmmo:
        case eqType::convoyFuel:
        case eqType::convoyTanks:
        case eqType::train:
        case eqType::trainFuel:
        case eqType::trainAmmo:
        case eqType::trainTanks: return l.road;
        case eqType::boat:
        case eqType::navalDrone: return l.boats;
        case eqType::cutter:
        case eqType::destroyer:
        case eqType::cruiser:
        case eqType::carrier:
        case eqType::containerShip:
        case eqType::oilTankerShip:
        case eqType::gasTankerShip: return l.ships;
        case eqType::bridge: return l.bridge;
        case eqType::seaWindFarm: return l.seaFarm;
        case eqType::windFarm:
        case eqType::oilField: return l.town;
        default: {
            const int v = static_cast<int>(e);
            // Types not named above pass only from 102 to 109, and only where the location has a
            // town.
            return v >= 102 && v <= 109 && l.town;
        }
    }
}
