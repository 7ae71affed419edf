#include "core/devtools/MissionTestHook.h"

#include <algorithm>
#include <vector>

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/device/Device.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Ascii.h"
#include "engine/text/Number.h"
#include "menus/Tutorial.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"

ZEL_REGISTER(MissionTestHook) {}

[[maybe_unused]] static const bool kMissionTestHookReset = eng::TestReset::Register(6, [] { MissionTestHook::used = false; });

namespace {

// Whether args[i] is a value rather than the next option ("-seed", "--frames"; "-1" is a value).
bool IsValue(const std::vector<std::string>& args, size_t i) {
    if (i >= args.size()) return false;
    const std::string& a = args[i];
    return !(a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9'));
}

// The value after args[i], taken (i moves on) whatever it holds; an error and 0 when it is missing or
// not a whole number from 0 up.
int TakeNumber(const std::vector<std::string>& args, size_t& i, const char* what) {
    int n = -1;
    const bool present = IsValue(args, i + 1);
    if (present) ++i;
    if (present && eng::Number::TryParse(args[i], n) && n >= 0) return n;
    eng::Log::Error(std::string("MissionTestHook: ") + what + " wants a whole number from 0 up; 0 serves");
    return 0;
}

// The missions a player has finished on reaching this one: the campaigns before it in full, then the
// missions before it in its own campaign.
int MissionsBefore(int campaign, int mission) {
    int n = mission;
    for (int i = 0; i < campaign; ++i) n += Campaigns::GetMaxMissions(i);
    return n;
}

// The career flies only those planes (ids apart by commas; the first is flown, the others are its
// wingmen); an id that names no player plane is skipped, and with none left the start plane serves.
void FlyPlanes(const std::string& ids) {
    std::vector<std::string> good;
    size_t at = 0;
    while (at <= ids.size()) {
        const size_t end = std::min(ids.find(',', at), ids.size());
        const std::string id = ids.substr(at, end - at);
        if (PlayerPlane::GetTemplate(id)) good.push_back(id);
        else eng::Log::Error("MissionTestHook: \"" + id + "\" is no player plane; it is left out");
        at = end + 1;
    }
    if (good.empty()) {
        eng::Log::Error("MissionTestHook: no player plane named; the start plane serves");
        return;
    }
    for (const auto& p : Player::planes)
        if (p) p->state = 0;
    for (const std::string& id : good) {
        Player::AddStartPlane(id, 0);
        eng::Log::Info("MissionTestHook: flying " + id);
    }
}

}  // namespace

MissionTestHook::Choice MissionTestHook::ReadCommandLine(const std::vector<std::string>& args) {
    Choice c;
    bool missionScene = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--scene" && i + 1 < args.size()) {
            missionScene = args[i + 1] == "mission";
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-mission")) {
            c.requested = true;
            c.campaign = TakeNumber(args, i, "-mission's campaign");
            c.mission = TakeNumber(args, i, "-mission's mission");
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-plane")) {
            if (IsValue(args, i + 1)) c.plane = args[++i];
            else eng::Log::Error("MissionTestHook: -plane wants a plane id; the start plane serves");
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-tutorial")) {
            const std::string v = IsValue(args, i + 1) ? args[++i] : "";
            if (v == "on" || v == "off") c.tutorial = v == "on";
            else eng::Log::Error("MissionTestHook: -tutorial wants on or off; the tutorial stays on");
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-nation")) {
            c.nation = TakeNumber(args, i, "-nation");
            if (c.nation >= static_cast<int>(eNation::num)) {
                eng::Log::Error("MissionTestHook: there is no nation " + std::to_string(c.nation) + "; nation 0 serves");
                c.nation = 0;
            }
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-seed")) {
            c.seeded = true;
            c.seed = TakeNumber(args, i, "-seed");
        }
    }
    if (c.requested && !missionScene) {
        eng::Log::Error("MissionTestHook: -mission works only with --scene mission; ignored");
        c.requested = false;
    }
    return c;
}

bool MissionTestHook::Prepare(Choice c) {
    if (c.seeded) eng::Random::InitState(c.seed);
    if (!Campaigns::GetCampaignTemplate(c.campaign)) {
        eng::Log::Error("MissionTestHook: there is no campaign " + std::to_string(c.campaign) + "; campaign 0 serves");
        c.campaign = 0;
        c.mission = 0;
    }
    const int missions = Campaigns::GetMaxMissions(c.campaign);
    if (c.mission >= missions) {
        eng::Log::Error("MissionTestHook: campaign " + std::to_string(c.campaign) + " has " + std::to_string(missions) +
                        " missions, no mission " + std::to_string(c.mission) + "; its first serves");
        c.mission = 0;
    }
    Player::SetNation(static_cast<eNation>(c.nation));
    Player::finishedMissions = MissionsBefore(c.campaign, c.mission);
    // A career past the fourth mission, or one that skipped the tutorial, is done with it; otherwise
    // the mission scene's tutorial takes up the step of the mission being flown.
    if (Player::finishedMissions >= 4 || !c.tutorial) Tutorial::SetStep(eTutorial::endTutorialBase);
    else Tutorial::SetStep(eTutorial::activateSteering);
    if (!c.plane.empty()) FlyPlanes(c.plane);
    Campaigns::LoadFromString("cmp|" + std::to_string(c.campaign * 100 + c.mission));
    Campaigns::ActivateCampaign(c.campaign);
    // A new career's first mission is prepared by the intro, over the player's own base; every other
    // mission by the base scene, over a location that offers what it needs.
    if (Player::finishedMissions == 0) MissionGenerator::PrepareFirstMission(nullptr);
    else MissionGenerator::InitCurrentMission(nullptr);
    if (!MissionGenerator::missionT) {
        eng::Log::Error("MissionTestHook: campaign " + std::to_string(c.campaign) + " mission " +
                        std::to_string(c.mission) + " could not be prepared");
        return false;
    }
    eng::Log::Info("MissionTestHook: campaign " + std::to_string(c.campaign) + " mission " + std::to_string(c.mission) +
                   " prepared" + (c.seeded ? ", seed " + std::to_string(c.seed) : std::string()) +
                   (Tutorial::IsFinished() ? "" : ", with the tutorial"));
    return true;
}

void MissionTestHook::Awake() {
    if (used) return;
    const Choice c = ReadCommandLine(eng::Device::CommandLineArgs());
    if (!c.requested) return;
    used = true;
    Prepare(c);
}
