/*
 * Shows the hard points of the chosen loadout entry, hangs dummy weapons on them and hands out
 * launch positions from those dummies. The dummy list belongs to the calling bay: FillHardPoints
 * rebuilds it, and TakeLaunchPoint uses it up from the front.
 */
#include "combat/guns/AmmoLoadout.h"

#include <algorithm>

#include "combat/guns/LoadoutSlotsContainer.h"
#include "combat/projectiles/MissileManager.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "missions/Mission.h"

using namespace eng;

ZEL_RECORD(Loadout) {
    r.Field("bombModel", &Loadout::bombModel);
    r.Field("bombs", &Loadout::bombs);
    r.Field("rocketModel", &Loadout::rocketModel);
    r.Field("rockets", &Loadout::rockets);
    r.Field("slotsSet", &Loadout::slotsSet);
    r.Field("gizmoBombModel", &Loadout::gizmoBombModel);
    r.Field("gizmoBombPosition", &Loadout::gizmoBombPosition);
    r.Field("gizmoBombScale", &Loadout::gizmoBombScale);
    r.Field("gizmoRocketModel", &Loadout::gizmoRocketModel);
    r.Field("gizmoRocketPosition", &Loadout::gizmoRocketPosition);
    r.Field("gizmoRocketScale", &Loadout::gizmoRocketScale);
}

ZEL_REGISTER(AmmoLoadout) {
    r.Field("loadout", &AmmoLoadout::loadout);
    r.Field("testVisibleIdx", &AmmoLoadout::testVisibleIdx);
}

void AmmoLoadout::Awake() { ShowLoadoutSlots(-1); }

int AmmoLoadout::StartEntry() const { return Mission::on ? Random::Range(0, static_cast<int>(loadout.size())) : 0; }

void AmmoLoadout::ShowLoadoutSlots(int lidx) {
    for (size_t i = 0; i < loadout.size(); ++i) {
        if (LoadoutSlotsContainer* set = loadout[i].slotsSet)
            set->gameObject()->SetActive(static_cast<int>(i) == lidx);
        else
            Log::Error("AmmoLoadout - no slotsSet " + gameObject()->name());
    }
}

void AmmoLoadout::FillHardPoints(Transform* bay, int loadoutID, LoadoutSlot::SlotType type, eMissileModel model,
                                 int count, std::vector<Handle<GameObject>>& dummies) {
    // The old dummies go before any early return below, so a failed fill leaves an empty list and
    // weapons then leave from the bay itself.
    for (const auto& d : dummies)
        if (d) Object::Destroy(d.get());
    dummies.clear();
    ShowLoadoutSlots(loadoutID);
    if (!Has(loadoutID)) return;
    LoadoutSlotsContainer* set = loadout[static_cast<size_t>(loadoutID)].slotsSet;
    if (!set) return;
    const std::vector<LoadoutSlot*> slots = set->GetSlots(bay, type);
    if (slots.empty()) return;
    GameObject* dummy = nullptr;
    Vector3 hookOffset;
    if (!MissileManager::GetDummyTemplate(model, dummy, hookOffset)) return;
    // Six weapons on four points give four dummies; a negative count gives none.
    const size_t n = static_cast<size_t>(std::max(0, std::min(static_cast<int>(slots.size()), count)));
    dummies.assign(n, nullptr);
    for (size_t i = 0; i < n; ++i) {
        Transform* st = slots[i]->transform();
        // The hook offset is turned with the slot, and the copy becomes the slot's child, so it
        // moves with the aircraft.
        GameObject* copy =
            GameObject::Instantiate(dummy, st->position() + st->rotation() * hookOffset, st->rotation(), st);
        // A hidden dummy stays in the list and still marks a launch point.
        copy->SetActive(slots[i]->showDummyMissile);
        dummies[i] = copy;
    }
}

Vector3 AmmoLoadout::TakeLaunchPoint(Transform* bay, std::vector<Handle<GameObject>>& dummies, int left) {
    for (size_t i = 0; i < dummies.size(); ++i) {
        GameObject* d = dummies[i];
        if (!d) continue;
        const Vector3 p = d->transform()->position();
        // `left` is the number remaining after this launch. With 4 dummies and 6 weapons, the
        // first two launches (5 and 4 left) keep the front dummy, and the third (3 left) removes
        // it. From then on each launch removes one, and the last weapon takes the last dummy.
        if (static_cast<int>(dummies.size() - i) > left) {
            Object::Destroy(d);
            // The entry is emptied, not erased, because the count above depends on the positions
            // in the list.
            dummies[i] = nullptr;
        }
        return p;
    }
    return bay->position();
}
