/*
 * Sets up a test flight and reports it in the log. Awake turns the command line into static
 * mission settings before it creates the location and the weather loader, so code that runs on
 * their creation finds the settings in place. After a few frames Arm loads the group's bays and
 * records the bridge segments and the flown aircraft. From then on WatchFlight compares each frame
 * with the remembered state and logs only the changes.
 */
#include "core/devtools/FlightRange.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/text/Ascii.h"
#include "engine/text/Number.h"
#include "combat/damage/Hull.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/RocketBay.h"
#include "combat/projectiles/Missile.h"
#include "core/devtools/TestFlight.h"
#include "flight/CrosshairAimRocket.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "world/roads/Bridge.h"
#include "world/sky/Weather.h"

ZEL_REGISTER(FlightRange) {
    r.Field("location", &FlightRange::location);
    r.Field("bombModel", &FlightRange::bombModel);
    r.Field("bombs", &FlightRange::bombs);
    r.Field("rocketModel", &FlightRange::rocketModel);
    r.Field("rockets", &FlightRange::rockets);
}

namespace {
// Rounds to the nearest whole number, so 12.6 reads "13"; a plain cast would give 12.
std::string Whole(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
}  // namespace

// Switches may come in any order and unknown words are passed over; a repeated -weather replaces
// the earlier number.
FlightRange::Choice FlightRange::ReadCommandLine(const std::vector<std::string>& args) {
    Choice c;
    for (size_t i = 0; i < args.size(); ++i) {
        if (eng::Ascii::EqualsIgnoreCase(args[i], "-desert")) {
            c.desert = true;
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-night")) {
            c.night = true;
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-weather")) {
            int n = -1;
            // A missing, unreadable or out-of-range number is logged and becomes 0: "-weather 7"
            // gives weather 0.
            if (i + 1 >= args.size() || !eng::Number::TryParse(args[i + 1], n) || n < 0 || n > 5) {
                eng::Log::Error("FlightRange: -weather wants a number from 0 to 5; weather 0 serves");
                n = 0;
            }
            c.weather = n;
            // The word after -weather is used up even when it was refused, so it is not read as a
            // switch of its own.
            if (i + 1 < args.size()) ++i;
        }
    }
    return c;
}

void FlightRange::Awake() {
    const Choice c = ReadCommandLine(eng::Device::CommandLineArgs());
    MissionGenerator::weather = c.weather;
    MissionGenerator::nightMission = c.night;
    MissionGenerator::areaBiome = c.desert ? eBiome::desert : eBiome::england;
    MissionGenerator::hType = eTerrainH::hills;
    // An enemy town, so the town's houses are targets.
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::enemy;
    // The bridge's middle segment is the enemy's, a target for the bombs as in a bridge mission.
    Bridge::party = eParty::enemy;
    // A missing location is only logged; the weather loader is still created.
    if (!eng::Template::Instantiate(location)) eng::Log::Error("FlightRange: no location " + location);
    eng::GameObject::Create("Weather Loader")->AddComponent<WeatherLoader>();
    eng::Log::Info("FlightRange: " + WeatherLoader::TemplatePath() + " over " + location);
}

void FlightRange::Start() {
    // The flight model keeps its own heading; it starts as the scene turns the aircraft.
    if (const TestFlight* group = gameObject()->GetComponent<TestFlight>())
        for (const auto& h : group->planes)
            if (PlaneBody* p = h.get()) p->SetHeading(p->transform()->eulerAngles().y);
}

// The party is static and outlives this object, so it is put back for whatever runs next.
void FlightRange::OnDestroy() { Bridge::party = eParty::none; }

void FlightRange::Update() {
    ++frames_;
    // The bays load their own entries over the first frames; the group's arms replace them after.
    if (!armed_ && frames_ >= 6) Arm();
    // Also runs in the frame that armed the group, after Arm has filled the lists it reads.
    if (armed_) WatchFlight();
    // The two flags let each message appear once at most: the first game over, and the first time
    // it is taken back afterwards.
    if (Mission::gameOver && !over_) {
        over_ = true;
        eng::Log::Info("FlightRange: game over");
    } else if (!Mission::gameOver && over_ && !undone_) {
        undone_ = true;
        eng::Log::Error("FlightRange: game over undone");
    }
}

void FlightRange::Arm() {
    armed_ = true;
    if (const TestFlight* group = gameObject()->GetComponent<TestFlight>()) {
        for (const auto& h : group->planes) {
            PlaneBody* p = h.get();
            if (!p) continue;
            if (BombBay* b = p->GetBombBay()) {
                b->bombModel = bombModel;
                // The count and the maximum are set together, so the bay starts full.
                b->bombs = b->maxBombs = bombs;
            }
            if (RocketBay* r = p->GetRocketBay()) {
                r->rocketModel = rocketModel;
                r->rockets = r->maxRockets = rockets;
            }
        }
        eng::Log::Info("FlightRange: the group carries " + std::to_string(bombs) + " " + eMissileModelName(bombModel) +
                       " and " + std::to_string(rockets) + " " + eMissileModelName(rocketModel));
    }
    // The bays were changed directly, so the ammunition texts and the rocket sights are refreshed
    // only after all of them are loaded.
    PlaneSteering::UpdateAmmoTexts();
    // The rocket sight read the flown aircraft's rockets when it took it over.
    for (CrosshairAimRocket* c : eng::GameObject::FindObjectsOfType<CrosshairAimRocket>()) c->UdateRockets();

    for (Bridge* b : eng::GameObject::FindObjectsOfType<Bridge>()) {
        const auto hulls = b->gameObject()->GetComponentsInChildren<Hull>();
        for (Hull* h : hulls) {
            // deck_ and deckHP_ grow together and share an index, which runs on across bridges:
            // after a bridge of 3 segments, the next one's first segment is number 3.
            deck_.emplace_back(h);
            deckHP_.push_back(h->GetHP());
        }
        // front and back below need at least one hull.
        if (hulls.empty()) continue;
        const eng::Vector3 a = hulls.front()->transform()->position(), e = hulls.back()->transform()->position();
        eng::Log::Info("FlightRange: a bridge of " + std::to_string(hulls.size()) + " segments from (" + Whole(a.x) +
                       ", " + Whole(a.z) + ") to (" + Whole(e.x) + ", " + Whole(e.z) + ")");
    }

    // Take-off is watched on the aircraft flown at this moment, even if the player changes to
    // another later.
    firstPlane_ = eng::Handle<PlaneBody>(PlaneSteering::GetPlane());
}

void FlightRange::WatchFlight() {
    if (!groundFound_) {
        // The terrain's collider may come a few frames after the scene: the first probe that finds
        // ground tells whether the flight starts on it.
        PlaneBody* p = firstPlane_.get();
        // Without an aircraft the height is 2000 and fails the next test, so p is not null inside
        // that block.
        const float h = p ? p->GetH(true) : 2000;
        if (h < 1999) {
            groundFound_ = true;
            startedLow_ = h < 30;
            eng::Log::Info("FlightRange: " + p->gameObject()->name() +
                           (startedLow_ ? " stands on the ground" : " starts in the air") + ", " + Whole(h) +
                           " m over it at frame " + std::to_string(frames_));
        }
    }
    // Only a flight whose first measured height was under 30 can report a take-off, once, when it
    // passes 100.
    if (startedLow_ && !tookOff_) {
        PlaneBody* p = firstPlane_.get();
        if (p && p->GetH() > 100) {
            tookOff_ = true;
            eng::Log::Info("FlightRange: " + p->gameObject()->name() + " took off");
        }
    }

    for (size_t i = 0; i < deck_.size(); ++i) {
        // -1 marks a segment already reported as destroyed; it is not looked at again.
        if (deckHP_[i] < 0) continue;
        Hull* h = deck_[i].get();
        // A hull that is gone or destroyed counts as 0 HP. A segment at 40 that drops to 25 logs
        // "40 -> 25 HP"; when it is then destroyed, "25 -> 0 HP" and the destroyed line follow,
        // and -1 is stored.
        const int hp = h && !h->IsDestroyed() ? h->GetHP() : 0;
        if (hp == deckHP_[i]) continue;
        eng::Log::Info("FlightRange: bridge segment " + std::to_string(i) + " hit, " + std::to_string(deckHP_[i]) +
                       " -> " + std::to_string(std::max(hp, 0)) + " HP");
        if (hp <= 0) eng::Log::Info("FlightRange: bridge segment " + std::to_string(i) + " destroyed");
        deckHP_[i] = hp <= 0 ? -1 : hp;
    }

    Hull* lock = CrosshairAimRocket::GetTarget();
    if (lock && lock != lock_.get()) eng::Log::Info("FlightRange: rocket lock on " + lock->gameObject()->name());
    // Stored even when there is no target, so locking the same hull again after losing it is
    // logged again.
    lock_ = eng::Handle<Hull>(lock);

    PlaneBody* p = PlaneSteering::GetPlane();
    const RocketBay* bay = p ? p->GetRocketBay() : nullptr;
    const int left = bay ? bay->rockets : -1;
    // Compared only while the same aircraft is flown as in the frame before; otherwise changing to
    // one with fewer rockets would look like a launch. A drop from 8 to 7 logs one line, and so
    // does a drop of two within one frame.
    if (p == rocketPlane_.get() && bay && left < rocketsLeft_) {
        eng::Log::Info(std::string("FlightRange: ") + (Missile::IsRocketGuided(bay->rocketModel) ? "guided " : "") +
                       "rocket launched" + (lock ? " at " + lock->gameObject()->name() : std::string()));
    }
    rocketPlane_ = eng::Handle<PlaneBody>(p);
    rocketsLeft_ = left;
}
