/*
 * Runs a self-contained flight scene in which AI aircraft fight while a camera follows them. Awake
 * prepares the shared state that aircraft and pilots rely on, and Start then spawns the aircraft
 * described by the child units. LateUpdate chases one living aircraft and asks FollowNext for
 * another when that one is lost, its time is up or Tab is pressed. OnDestroy restores the
 * finished-mission count and shuts down what Awake switched on.
 */
#include "forces/pilots/AISandbox.h"

#include <algorithm>

#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/AIPilot.h"
#include "forces/pilots/AIPilotAirplaneCircle.h"
#include "forces/pilots/AIPilotHelicopterCircle.h"
#include "missions/Mission.h"
#include "world/lighting/ForestLightEvaluation.h"
#include "world/preview/WorldPreview.h"

using namespace eng;

ZEL_REGISTER(AISandboxUnit) {
    r.Field("template", &AISandboxUnit::templatePath);
    r.Field("party", &AISandboxUnit::party);
    r.Field("playerTeam", &AISandboxUnit::playerTeam);
    r.Field("count", &AISandboxUnit::count);
    r.Field("spacing", &AISandboxUnit::spacing);
}

ZEL_REGISTER(AISandbox) {
    r.Field("seed", &AISandbox::seed);
    r.Field("followSeconds", &AISandbox::followSeconds);
}

// Places the copies in a row in the unit's own frame: a spacing of (50, 0, 0) puts three of them
// at 0, 50 and 100 along its right side. A missing template gives an empty list, so Start simply
// adds nothing for that unit.
std::vector<GameObject*> AISandboxUnit::Spawn() const {
    std::vector<GameObject*> out;
    auto tpl = Template::Load(templatePath);
    if (!tpl) {
        Log::Error("AISandbox: no template " + templatePath);
        return out;
    }
    Transform* t = transform();
    for (int i = 0; i < count; ++i) {
        GameObject* go = tpl->Instantiate(t->position() + t->rotation() * (spacing * static_cast<float>(i)), t->rotation());
        // A copy that fails leaves a gap in the row, as positions depend on i and not on how many
        // succeeded.
        if (!go) continue;
        // The flight models keep their own heading, so the placed yaw is handed over.
        go->SendMessage("SetHeading", t->eulerAngles().y);
        go->SendMessage("SetParty", party);
        if (playerTeam) go->SendMessage("SetPlayerTeam");
        out.push_back(go);
    }
    return out;
}

void AISandbox::Awake() {
    instance = Handle<AISandbox>(this);
    // The sandbox is a flight scene: crashes, flares and loadout choices work as in a mission.
    Mission::on = true;
    // Seeding comes before Start spawns the aircraft, so the draws their pilots make follow from
    // the seed.
    Random::InitState(seed);
    // Bays load bombs only once a first mission is done; the sandbox's bombers carry theirs.
    savedFinishedMissions_ = Player::finishedMissions;
    // Only raises the count: 0 becomes 1, while 5 stays 5. The old value must be saved first for
    // OnDestroy.
    Player::finishedMissions = std::max(Player::finishedMissions, 1);
    // Each run of the sandbox is a mission of its own: the radius spreads start again.
    AIPilotAirplaneCircle::ResetRangeSpread();
    AIPilotHelicopterCircle::ResetRangeSpread();
    // Helicopter pilots send their forward probes through this, so it must be ready before Start;
    // OnDestroy disposes of it.
    PhysicsAsync::Initialize();
    WorldPreview::PlainWeather(GameObject::Create("Sun"));
    GameObject* cam = GameObject::Create("Sandbox Camera");
    Camera* c = cam->AddComponent<Camera>();
    c->farClipPlane = 14000;
    c->nearClipPlane = 1;
    c->backgroundColor = Color(0.62f, 0.74f, 0.9f, 1);
    cam->transform()->SetPosition({0, 900, -1500});
    eye = Handle<Transform>(cam->transform());
    PlaneCamera::t = eye;
    // The billboard forest turns to this camera and takes its light from where the sun stands.
    auto* light = cam->AddComponent<ForestLightEvaluation>();
    light->direct = AnimationCurve::Linear(-1, 0.2f, 1, 0.55f);
    light->directS = AnimationCurve::Linear(-1, 0, 1, 0.3f);
    light->ambient = AnimationCurve::Linear(-1, 0.9f, 1, 0.8f);
}

void AISandbox::Start() {
    // The units are gathered first, so the child list is not being walked while new objects are
    // created.
    std::vector<AISandboxUnit*> units;
    for (Transform* child : transform()->children())
        if (AISandboxUnit* u = child->GetComponent<AISandboxUnit>()) units.push_back(u);
    for (AISandboxUnit* u : units)
        for (GameObject* go : u->Spawn()) spawned.push_back(Handle<GameObject>(go));
}

void AISandbox::OnDestroy() {
    Player::finishedMissions = savedFinishedMissions_;
    Mission::on = false;
    PhysicsAsync::Dispose();
    // The camera and the instance are cleared only if they are still this sandbox's own, which
    // leaves a successor's values in place.
    if (PlaneCamera::t == eye) PlaneCamera::t = {};
    if (instance.get() == this) instance = {};
}

// The list is rebuilt on each call from handles, skipping aircraft that are gone, inactive or
// dead. Its pointers are meant for immediate use; FollowNext keeps a handle instead.
std::vector<PlaneBody*> AISandbox::FlyingAircraft() const {
    std::vector<PlaneBody*> out;
    for (const auto& h : spawned) {
        GameObject* go = h.get();
        if (!go || !go->activeInHierarchy()) continue;
        PlaneBody* p = go->GetComponent<PlaneBody>();
        Hull* hull = p ? p->GetHull() : nullptr;
        if (p && hull && hull->IsAlive()) out.push_back(p);
    }
    return out;
}

void AISandbox::FollowNext() {
    const std::vector<PlaneBody*> flying = FlyingAircraft();
    nextSwitch = Time::time() + followSeconds;
    if (flying.empty()) {
        followed = {};
        return;
    }
    // Round the flying aircraft, preferring the next one that is in an air fight.
    const int n = static_cast<int>(flying.size());
    // With five aircraft and followIndex 3, the plain choice is 4 and the search tries 4, 0, 1, 2,
    // 3. It ends with the current index, so a lone fighter there stays in view. The modulo also
    // keeps an old index in range after the list has shrunk.
    int pick = (followIndex + 1) % n;
    for (int k = 1; k <= n; ++k) {
        const int i = (followIndex + k) % n;
        AIPilot* ai = flying[static_cast<size_t>(i)]->GetAIPilot();
        // This is a prefix test on the state's name, so it also accepts
        // State_AttackAirTarget_FlyAwayFromTarget. Renaming those states would silently end the
        // preference.
        if (ai && ai->state.name && std::string(ai->state.name).rfind("State_AttackAir", 0) == 0) {
            pick = i;
            break;
        }
    }
    followIndex = pick;
    followed = Handle<PlaneBody>(flying[static_cast<size_t>(followIndex)]);
}

void AISandbox::LateUpdate() {
    PlaneBody* p = followed.get();
    Hull* h = p ? p->GetHull() : nullptr;
    // An empty handle also leads here, so while nothing is followed the search runs each frame and
    // catches the first aircraft to appear.
    if (!p || !h || !h->IsAlive() || !p->gameObject()->activeInHierarchy() || Time::time() > nextSwitch ||
        Input::GetKeyDown(KeyCode::Tab)) {
        FollowNext();
        p = followed.get();
    }
    Transform* e = eye.get();
    if (!p || !e) return;
    Transform* t = p->transform();
    Vector3 back = t->forward();
    back.y = 0;
    // In a near-vertical dive or climb the level part of the heading almost vanishes, so the
    // world's forward direction is used instead. Despite its name, back points ahead, and is
    // subtracted to get behind the aircraft.
    back = back.magnitude() > 0.1f ? back.normalized() : Vector3::forward;
    const Vector3 want = t->position() - back * 60 + Vector3(0, 18, 0);
    // Closes part of the gap each frame, 6 percent at a dt of 0.02, and the clamp prevents
    // overshooting after a long frame.
    e->SetPosition(Vector3::Lerp(e->position(), want, Mathf::Clamp01(3 * Time::deltaTime())));
    // Taken after the camera has moved, so the view is aimed from its new position at a point 30
    // ahead of the aircraft.
    const Vector3 look = t->position() + back * 30 - e->position();
    if (look.magnitude() > 0.01f) e->SetRotation(Quaternion::LookRotation(look, Vector3::up));
}
