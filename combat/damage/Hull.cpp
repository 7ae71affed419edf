/*
 * Carries a hull from registration to wreck. Awake enters it in HullManager and Start fills its
 * hit points; damage then passes through Hit2, which subtracts armour, into HitNoArmor2, which
 * lowers HP and calls Bum when none are left. Bum can also be called directly: it takes the hull
 * out of HullManager, informs listeners, brings out the wreck and chooses how the object ends. The
 * radio timers are shared by all hulls, so one hull's message can silence another's.
 */
#include "combat/damage/Hull.h"

#include <cmath>

#include "career/Achievements.h"
#include "combat/damage/ControlDestroyedRigidbodies.h"
#include "combat/damage/HullManager.h"
#include "combat/damage/SinkingShip.h"
#include "combat/effects/FX_Manager.h"
#include "combat/projectiles/Missile.h"
#include "core/input/ControllerInput.h"
#include "core/audio/Radio.h"
#include "core/localization/Trl.h"
#include "engine/math/Random.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/Radar.h"
#include "menus/Tutorial.h"
#include "missions/Mission.h"
#include "world/RecolorMetalBump.h"

ZEL_REGISTER(Hull) {
    r.Field("party", &Hull::party);
    // "type" names the component in scene data, so the kind is stored as "hullType".
    r.Field("hullType", &Hull::type);
    r.Field("myName", &Hull::myName);
    r.Field("immune", &Hull::immune);
    r.Field("radarType", &Hull::radarType);
    r.Field("lowRadarDetection", &Hull::lowRadarDetection);
    r.Field("maxHP", &Hull::maxHP);
    r.Field("armor", &Hull::armor);
    r.Field("expl", &Hull::expl);
    r.Field("destroyedObject", &Hull::destroyedObject);
    r.Field("destroyedTemplate", &Hull::destroyedTemplate);
    r.Field("hideWreck", &Hull::hideWreck);
    r.Field("fallDownBuilding", &Hull::fallDownBuilding);
    r.Field("scaleDestroyed", &Hull::scaleDestroyed);
    r.Field("radioOnDestroyed", &Hull::radioOnDestroyed);
    r.Field("offsetTargetShot", &Hull::offsetTargetShot);
    r.Field("HP", &Hull::HP);
    r.Field("flakAdd", &Hull::flakAdd);
    r.Message("Hit", &Hull::Hit);
    r.Message("HitNoArmor", &Hull::HitNoArmor);
    r.Message("SetParty", &Hull::SetParty);
    r.Message("SetObjective", &Hull::SetObjective);
    r.Message("SetDestroyCallback", &Hull::SetDestroyCallback);
    r.Message("AddToRadar", &Hull::AddToRadar);
    r.Message("SetPlayerTeam", &Hull::SetPlayerTeam);
    r.Message("ResetPartyIfEnemy", &Hull::ResetPartyIfEnemy);
    r.Message("RepairHull", &Hull::RepairHull);
}

using eng::GameObject;
using eng::Transform;
using eng::Vector3;

std::string eParty_Name(eParty p) {
    switch (p) {
        case eParty::none: return "none";
        case eParty::friend_: return "friend";
        case eParty::enemy: return "enemy";
        case eParty::all: return "all";
        case eParty::num: return "num";
    }
    return std::to_string(static_cast<int>(p));
}

std::string eHull_Name(eHull h) {
    switch (h) {
        case eHull::vehicle: return "vehicle";
        case eHull::plane: return "plane";
        case eHull::ship: return "ship";
        case eHull::drone: return "drone";
        case eHull::bridge: return "bridge";
        case eHull::building: return "building";
        case eHull::helicopter: return "helicopter";
        case eHull::groundedPlane: return "groundedPlane";
    }
    return std::to_string(static_cast<int>(h));
}

Hull* Hull::Get(Transform* t) {
    for (; t; t = t->parent())
        if (Hull* h = t->gameObject()->GetComponent<Hull>()) return h;
    return nullptr;
}

std::string Hull::GetHierarchyPath(Transform* root, Transform* t) {
    std::string path;
    // Builds the path from the bottom up: for a gun under Deck under the root it gives "Deck/Gun".
    // If t does not lie below root, the walk runs on to the top of the scene.
    for (; t && t != root; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

void Hull::Awake() {
    if (!myName.empty()) myName = Trl::Get(myName);
    plane = gameObject()->GetComponent<PlaneBody>();
    HullManager::Add(this);
    // The search starts at the parent, since Get would otherwise find this hull itself.
    if (Transform* p = transform()->parent()) parentHull_ = Get(p);
    if (hideWreck && destroyedObject) destroyedObject->SetActive(false);
    if (type == eHull::building) {
        // An aim point lower than 0.5 is replaced as a whole, so its x and z are lost as well.
        if (offsetTargetShot.y < 0.5f) offsetTargetShot = Vector3(0, 3, 0);
        if (armor > 4) armor = 4;
    }
}

void Hull::Start() { StartRoutine(StartYielded()); }

eng::Routine Hull::StartYielded() {
    // Replaces the HP value stored in scene data, and also one set between Awake and this point.
    HP = maxHP;
    if (party == eParty::all)
        eng::Log::Error("Wrong party: " + eParty_Name(party) + " on model" + gameObject()->name());
    if (static_cast<int>(radarType) > 0 && Mission::on) {
        // AddToRadar reads party and isObjective when it is called, so changes made during these
        // five frames still reach the radar.
        co_await eng::WaitFrames(5);
        AddToRadar();
    }
}

// Covers hulls that go without Bum. After Bum the hull is no longer in the table, and Remove finds
// nothing.
void Hull::OnDestroy() { HullManager::Remove(this); }

// HP can fall below 0, so the result can exceed 1: -20 of 100 gives 1.2.
float Hull::GetDamage() const { return 1.0f - static_cast<float>(HP) / static_cast<float>(maxHP); }
float Hull::GetHPPercent() const { return static_cast<float>(HP) / static_cast<float>(maxHP); }
PlaneBody* Hull::GetPlane() const { return plane.get(); }

Vector3 Hull::GetTargetPosition() const { return transform()->position() + transform()->rotation() * offsetTargetShot; }

void Hull::ResetPartyIfEnemy() {
    if (party == eParty::enemy) party = eParty::none;
}

void Hull::SetDestroyCallback(GameObject* go) { destroyCallbackGO = go; }

int Hull::RegisterDestroyed(DestroyedCallback cb) {
    // Ids start at 1 and are not reused after an unregister, so an old id cannot take out a newer
    // callback.
    const int id = ++nextCallbackId_;
    onDestroyed.emplace_back(id, std::move(cb));
    return id;
}

void Hull::UnregisterDestroyed(int id) {
    for (auto it = onDestroyed.begin(); it != onDestroyed.end(); ++it)
        if (it->first == id) {
            onDestroyed.erase(it);
            return;
        }
}

void Hull::AddToRadar() { Radar::Add(transform(), static_cast<int>(party), radarType, isObjective); }

std::string Hull::GetName() {
    if (myName.empty()) myName = Trl::Get("t" + eHull_Name(type));
    return myName;
}

std::string Hull::GetInfoText() const { return Trl::Get("tHull") + ":     " + std::to_string(HP); }

void Hull::Hit2(Missile* m, float dam) {
    // With armour 12 a hit of 30 takes 18, and a hit of 10 still takes 1.
    float eff = dam - static_cast<float>(armor);
    if (eff < 1) eff = 1;
    // Tested here as well as in HitNoArmor2, so that an immune or dead hull gives no radio call.
    if (immune || HP <= 0 || destroyed_) return;
    // Comes before the damage, so the choice of message in AttackedRadio uses the hit points from
    // before this hit.
    if (m) AttackedRadio();
    HitNoArmor2(m, eff);
}

void Hull::AttackedRadio() {
    if (party != eParty::friend_) return;
    const float now = eng::Time::time();
    // The player's team is tested first: an objective that also belongs to it uses the team
    // messages and their 20 s pause, not the objective's 30 s.
    if (isPlayerTeam) {
        if (now > radioTime2) {
            Radio::Message(PlaneSteering::GetHull() == this ? eRadio::playerAttacked : eRadio::friendlyPlaneAttacked);
            radioTime2 = now + 20;
        }
    } else if (isObjective) {
        if (now > radioTime1) {
            Radio::Message(GetDamage() < 0.5f ? eRadio::protectTargetAttacked : eRadio::protectTargetNearFail);
            radioTime1 = now + 30;
        }
    }
}

void Hull::HitNoArmor2(Missile* m, float dam) {
    // Hits below 1 are dropped here, whereas Hit2 raises them to 1 beforehand.
    if (immune || dam < 1 || HP <= 0 || destroyed_) return;
    PlaneBody* current = PlaneSteering::GetPlane();
    const bool isCurrent = plane.get() == current;
    if (isCurrent && PlaneCamera::IsMissileView()) return;
    // The cast cuts off the fraction: 100 minus 1.5 leaves 98, and 1 minus 1.5 leaves 0, which
    // destroys the hull.
    HP = static_cast<int32_t>(static_cast<float>(HP) - dam);
    // Recorded before Bum runs, so destroy callbacks can already read who struck last.
    lastHitBy = m ? m->myPlane : eng::Handle<GameObject>();
    lastHitModel = m ? static_cast<int32_t>(m->model) : -1;
    lastHitTime = eng::Time::time();
    PlaneBody* p = plane.get();
    // Friendly planes other than the player's current one are held at a quarter of their hit
    // points: with maxHP 200 they stop at 50. The smoke test below sees the raised value, which is
    // still under its 40% limit.
    if (p && party == eParty::friend_ && !isCurrent && static_cast<float>(maxHP) * 0.25f > static_cast<float>(HP))
        HP = static_cast<int32_t>(static_cast<float>(maxHP) * 0.25f);
    if (p && static_cast<float>(maxHP) * 0.4f > static_cast<float>(HP)) p->Smoke();
    if (p && isCurrent) {
        PlaneCamera::Shake(8);
        ControllerInput::OnPlaneHit();
    }
    if (HP > 0) return;
    // Kill count and achievements are credited here and not in Bum, so a hull destroyed by a
    // direct call to Bum earns neither.
    if (party == eParty::enemy) {
        if (m && m->shootByPlayer) Mission::IncreaseKillCount();
        Achievements::HullDestroyed(this);
    }
    Bum(m);
}

void Hull::Bum(Missile* m) {
    if (destroyed_) return;
    // Set before anything else, so a callback or a blast that leads back here returns at once. HP
    // is left as it is, so after a direct call IsAlive can still be true while IsDestroyed tells
    // the real state.
    destroyed_ = true;
    if (party == eParty::enemy) {
        if (plane) ++Tutorial::destroyedEnemyPlanesCount;
        if (eng::Random::Range(0, 2) == 1)
            Radio::MessageD(type == eHull::plane ? eRadio::planeDestroyed : eRadio::targetDestroyed);
        else if (radioOnDestroyed != eRadio::none)
            Radio::MessageD(radioOnDestroyed);
    }
    // Leaving the table before the explosion and the callbacks keeps the hull out of target
    // searches and area damage that they may start.
    HullManager::Remove(this);
    if (destroyCallbackGO) destroyCallbackGO->SendMessage("Destroyed");
    if (expl != eFX::none) {
        const Vector3 at = GetTargetPosition();
        Vector3 v = Vector3::zero;
        // The explosion of a plane keeps the plane's forward speed; other hulls explode in place.
        if (PlaneBody* p = plane.get()) v = p->transform()->forward() * p->GetSpeed();
        FX_Manager::Get(expl, at.x, at.y, at.z, v.x, v.y, v.z);
    }
    // Callbacks may register or unregister others; run the list as it stood.
    auto callbacks = std::move(onDestroyed);
    // A callback unregistered during this run is still called. One registered during it lands in
    // the emptied list and is not called, because Bum does its work once.
    onDestroyed.clear();
    for (auto& [id, cb] : callbacks)
        if (cb) cb(this);

    GameObject* wreck = nullptr;
    GameObject* dobj = destroyedObject.get();
    if (dobj && dobj->transform()->parent() == transform()) {
        wreck = dobj;
        // The child must be detached before the hull object is destroyed, or it would go with it.
        // Its place in the world is kept.
        wreck->transform()->SetParent(nullptr, true);
    } else if (dobj) {
        wreck = GameObject::Instantiate(dobj, transform()->position(), transform()->rotation());
        // Copies start without the living object's paint and lost guns, so they are adjusted here;
        // a detached child is used as it is.
        InitializeDestroyedObject(wreck);
    } else if (destroyedTemplate) {
        wreck = destroyedTemplate->Instantiate(transform()->position(), transform()->rotation());
        if (wreck) InitializeDestroyedObject(wreck);
    }
    if (wreck) {
        if (scaleDestroyed) wreck->transform()->SetLocalScale(transform()->localScale());
        wreck->SetActive(true);
        if (auto* cdr = wreck->GetComponent<ControlDestroyedRigidbodies>()) cdr->SetupDestroyedObject(m);
    }

    // A plane is not destroyed here: its Dead routine takes over. Other hulls sink if so marked,
    // or are removed at once.
    if (PlaneBody* p = plane.get()) StartRoutine(p->Dead());
    else if (fallDownBuilding) StartRoutine(FallDown());
    else eng::Object::Destroy(gameObject());
}

eng::Routine Hull::FallDown() {
    float speed = 8;
    for (;;) {
        Transform* t = transform();
        if (t->position().y <= -50) {
            eng::Object::Destroy(gameObject());
            co_return;
        }
        const float dt = eng::Time::deltaTime();
        // Speed starts at 8 and grows by 25 per second, so a building at height 0 reaches -50
        // after about 1.7 s.
        speed += 25 * dt;
        t->SetPosition(t->position() - Vector3(0, speed * dt, 0));
        co_await eng::NextFrame();
    }
}

void Hull::InitializeDestroyedObject(GameObject* dgo) {
    if (!dgo) return;
    Transform* root = transform();
    for (RecolorMetalBump* src : gameObject()->GetComponentsInChildren<RecolorMetalBump>(true)) {
        // The path links both objects, so parts must carry the same names and nesting in hull and
        // wreck. A part without a counterpart is passed over.
        const std::string path = GetHierarchyPath(root, src->transform());
        Transform* target = path.empty() ? dgo->transform() : dgo->transform()->Find(path);
        if (!target) continue;
        RecolorMetalBump* dst = nullptr;
        for (RecolorMetalBump* c : target->gameObject()->GetComponents<RecolorMetalBump>())
            if (c->materialIdx == src->materialIdx) {
                dst = c;
                break;
            }
        // A part can hold several recolour components, one for each material slot; a slot that has
        // none in the wreck gets a new one.
        if (!dst) dst = target->gameObject()->AddComponent<RecolorMetalBump>();
        dst->materialIdx = src->materialIdx;
        dst->colors = src->colors;
        dst->rand = src->rand;
    }
    if (auto* ship = dgo->GetComponent<SinkingShip>()) {
        for (auto& gun : ship->cannonObjects) {
            GameObject* g = gun.get();
            if (!g) continue;
            const std::string path = GetHierarchyPath(dgo->transform(), g->transform());
            // A gun that the wreck has but the living ship no longer has was lost before the
            // sinking, so the wreck drops it too.
            if (!path.empty() && !root->Find(path)) eng::Object::Destroy(g);
        }
    }
}
