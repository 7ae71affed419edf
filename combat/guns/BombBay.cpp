/*
 * Keeps the bomb count, the drop delay and the dummies of one aircraft in step. LoadAmmo copies a
 * loadout entry and has AmmoLoadout hang the dummies; DropBomb takes a missile from
 * MissileManager, launches it and uses up the count. Aircraft other than the player's load their
 * starting entry by themselves, two frames after Start.
 */
#include "combat/guns/BombBay.h"

#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileGlideBomb.h"
#include "combat/projectiles/MissileManager.h"
#include "core/audio/Radio.h"
#include "core/audio/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"

using namespace eng;

ZEL_REGISTER(BombBay) {
    r.Field("delay", &BombBay::delay);
    r.Field("bombModel", &BombBay::bombModel);
    r.Field("bombs", &BombBay::bombs);
}

void BombBay::Awake() {
    ammoL = GetComponent<AmmoLoadout>();
    if (AmmoLoadout* a = ammoL) a->ShowLoadoutSlots(-1);
    else Log::Error("BombBay - no AmmoLoadout");
}

void BombBay::Start() { StartRoutine(StartYielded()); }

// Looks up only what is still missing, so DropBomb can repeat it at little cost and does not
// depend on the start routine having run.
void BombBay::FindOwner() {
    if (!hull) hull = Hull::Get(transform());
    if (!plane) plane = GetComponent<PlaneBody>();
}

Routine BombBay::StartYielded() {
    FindOwner();
    co_await NextFrame();
    co_await NextFrame();
    PlaneBody* body = plane;
    if (AmmoLoadout* a = ammoL; a && (!body || !body->IsPlayerPlane())) LoadAmmo(a->StartEntry());
}

void BombBay::LoadAmmo(int id) {
    AmmoLoadout* a = ammoL;
    // An id that names no entry leaves the present load unchanged.
    if (id < 0 || !a || !a->Has(id)) return;
    const Loadout& e = a->loadout[static_cast<size_t>(id)];
    bombModel = e.bombModel;
    bombs = e.bombs;
    maxBombs = e.bombs;
    loadoutID = id;
    // Bombs come once the first mission is done, for the player and the AI alike.
    if (Player::finishedMissions == 0) bombs = maxBombs = 0;
    a->FillHardPoints(transform(), loadoutID, LoadoutSlot::SlotType::bomb, bombModel, bombs, dummies);
}

bool BombBay::CurrentlyHasGlidingBombs() const {
    return bombs > 0 && MissileManager::GetMissileType(bombModel) == eMissileType::bomb_gliding;
}

bool BombBay::DropBomb() {
    FindOwner();
    PlaneBody* body = plane;
    const float now = Time::time();
    if (!body || bombs <= 0 || time > now) return false;
    Missile* m = MissileManager::Get(bombModel, hull);
    // Leaving before the count and the delay are touched means a failed request costs no bomb and
    // no waiting time.
    if (!m) return false;
    // Must come before TakeLaunchPoint, which expects the number left after this drop.
    --bombs;
    time = now + delay;
    const Vector3 from = AmmoLoadout::TakeLaunchPoint(transform(), dummies, bombs);
    Hull* h = hull;
    // The bomb starts with the aircraft's speed along its nose.
    m->SetupBomb(from, transform()->rotation(), transform()->forward() * body->GetSpeed(),
                 h ? h->party : eParty::none, gameObject());
    SoundManager::Play(eSoundFX::bomb_spawn, m->gameObject());
    if (body == PlaneSteering::GetPlane()) {
        if (auto* glide = dynamic_cast<MissileGlideBomb*>(m)) PlaneCamera::SetMissile(glide);
        Radio::Message(eRadio::bombDropped);
    }
    return true;
}
