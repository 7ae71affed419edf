#include "core/devtools/TestPilot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/RocketBay.h"
#include "combat/projectiles/MissileManager.h"
#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/input/ScriptRunner.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Engine.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/aircraft/PlaneManager.h"
#include "menus/Tutorial.h"

using eng::Mathf;
using eng::Vector3;

namespace {

// The actions a player's controller drives (resources/INPUT).
const std::string kHorizontal = "FlyHorizontal";
const std::string kVertical = "FlyVertical";
const std::string kAim = "Aim";
const std::string kFire = "ShootPrimary";
const std::string kRocket = "LaunchRocket";
const std::string kBombMode = "SwitchGunBomb";

int gHook = -1;
int gUnloadHook = -1;
eng::Handle<PlaneBody> gTarget;
std::string gTargetName;
// The aim assist picks its target when the aim is pressed: held without one, the pilot lets go for a
// moment and presses again, as a player would.
// Counted in seconds of game time, so that runs at any frame length press alike.
float gAimHeld = 0;
float gAimRest = 0;

// Degrees off the nose within which the pilot holds the aim and fires (the aim assist takes the
// target within about 30 degrees of the view).
constexpr float kAimCone = 25;
constexpr float kFireCone = 8;

void Release() {
    eng::InputPlayer* p = eng::ActionMap::GetPlayer(0);
    if (!p) return;
    for (const std::string* a : {&kHorizontal, &kVertical, &kAim, &kFire, &kRocket, &kBombMode}) p->ClearScriptedValue(*a);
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
bool GroundObjectiveLeft() {
    for (int i = 0; i < HullManager::Count(); ++i) {
        Hull* h = HullManager::Present(i);
        if (h && h->party == eParty::enemy && h->isObjective && h->IsAlive() && !h->IsDestroyed() && !h->IsFlying()) return true;
    }
    return false;
}

// A chase that lands no hit for this long is given up while ground or sea objectives are left, and
// the pilot goes after those for a while (a jet circling out of reach would keep it from them).
constexpr float kChaseGiveUp = 30;
constexpr float kGroundSpell = 45;
float gChaseProgress = 0;
float gAirRestUntil = -1;

PlaneBody* ChooseTarget(PlaneBody* own) {
    PlaneBody* best = nullptr;
    float bestE = 0;
    // While objectives stand on the ground, aircraft that are no objective are fought only when near.
    const bool ground = GroundObjectiveLeft();
    if (ground && eng::Time::time() < gAirRestUntil) return nullptr;
    for (const auto& h : PlaneManager::planes) {
        PlaneBody* p = h.get();
        if (!Flying(p)) continue;
        Hull* hull = p->GetHull();
        if (!hull || hull->party != eParty::enemy) continue;
        if (ground && !hull->isObjective &&
            (p->transform()->position() - own->transform()->position()).sqrMagnitude() > 1200.0f * 1200.0f)
            continue;
        const float e = Effort(own, p);
        if (!best || e < bestE) best = p, bestE = e;
    }
    PlaneBody* current = gTarget.get();
    if (!Flying(current) || !best) return best;
    return bestE < 0.6f * Effort(own, current) ? best : current;
}

// The ground target or ship under attack, the pass flown at it, and what it was when last seen.
eng::Handle<Hull> gGround;
std::string gGroundName;
TestPilot::Pass gPass = TestPilot::Pass::approach;
Vector3 gGroundLast;
int gBombsLast = -1;
// Buttons that act on being pressed are held one frame, then let go for a few.
float gRocketRest = 0;
float gSwitchRest = 0;
int gOwnHP = -1;
// The flown plane as last seen, to tell a crash (lost with hit points left) from being shot down.
eng::Handle<PlaneBody> gOwnPlane;
float gOwnHeight = 0;
bool gOwnSeen = false;
// What struck the flown plane last, as its hull told it in the last frame.
float gOwnLastHit = -1;
eng::Handle<eng::GameObject> gOwnLastHitBy;
int gOwnLastHitModel = -1;
float gBreakAway = 0;
// The guided tutorial's step as last logged, so a run tells how far the tutorial got.
int gTutorialStep = -1;
// Hands off: only the hits on the player's plane are logged.
bool gWatchOnly = false;
float gNextReport = 0;

// Taps a button that acts when pressed: held this frame, let go the next ones.
void Tap(const std::string& action, float& rest, bool want) {
    eng::InputPlayer* p = eng::ActionMap::GetPlayer(0);
    if (!p) return;
    if (rest > 0) {
        rest -= eng::Time::deltaTime();
        p->ClearScriptedValue(action);
        return;
    }
    if (!want) {
        p->ClearScriptedValue(action);
        return;
    }
    p->SetScriptedValue(action, 1, eng::ControllerType::Joystick);
    rest = 0.15f;
}

// The enemy on the ground or at sea to attack: objectives before the rest, then the nearest; the
// pilot keeps at its target until it is destroyed.
Hull* ChooseGroundTarget(PlaneBody* own) {
    if (Hull* current = gGround.get(); current && current->IsAlive() && !current->IsDestroyed()) return current;
    const Vector3 at = own->transform()->position();
    Hull* best = nullptr;
    float bestScore = 0;
    for (int i = 0; i < HullManager::Count(); ++i) {
        Hull* h = HullManager::Present(i);
        if (!h || h->party != eParty::enemy || !h->IsAlive() || h->IsDestroyed() || h->IsFlying()) continue;
        const float score = (h->transform()->position() - at).magnitude() + (h->isObjective ? 0.0f : 20000.0f);
        if (!best || score < bestScore) best = h, bestScore = score;
    }
    return best;
}

// Logs each hit on the player's own plane, so a run tells what brought it down.
void ReportOwnHits(PlaneBody* p) {
    Hull* h = p ? p->GetHull() : nullptr;
    const int hp = h ? h->GetHP() : -1;
    if (h && p == gOwnPlane.get() && gOwnHP >= 0 && hp < gOwnHP) {
        // The nearest enemy, and whether it is in front of the plane or behind it, tells who fired.
        std::string from;
        if (Hull* e = h ? HullManager::GetNearestEnemyHull(h) : nullptr) {
            const Vector3 d = e->transform()->position() - p->transform()->position();
            from = ", nearest enemy " + e->gameObject()->name() + " " + std::to_string(static_cast<int>(d.magnitude())) + " m " +
                   (Vector3::Dot(d, p->transform()->forward()) >= 0 ? "ahead" : "behind");
        }
        // The hull keeps what struck it last: the shooter and the projectile's model.
        std::string by;
        if (h->lastHitTime >= 0) {
            const eng::GameObject* shooter = h->lastHitBy.get();
            by = ", by " + (shooter ? shooter->name() : std::string("no shooter")) + " with projectile model " +
                 std::to_string(h->lastHitModel);
        }
        eng::Log::Info("TestPilot: own plane hit, HP " + std::to_string(gOwnHP) + " -> " + std::to_string(hp) + " at " +
                       std::to_string(static_cast<int>(eng::Time::time())) + " s" + by + from);
    }
    // The plane flown until now is gone: with hit points left when last seen and no hit just before,
    // it flew into the ground, the sea or something standing.
    const bool lost = gOwnSeen && (!gOwnPlane.get() || gOwnPlane->gameObject()->IsDestroyPending());
    if (lost) {
        const float now = eng::Time::time();
        const eng::GameObject* shooter = gOwnLastHitBy.get();
        const std::string last = gOwnLastHit < 0 ? std::string(", never hit")
                                                 : ", last hit " + std::to_string(static_cast<int>(now - gOwnLastHit)) +
                                                       " s before by " + (shooter ? shooter->name() : std::string("no shooter")) +
                                                       " with projectile model " + std::to_string(gOwnLastHitModel);
        const bool crashed = gOwnHP > 0 && (gOwnLastHit < 0 || now - gOwnLastHit > 0.5f);
        eng::Log::Info(std::string("TestPilot: own plane ") + (crashed ? "crashed" : "shot down") + " at " +
                       std::to_string(static_cast<int>(now)) + " s, HP " + std::to_string(gOwnHP) + " and " +
                       std::to_string(static_cast<int>(gOwnHeight)) + " m above the ground when last seen" + last);
    }
    if (lost) gOwnSeen = false;
    if (p && p != gOwnPlane.get()) {
        gOwnPlane = eng::Handle<PlaneBody>(p);
        gOwnSeen = true;
    }
    if (p) gOwnHeight = p->GetH();
    if (h) {
        gOwnLastHit = h->lastHitTime;
        gOwnLastHitBy = h->lastHitBy;
        gOwnLastHitModel = h->lastHitModel;
    }
    gOwnHP = hp;
}

// Logs each hit on the target, so runs can tell that the pilot's shots land.
int gTargetHP = -1;
void ReportHits(PlaneBody* target) {
    Hull* h = target->GetHull();
    const int hp = h ? h->GetHP() : -1;
    if (gTargetHP >= 0 && hp < gTargetHP) gChaseProgress = eng::Time::time();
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
    own.velocity = p->transform()->forward() * p->GetSpeed();
    if (Cannon* gun = p->cannon.get()) own.bulletSpeed = MissileManager::GetSpeed(gun->missileModel);
    return own;
}

[[maybe_unused]] const bool kReset = eng::TestReset::Register(6, [] { TestPilot::Stop(); });

// One frame of the attack on the ground target; false when there is none left.
bool AttackGround(PlaneBody* p) {
    Hull* h = ChooseGroundTarget(p);
    if (!gGroundName.empty() && h != gGround.get()) {
        eng::Log::Info("TestPilot: destroyed " + gGroundName);
        gGroundName.clear();
    }
    if (!h) {
        gGround = {};
        if (PlaneSteering::IsBombMode()) Tap(kBombMode, gSwitchRest, true);
        return false;
    }
    const Vector3 at = h->GetTargetPosition();
    if (h != gGround.get()) {
        gGround = eng::Handle<Hull>(h);
        gGroundName = h->gameObject()->name();
        gGroundLast = at;
        if (gPass != TestPilot::Pass::climbOut) gPass = TestPilot::Pass::approach;
        eng::Log::Info("TestPilot: ground target " + h->gameObject()->name() + " at " +
                       std::to_string(static_cast<int>((at - p->transform()->position()).magnitude())) + " m");
    }
    const float dt = std::max(eng::Time::deltaTime(), 1e-4f);
    TestPilot::Target t{at, (at - gGroundLast) / dt};
    gGroundLast = at;
    BombBay* bombs = p->GetBombBay();
    RocketBay* rockets = p->GetRocketBay();
    const int bombsNow = bombs ? bombs->bombs : 0;
    // A bomb gone since the last frame ends the run.
    if (gBombsLast > bombsNow) {
        const TestPilot::Own own = OwnOf(p);
        const Vector3 impact = TestPilot::BombImpact(own.position, own.velocity, at.y);
        eng::Log::Info("TestPilot: bomb away " + std::to_string(static_cast<int>((at - own.position).magnitude())) +
                       " m from " + gGroundName + ", " + std::to_string(static_cast<int>(own.position.y - at.y)) +
                       " m above it, to fall " + std::to_string(static_cast<int>((impact - at).magnitude())) + " m from it");
    }
    if (gBombsLast > bombsNow && gPass == TestPilot::Pass::bombRun) gPass = TestPilot::Pass::climbOut;
    gBombsLast = bombsNow;
    const TestPilot::GroundPlan plan = TestPilot::SteerGround(gPass, OwnOf(p), t, bombs && bombs->CurrentlyHasBombs(),
                                                              rockets && rockets->CurrentlyHasRockets());
    gPass = plan.pass;
    if (eng::Time::time() >= gNextReport) {
        gNextReport = eng::Time::time() + 10;
        static const char* kPasses[] = {"approach", "dive", "bomb run", "climb out"};
        const Vector3 d = at - p->transform()->position();
        eng::Log::Info("TestPilot: at " + gGroundName + ", " + std::to_string(static_cast<int>(d.magnitude())) + " m, " +
                       kPasses[static_cast<int>(gPass)] + ", HP " + std::to_string(h->GetHP()) + ", target height " +
                       std::to_string(static_cast<int>(at.y)));
    }
    Tap(kBombMode, gSwitchRest, plan.bomb != PlaneSteering::IsBombMode());
    TestPilot::Controls c = plan.controls;
    // In bomb mode the trigger drops; only once the mode is on.
    if (plan.bomb && !PlaneSteering::IsBombMode()) c.fire = false;
    Hold(c);
    Tap(kRocket, gRocketRest, plan.rocket);
    return true;
}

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
    const float toTarget = Mathf::Atan2(to.y, std::max(flat, 1.0f)) * Mathf::Rad2Deg;
    float elevation = Mathf::Clamp(toTarget, -30.0f, own.climbAngle);
    if (own.height < kSafeHeight) elevation = std::max(elevation, own.climbAngle * (1 - own.height / kSafeHeight));
    // The stick sets the pitch the plane eases to: a climb in parts of the climb angle, a dive in
    // parts of 80 degrees.
    c.vertical = elevation >= 0 ? elevation / std::max(own.climbAngle, 1.0f) : elevation / 80;
    c.vertical = Mathf::Clamp(c.vertical, -1.0f, 1.0f);

    const float nose = -own.pitch;
    // Aim and fire go by where the target is, not by where the ground lets the nose go.
    const float off = std::sqrt(headingError * headingError + (toTarget - nose) * (toTarget - nose));
    // Closing fast and near: over or under it, never into it; and never into its tail from behind.
    if (distance < 120 && Vector3::Dot(to, target.velocity) < 0) c.vertical = target.position.y <= own.position.y ? 1.0f : -0.6f;
    else if (distance < 70 && Vector3::Dot(to, own.velocity) > 0) c.vertical = 1.0f;
    // About to meet it within a second and a half (a slow helicopter ahead, a fighter turning in): up
    // and over, guns quiet.
    const Vector3 toNow = target.position - own.position;
    const float closing = toNow.magnitude() > 1 ? Vector3::Dot(own.velocity - target.velocity, toNow.normalized()) : 0.0f;
    const bool collision = toNow.magnitude() < 250 && closing > 0 && toNow.magnitude() < 1.5f * closing;
    if (collision) c.vertical = target.position.y <= own.position.y + 10 ? 1.0f : -0.6f;
    c.aim = distance < kAimRange && off < kAimCone && !collision;
    c.fire = distance < kFireRange && off < kFireCone && !collision;
    return c;
}

// Seconds a bomb released now takes to fall to groundY: it keeps the plane's velocity and falls at
// the bombs' own gravity (MissileGravityBomb).
namespace {
float BombFallTime(const Vector3& position, const Vector3& velocity, float groundY) {
    constexpr float kFall = 200;
    const float h = std::max(position.y - groundY, 0.0f);
    const float vy = velocity.y;
    return (vy + std::sqrt(vy * vy + 2 * kFall * h)) / kFall;
}
}  // namespace

Vector3 TestPilot::BombImpact(const Vector3& position, const Vector3& velocity, float groundY) {
    const float t = BombFallTime(position, velocity, groundY);
    return Vector3(position.x + velocity.x * t, groundY, position.z + velocity.z * t);
}

TestPilot::GroundPlan TestPilot::SteerGround(Pass pass, const Own& own, const Target& target, bool hasBombs,
                                             bool hasRockets) {
    GroundPlan plan;
    const Vector3 d = target.position - own.position;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float bearing = Mathf::Atan2(d.x, d.z) * Mathf::Rad2Deg;
    const float headingError = std::fabs(Mathf::DeltaAngle(own.heading, bearing));
    const float runY = target.position.y + kRunHeight;

    if (pass == Pass::approach) {
        if (hasBombs && flat < 3000 && headingError < 20) pass = Pass::bombRun;
        else if (!hasBombs && flat < kDiveStart && flat > 500 && headingError < 15) pass = Pass::dive;
        else if (flat < 450) pass = Pass::climbOut;
    } else if (pass == Pass::dive) {
        if (own.height < kPullOutHeight || flat < 120 || headingError > 60) pass = Pass::climbOut;
    } else if (pass == Pass::bombRun) {
        if (!hasBombs || flat < 80 || headingError > 70) pass = Pass::climbOut;
    } else if (flat > kTurnInDistance) {
        pass = Pass::approach;
    }
    plan.pass = pass;

    switch (pass) {
        case Pass::approach: {
            plan.controls = Steer(own, {Vector3(target.position.x, runY, target.position.z), target.velocity});
            plan.controls.aim = plan.controls.fire = false;
            break;
        }
        case Pass::dive: {
            plan.controls = Steer(own, target);
            const float distance = d.magnitude();
            plan.rocket = hasRockets && distance < kRocketRange && plan.controls.fire;
            break;
        }
        case Pass::bombRun: {
            // Level (bomb mode holds the height) and straight at where the bomb must fall: a moving
            // target (a ship, a tank) goes on while the bomb falls.
            const float fall = BombFallTime(own.position, own.velocity, target.position.y);
            const Vector3 lead = target.position + target.velocity * fall;
            plan.controls = Steer(own, {Vector3(lead.x, own.position.y, lead.z), Vector3::zero});
            plan.controls.aim = false;
            plan.bomb = true;
            const Vector3 miss = lead - BombImpact(own.position, own.velocity, target.position.y);
            // Along the track the release point passes by a few metres a frame, so a tight window is
            // not overflown; released at the first frame in reach the bomb would land at the edge of its
            // blast, 25 m short. Across it the plane seldom lines up exactly: inside the blast serves.
            const Vector3 track = Vector3(own.velocity.x, 0, own.velocity.z).normalized();
            const float along = Vector3::Dot(Vector3(miss.x, 0, miss.z), track);
            const float across = std::sqrt(std::max(miss.x * miss.x + miss.z * miss.z - along * along, 0.0f));
            plan.controls.fire = std::fabs(along) < kBombRelease && across < kBombAcross;
            break;
        }
        case Pass::climbOut: {
            // Straight on and up, away from the target, until there is room to turn in again.
            const float h = own.heading * Mathf::Deg2Rad;
            const Vector3 ahead = own.position + Vector3(std::sin(h), 0, std::cos(h)) * 2000;
            plan.controls = Steer(own, {Vector3(ahead.x, runY + 100, ahead.z), Vector3::zero});
            plan.controls.aim = plan.controls.fire = false;
            break;
        }
    }
    return plan;
}

void TestPilot::AddScriptCommand() {
    eng::ScriptRunner::AddCommand("pilot", [](const std::vector<std::string>& w) -> std::string {
        const std::string what = w.size() > 1 ? w[1] : "";
        if (what == "attack" || what == "watch") Start(what == "watch");
        else if (what == "off") Stop();
        else if (what == "hit") return HitOwnPlane(w.size() > 2 ? w[2] : "");
        else return "expected pilot attack, pilot watch, pilot off or pilot hit PERCENT";
        return "";
    });
}

std::string TestPilot::HitOwnPlane(const std::string& percent) {
    float p = 0;
    try {
        p = std::stof(percent);
    } catch (...) {
        return "expected pilot hit PERCENT";
    }
    if (!(p > 0 && p <= 100)) return "expected pilot hit PERCENT with PERCENT above 0, at most 100";
    PlaneBody* plane = PlaneSteering::GetPlane();
    Hull* hull = plane ? Hull::Get(plane->transform()) : nullptr;
    if (!hull) return "no flown plane to hit";
    const float damage = static_cast<float>(hull->maxHP) * p / 100.0f;
    hull->HitNoArmor(damage);
    eng::Log::Info("TestPilot: own plane hit for " + std::to_string(static_cast<int>(damage)) + " HP, " +
                   std::to_string(hull->GetHP()) + " left");
    return "";
}

bool TestPilot::on() { return gHook >= 0; }

void TestPilot::Start(bool watchOnly) {
    if (on()) return;
    gWatchOnly = watchOnly;
    eng::Log::Info(watchOnly ? "TestPilot: watching, hands off" : "TestPilot: attacking");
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
    gTargetName.clear();
    gGround = {};
    gGroundName.clear();
    gPass = Pass::approach;
    gAimHeld = gAimRest = gRocketRest = gSwitchRest = 0;
    gBombsLast = gOwnHP = -1;
    gOwnPlane = {};
    gOwnSeen = false;
    gTutorialStep = -1;
    gOwnLastHit = -1;
    gOwnLastHitBy = {};
    gOwnLastHitModel = -1;
    gBreakAway = gNextReport = 0;
    gChaseProgress = 0;
    gAirRestUntil = -1;
    Release();
    eng::Log::Info("TestPilot: off");
}

void TestPilot::Step() {
    if (!Tutorial::IsFinished() && Tutorial::step != gTutorialStep) {
        gTutorialStep = Tutorial::step;
        eng::Log::Info("TestPilot: tutorial step " + std::to_string(gTutorialStep));
    }
    PlaneBody* p = PlaneSteering::GetPlane();
    // A target that is dead, or already removed (a drone goes at once), was shot down.
    if (PlaneBody* last = gTarget.get(); !gTargetName.empty() && (!last || !last->IsAlive())) {
        eng::Log::Info("TestPilot: shot down " + gTargetName);
        gTargetName.clear();
        gTarget = {};
        // Up and away from the falling wreck.
        gBreakAway = 1.5f;
    }
    ReportOwnHits(p);
    if (gWatchOnly) return;
    if (gBreakAway > 0 && p && p->IsAlive()) {
        gBreakAway -= eng::Time::deltaTime();
        Controls up;
        up.vertical = 1;
        up.horizontal = 0.6f;
        Hold(up);
        return;
    }
    PlaneBody* enemy = p && p->IsAlive() ? ChooseTarget(p) : nullptr;
    if (!enemy) {
        gTarget = {};
        gTargetName.clear();
        if (!p || !p->IsAlive()) {
            Release();
            return;
        }
        if (AttackGround(p)) return;
        // A clear sky and nothing left below: back to the middle of the area and round it, guns
        // quiet, until the mission ends.
        const Own own = OwnOf(p);
        Controls home = Steer(own, {Vector3(0, own.position.y, 0), Vector3::zero});
        home.aim = home.fire = false;
        Hold(home);
        return;
    }
    if (PlaneSteering::IsBombMode()) Tap(kBombMode, gSwitchRest, true);
    if (enemy != gTarget.get()) {
        gChaseProgress = eng::Time::time();
        gTarget = eng::Handle<PlaneBody>(enemy);
        gTargetName = enemy->gameObject()->name();
        gTargetHP = -1;
        const float d = (enemy->transform()->position() - p->transform()->position()).magnitude();
        eng::Log::Info("TestPilot: target " + enemy->gameObject()->name() + " at " + std::to_string(static_cast<int>(d)) + " m");
    }
    if (eng::Time::time() - gChaseProgress > kChaseGiveUp && GroundObjectiveLeft()) {
        eng::Log::Info("TestPilot: no hit on " + gTargetName + " in " + std::to_string(static_cast<int>(kChaseGiveUp)) +
                       " s, after the objectives below for a while");
        gAirRestUntil = eng::Time::time() + kGroundSpell;
        gTarget = {};
        gTargetName.clear();
        return;
    }
    const Own own = OwnOf(p);
    Target t;
    t.position = enemy->transform()->position();
    t.velocity = enemy->transform()->forward() * enemy->GetSpeed();
    Controls cc = Steer(own, t);
    if (eng::Time::time() >= gNextReport) {
        gNextReport = eng::Time::time() + 10;
        const Vector3 d = t.position - own.position;
        const float off = std::acos(Mathf::Clamp(Vector3::Dot(p->transform()->forward(), d.normalized()), -1.0f, 1.0f)) *
                          Mathf::Rad2Deg;
        eng::Log::Info("TestPilot: after " + enemy->gameObject()->name() + ", " + std::to_string(static_cast<int>(d.magnitude())) +
                       " m, " + std::to_string(static_cast<int>(off)) + " degrees off the nose, own height " +
                       std::to_string(static_cast<int>(own.height)) + " m, " +
                       std::to_string(static_cast<int>(std::sqrt(own.position.x * own.position.x + own.position.z * own.position.z))) +
                       " m from the middle");
    }
    const float dt = eng::Time::deltaTime();
    if (cc.aim && gAimRest <= 0 && !PlaneSteering::aimTarget.get() && (gAimHeld += dt) > 0.09f) gAimRest = 0.05f;
    if (!cc.aim || PlaneSteering::aimTarget.get()) gAimHeld = 0;
    if (gAimRest > 0) {
        gAimRest -= dt;
        gAimHeld = 0;
        cc.aim = false;
    }
    Hold(cc);
    ReportHits(enemy);
}
