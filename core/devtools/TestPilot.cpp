#include "core/devtools/TestPilot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/damage/Hull.h"
#include "combat/guns/Cannon.h"
#include "combat/projectiles/MissileManager.h"
#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/input/ActionMap.h"
#include "engine/input/ScriptRunner.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Engine.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/aircraft/PlaneManager.h"

using eng::Mathf;
using eng::Vector3;

namespace {

// The actions a player's controller drives (resources/INPUT).
const std::string kHorizontal = "FlyHorizontal";
const std::string kVertical = "FlyVertical";
const std::string kAim = "Aim";
const std::string kFire = "ShootPrimary";

int gHook = -1;
int gUnloadHook = -1;
eng::Handle<PlaneBody> gTarget;
// The aim assist picks its target when the aim is pressed: held without one, the pilot lets go for a
// moment and presses again, as a player would.
int gAimHeld = 0;
int gAimRest = 0;

// Degrees off the nose within which the pilot holds the aim and fires (the aim assist takes the
// target within about 30 degrees of the view).
constexpr float kAimCone = 25;
constexpr float kFireCone = 8;

void Release() {
    eng::InputPlayer* p = eng::ActionMap::GetPlayer(0);
    if (!p) return;
    for (const std::string* a : {&kHorizontal, &kVertical, &kAim, &kFire}) p->ClearScriptedValue(*a);
}

void Hold(const TestPilot::Controls& c) {
    eng::InputPlayer* p = eng::ActionMap::GetPlayer(0);
    if (!p) return;
    const float vertical = MUI_data::Get(eCheck::invertAxisY) ? -c.vertical : c.vertical;
    p->SetScriptedValue(kHorizontal, c.horizontal, eng::ControllerType::Joystick);
    p->SetScriptedValue(kVertical, vertical, eng::ControllerType::Joystick);
    if (c.aim) p->SetScriptedValue(kAim, 1, eng::ControllerType::Joystick);
    else p->ClearScriptedValue(kAim);
    if (c.fire) p->SetScriptedValue(kFire, 1, eng::ControllerType::Joystick);
    else p->ClearScriptedValue(kFire);
}

bool Flying(PlaneBody* p) { return p && p->IsAlive() && !p->gameObject()->IsDestroyPending(); }

// How hard an enemy is to bring under the guns: degrees off the nose, and a degree per 50 m.
float Effort(PlaneBody* own, PlaneBody* e) {
    const Vector3 d = e->transform()->position() - own->transform()->position();
    const float len = d.magnitude();
    const float c = len > 0 ? Vector3::Dot(own->transform()->forward(), d / len) : 1.0f;
    return std::acos(Mathf::Clamp(c, -1.0f, 1.0f)) * Mathf::Rad2Deg + len / 50;
}

// The enemy aircraft still flying that is easiest to bring under the guns; the pilot keeps after its
// target until it is down or another is much easier.
PlaneBody* ChooseTarget(PlaneBody* own) {
    PlaneBody* best = nullptr;
    float bestE = 0;
    for (const auto& h : PlaneManager::planes) {
        PlaneBody* p = h.get();
        if (!Flying(p)) continue;
        Hull* hull = p->GetHull();
        if (!hull || hull->party != eParty::enemy) continue;
        const float e = Effort(own, p);
        if (!best || e < bestE) best = p, bestE = e;
    }
    PlaneBody* current = gTarget.get();
    if (!Flying(current) || !best) return best;
    return bestE < 0.6f * Effort(own, current) ? best : current;
}

// Logs each hit on the target, so runs can tell that the pilot's shots land.
int gTargetHP = -1;
void ReportHits(PlaneBody* target) {
    Hull* h = target->GetHull();
    const int hp = h ? h->GetHP() : -1;
    if (gTargetHP >= 0 && hp < gTargetHP)
        eng::Log::Info("TestPilot: hit " + target->gameObject()->name() + ", HP " + std::to_string(gTargetHP) + " -> " +
                       std::to_string(hp));
    gTargetHP = hp;
}

// The player's plane as the pilot sees it.
TestPilot::Own OwnOf(PlaneBody* p) {
    TestPilot::Own own;
    own.position = p->transform()->position();
    own.heading = p->GetHeading();
    own.pitch = p->GetPitch();
    own.climbAngle = p->GetClimbAngle();
    own.height = p->GetH();
    if (Cannon* gun = p->cannon.get()) own.bulletSpeed = MissileManager::GetSpeed(gun->missileModel);
    return own;
}

[[maybe_unused]] const bool kReset = eng::TestReset::Register(6, [] { TestPilot::Stop(); });

}  // namespace

TestPilot::Controls TestPilot::Steer(const Own& own, const Target& target) {
    Controls c;
    Vector3 to = target.position - own.position;
    const float distance = to.magnitude();
    // Where the target will be when a bullet fired now reaches it.
    const Vector3 lead = target.position + target.velocity * (distance / std::max(own.bulletSpeed, 1.0f));
    to = lead - own.position;
    const float flat = std::sqrt(to.x * to.x + to.z * to.z);

    // The mission area is a circle around the origin: a target out past its edge waits until the
    // plane has turned back in, and a turn around bends toward the middle, so the plane stays inside.
    const float fromMiddle = std::sqrt(own.position.x * own.position.x + own.position.z * own.position.z);
    const float toMiddle = Mathf::Atan2(-own.position.x, -own.position.z) * Mathf::Rad2Deg;
    float wanted = Mathf::Atan2(to.x, to.z) * Mathf::Rad2Deg;
    if (fromMiddle > 0.75f * own.areaRadius && std::fabs(Mathf::DeltaAngle(toMiddle, wanted)) > 90) wanted = toMiddle;
    float headingError = Mathf::DeltaAngle(own.heading, wanted);
    const float middleError = Mathf::DeltaAngle(own.heading, toMiddle);
    if (std::fabs(headingError) > 120 && fromMiddle > 300 && (headingError > 0) != (middleError > 0))
        headingError = middleError > 0 ? 360 - std::fabs(headingError) : std::fabs(headingError) - 360;
    c.horizontal = Mathf::Clamp(headingError / 20, -1.0f, 1.0f);

    // The nose's wanted elevation: toward the target, never steeper than the plane climbs, and up
    // while the ground is near.
    float elevation = Mathf::Atan2(to.y, std::max(flat, 1.0f)) * Mathf::Rad2Deg;
    elevation = Mathf::Clamp(elevation, -30.0f, own.climbAngle);
    if (own.height < kSafeHeight) elevation = std::max(elevation, own.climbAngle * (1 - own.height / kSafeHeight));
    // The stick sets the pitch the plane eases to: a climb in parts of the climb angle, a dive in
    // parts of 80 degrees.
    c.vertical = elevation >= 0 ? elevation / std::max(own.climbAngle, 1.0f) : elevation / 80;
    c.vertical = Mathf::Clamp(c.vertical, -1.0f, 1.0f);

    const float nose = -own.pitch;
    const float off = std::sqrt(headingError * headingError + (elevation - nose) * (elevation - nose));
    // Closing fast and near: over or under it, never into it.
    if (distance < 120 && Vector3::Dot(to, target.velocity) < 0) c.vertical = target.position.y <= own.position.y ? 1.0f : -0.6f;
    c.aim = distance < kAimRange && off < kAimCone;
    c.fire = distance < kFireRange && off < kFireCone;
    return c;
}

void TestPilot::AddScriptCommand() {
    eng::ScriptRunner::AddCommand("pilot", [](const std::vector<std::string>& w) -> std::string {
        const std::string what = w.size() > 1 ? w[1] : "";
        if (what == "attack") Start();
        else if (what == "off") Stop();
        else return "expected pilot attack or pilot off";
        return "";
    });
}

bool TestPilot::on() { return gHook >= 0; }

void TestPilot::Start() {
    if (on()) return;
    eng::Log::Info("TestPilot: attacking");
    // After the script's own input (order -200) and before the poll reads the actions.
    gHook = eng::Engine::AddHook(eng::FramePhase::Input, [] { if (on()) Step(); }, -150);
    gUnloadHook = eng::Engine::AddHook(eng::FramePhase::SceneUnload, [] { Stop(); });
}

void TestPilot::Stop() {
    if (!on()) return;
    eng::Engine::RemoveHook(gHook);
    eng::Engine::RemoveHook(gUnloadHook);
    gHook = gUnloadHook = -1;
    gTarget = {};
    gAimHeld = gAimRest = 0;
    Release();
    eng::Log::Info("TestPilot: off");
}

void TestPilot::Step() {
    PlaneBody* p = PlaneSteering::GetPlane();
    if (PlaneBody* last = gTarget.get(); last && !last->IsAlive()) {
        eng::Log::Info("TestPilot: shot down " + last->gameObject()->name());
        gTarget = {};
    }
    PlaneBody* enemy = p && p->IsAlive() ? ChooseTarget(p) : nullptr;
    if (!enemy) {
        gTarget = {};
        if (!p || !p->IsAlive()) {
            Release();
            return;
        }
        // A clear sky: back to the middle of the area and round it, guns quiet, until the mission ends.
        const Own own = OwnOf(p);
        Controls home = Steer(own, {Vector3(0, own.position.y, 0), Vector3::zero});
        home.aim = home.fire = false;
        Hold(home);
        return;
    }
    if (enemy != gTarget.get()) {
        gTarget = eng::Handle<PlaneBody>(enemy);
        gTargetHP = -1;
        const float d = (enemy->transform()->position() - p->transform()->position()).magnitude();
        eng::Log::Info("TestPilot: target " + enemy->gameObject()->name() + " at " + std::to_string(static_cast<int>(d)) + " m");
    }
    const Own own = OwnOf(p);
    Target t;
    t.position = enemy->transform()->position();
    t.velocity = enemy->transform()->forward() * enemy->GetSpeed();
    Controls cc = Steer(own, t);
    if (cc.aim && gAimRest == 0 && !PlaneSteering::aimTarget.get() && ++gAimHeld > 5) gAimRest = 3;
    if (!cc.aim || PlaneSteering::aimTarget.get()) gAimHeld = 0;
    if (gAimRest > 0) {
        --gAimRest;
        gAimHeld = 0;
        cc.aim = false;
    }
    Hold(cc);
    ReportHits(enemy);
}
