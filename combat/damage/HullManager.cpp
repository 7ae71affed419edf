/*
 * Keeps the hulls in a fixed table and answers target searches, counts and area damage from it.
 * Hull adds itself in Awake and leaves in Bum or OnDestroy. Filled slots stay packed at the front
 * because Remove moves the last hull into the gap, so a hull's index must not be kept across a
 * removal. HitAllInRange can cause removals while it walks, and shares a list of moved hulls with
 * Remove for that case. The searches differ in the parties and hit points they accept, so their
 * filters need comparing before one replaces another.
 */
#include "combat/damage/HullManager.h"

#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/guns/CannonRocketBay.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "forces/AIPilot.h"

ZEL_REGISTER(HullManager) {}

using eng::Vector3;

namespace {

float Dist(const Hull* a, const Hull* b) {
    return Vector3::Distance(a->transform()->position(), b->transform()->position());
}

float DistSqr(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude(); }

bool WantedForAI(const Hull* h, bool air, bool heli, bool drone, bool vehicle, bool building, bool ship) {
    switch (h->type) {
        case eHull::plane: return air;
        case eHull::helicopter: return heli;
        case eHull::drone: return drone;
        case eHull::vehicle:
        case eHull::groundedPlane: return vehicle;
        case eHull::bridge:
        case eHull::building: return building;
        case eHull::ship: return ship;
    }
    return false;
}

// Visits slot (s + i) mod num for i = 0 … num − 1 from a random start s.
template <class Fn>
void RandomStartWalk(Fn&& visit) {
    // With 5 hulls and start 3 the order is 3, 4, 0, 1, 2. The random start keeps equal candidates
    // from always being settled in favour of the lowest slot. The walk cannot be stopped early, so
    // callers that want the first match test whether they already have one.
    const int n = HullManager::Count();
    if (n <= 0) return;
    const int s = eng::Random::Range(0, n);
    for (int i = 0; i < n; ++i)
        if (Hull* h = HullManager::Present((s + i) % n)) visit(h);
}

// The in-front rule: the candidate best aligned with `forward`, ahead and within `range`, above `best`.
template <class Accept, class OnBest>
Hull* InFront(const Vector3& from, const Vector3& forward, float range, float best, Accept&& accept, OnBest&& onBest) {
    // The starting best is the cosine of the widest angle allowed: 0.86 admits about 30.7 degrees
    // to either side. Each better candidate is passed to onBest, so a caller can follow how the
    // lead changed.
    Hull* found = nullptr;
    for (int i = 0; i < HullManager::Count(); ++i) {
        Hull* h = HullManager::Present(i);
        if (!h || !accept(h)) continue;
        const Vector3 d = h->transform()->position() - from;
        if (Vector3::Dot(d, forward) < 0) continue;
        const float len = d.magnitude();
        if (len > range) continue;
        // A hull exactly at the origin has no direction; it counts as perfectly aligned, which
        // also avoids a division by zero.
        const float align = len > 0 ? Vector3::Dot(forward.normalized(), d / len) : 1.0f;
        if (align > best) {
            onBest(h, align, len);
            best = align;
            found = h;
        }
    }
    return found;
}

template <class Accept>
Hull* Nearest(Hull* myHull, int32_t start, Accept&& accept, int32_t* outBest = nullptr) {
    // Squared distances are compared, so the start value is a squared limit: 100000000 means 10000
    // units.
    int32_t best = start;
    Hull* found = nullptr;
    const Vector3 p = myHull->transform()->position();
    for (int i = 0; i < HullManager::Count(); ++i) {
        Hull* h = HullManager::Present(i);
        if (!h || !accept(h)) continue;
        const float d2 = DistSqr(h->transform()->position(), p);
        if (d2 < static_cast<float>(best)) {
            // The fraction is cut off: after a hull at 10.7 the limit is 10, so one at 10.5 does
            // not replace it but one at 9.9 does.
            best = static_cast<int32_t>(d2);
            found = h;
        }
    }
    if (outBest) *outBest = best;
    return found;
}

int LosMask(const Hull* h) { return h->IsFlying() ? AIPilot::groundBuildingLayerMask : AIPilot::hullGroundBuildingLayerMask; }

}  // namespace

Hull* HullManager::Present(int i) {
    // Gives null for an index out of range and before the first Add, so the counting methods can
    // run over all slots without testing the table.
    if (!data_ || i < 0 || i >= kSlots) return nullptr;
    return (*data_)[i].get();
}

void HullManager::Add(Hull* h) {
    if (!data_) {
        data_ = std::make_unique<Slots>();
        num_ = 0;
    }
    // A hull that finds the table full is only logged. It stays in the scene, but searches and
    // area damage do not reach it.
    if (num_ >= kSlots) {
        eng::Log::Error("Too many hulls?");
        return;
    }
    // There is no test for duplicates; a hull added twice would hold two slots and be struck twice
    // by one blast.
    for (int i = 0; i < kSlots; ++i)
        if (!(*data_)[i]) {
            (*data_)[i] = h;
            ++num_;
            return;
        }
}

void HullManager::Remove(Hull* h) {
    if (num_ <= 0 || !data_ || !h) return;
    for (int i = 0; i < num_; ++i) {
        if ((*data_)[i].get() != h) continue;
        // With 4 hulls, removing slot 1 moves slot 3 into it, empties slot 3 and leaves 3.
        // Removing the last slot only empties it.
        --num_;
        Hull* movedHull = (*data_)[num_].get();
        (*data_)[i] = (*data_)[num_];
        (*data_)[num_] = nullptr;
        // Noted only while HitAllInRange is running, and only if the hull really changed its slot.
        if (walkDepth_ > 0 && movedHull && i != num_ && movedCount_ < kSlots) moved_[movedCount_++] = movedHull;
        return;
    }
}

void HullManager::ResetForTests() {
    data_.reset();
    num_ = 0;
    walkDepth_ = 0;
    movedCount_ = 0;
}

bool HullManager::CanBeSelectedAsTarget(Hull* h) { return h && h->HP > 0; }

Hull* HullManager::GetEnemyHull(Hull* myHull) {
    if (!data_ || !myHull) return nullptr;
    Hull* found = nullptr;
    RandomStartWalk([&](Hull* h) {
        // Any other party counts, including none, and hit points are not tested.
        if (!found && h->party != myHull->party) found = h;
    });
    return found;
}

Hull* HullManager::GetEnemyGroundHull(Hull* myHull) {
    if (!data_ || !myHull) return nullptr;
    Hull* found = nullptr;
    RandomStartWalk([&](Hull* h) {
        // Hulls of party none are left out here, unlike in GetEnemyHull.
        if (!found && static_cast<int>(h->party) > 0 && h->party != myHull->party && h->IsOnGround()) found = h;
    });
    return found;
}

Hull* HullManager::GetEnemyHullForAI(Hull* myHull, bool attackAirplanes, bool attackHelicopters, bool attackDrones,
                                     bool attackVehicles, bool attackBuildings, bool attackShips, bool reversePrior) {
    if (!data_ || !myHull) return nullptr;
    Hull* found = nullptr;
    float bestScore = 0;
    RandomStartWalk([&](Hull* h) {
        if (static_cast<int>(h->party) <= 0 || h->party == myHull->party || h->HP <= 0) return;
        if (!WantedForAI(h, attackAirplanes, attackHelicopters, attackDrones, attackVehicles, attackBuildings, attackShips))
            return;
        // Each attacker weighs as much as 400 units of distance: a free hull at 800 scores 2 and
        // beats one at 100 with two attackers, which scores 2.25. With reversePrior the highest
        // score wins instead.
        const float score = Dist(h, myHull) / 400.0f + static_cast<float>(h->attackersCnt);
        if (!found || (reversePrior ? score > bestScore : score < bestScore)) {
            found = h;
            bestScore = score;
        }
    });
    return found;
}

Hull* HullManager::GetEnemyPlane(Hull* myHull, bool attackAirplanes, bool attackHelicopters, bool attackDrones) {
    if (!data_ || !myHull) return nullptr;
    Hull* found = nullptr;
    float bestScore = 0;
    RandomStartWalk([&](Hull* h) {
        if (static_cast<int>(h->party) <= 0 || h->party == myHull->party || h->HP <= 0) return;
        if (!WantedForAI(h, attackAirplanes, attackHelicopters, attackDrones, false, false, false)) return;
        float score = Dist(h, myHull) / 500.0f + static_cast<float>(h->attackersCnt);
        // Round radar types are put off by 3 points, as much as 1500 units at this scale, so they
        // are taken when little else is near.
        if (h->radarType == eRadarType::round) score += 3;
        if (!found || score < bestScore) {
            found = h;
            bestScore = score;
        }
    });
    return found;
}

Hull* HullManager::GetNearestEnemyHull(Hull* myHull) {
    if (!data_ || !myHull) return nullptr;
    return Nearest(myHull, 100000000, [&](Hull* h) { return h->party != myHull->party && h->HP > 0; });
}

Hull* HullManager::GetNearestEnemyAirHull(Hull* myHull) {
    if (!data_ || !myHull) return nullptr;
    return Nearest(myHull, 100000000, [&](Hull* h) { return h->party != myHull->party && h->IsFlying(); });
}

Hull* HullManager::GetNearestEnemyGroundHull(Hull* myHull) {
    if (!data_ || !myHull) return nullptr;
    return Nearest(myHull, 100000000, [&](Hull* h) { return h->party != myHull->party && h->IsOnGround(); });
}

float HullManager::GetNearestEnemyAirHullDistSqr(Hull* myHull) {
    if (!data_ || !myHull) return 400000000.0f;
    int32_t best = 400000000;
    Nearest(myHull, 400000000, [&](Hull* h) { return h->party != myHull->party && h->IsFlying(); }, &best);
    // When no hull is nearer, the start value comes back, the same 400000000 as for a missing
    // hull: 20000 units squared.
    return static_cast<float>(best);
}

Hull* HullManager::GetEnemyHullInFront(Hull* myHull, float range) {
    if (!data_ || !myHull) return nullptr;
    // A hull of any party but friend_ looks for friendly targets.
    const eParty opposite = myHull->party == eParty::friend_ ? eParty::enemy : eParty::friend_;
    return InFront(
        myHull->transform()->position(), myHull->transform()->forward(), range, 0.86f,
        [&](Hull* h) { return h->party == opposite; }, [](Hull*, float, float) {});
}

Hull* HullManager::GetEnemyForRocketLock(float range, bool plane, bool vehicle, bool ship) {
    eng::Transform* cam = PlaneCamera::t.get();
    if (!data_ || !cam) return nullptr;
    auto accept = [&](Hull* h) {
        if (h->party != eParty::enemy || h->type == eHull::building) return false;
        // The first flag set decides: plane hides vehicle and ship. With none set, every enemy
        // kind but building is accepted, bridges included.
        if (plane) return h->type == eHull::plane || h->type == eHull::helicopter;
        if (vehicle) return h->type == eHull::vehicle || h->type == eHull::groundedPlane;
        if (ship) return h->type == eHull::ship;
        return true;
    };
    return InFront(cam->position(), cam->forward(), range, 0.85f, accept, [](Hull*, float, float) {});
}

Hull* HullManager::GetEnemyNearScreenCenter(float range) {
    eng::Transform* cam = PlaneCamera::t.get();
    if (!data_ || !cam) return nullptr;
    Hull* runnerUp = nullptr;
    Hull* current = nullptr;
    float bestAlign = 0.86f, runnerAlign = 0.86f, dist = 0;
    Hull* best = InFront(
        cam->position(), cam->forward(), range, 0.86f, [](Hull* h) { return h->party == eParty::enemy; },
        [&](Hull* h, float align, float len) {
            // The hull that has just lost the lead becomes the runner-up, so at the end runnerUp
            // is the one the winner replaced.
            if (current) {
                runnerUp = current;
                runnerAlign = bestAlign;
            }
            current = h;
            bestAlign = align;
            dist = len;
        });
    if (!best) return nullptr;
    PlaneBody* player = PlaneSteering::GetPlane();
    if (bestAlign - runnerAlign >= 0.2f || !player) return best;

    // From here a clear line from the player's plane decides, while alignment was judged from the
    // camera.
    const Vector3 from = player->transform()->position();
    eng::GameObject* playerObject = player->gameObject();
    const Vector3 toBest = best->GetTargetPosition() - from;
    eng::RaycastHit hit;
    // A ray that meets nothing, or only the player's own plane, counts as a clear view.
    if (!eng::Physics::Raycast(from, toBest.normalized(), hit, dist + 100, LosMask(best)) ||
        hit.gameObject() == playerObject)
        return best;
    Hull* seen = Hull::Get(hit.transform());
    // Hitting the parent hull is enough, so a part mounted on a larger hull is not hidden by its
    // carrier.
    if (seen && (seen == best || seen == best->ParentHull())) return best;
    // An obstacle at least 10 units beyond the target's distance does not block it. That distance
    // was measured from the camera, not from the player.
    if (hit.distance >= dist + 10) return best;

    if (!runnerUp) return nullptr;
    const Vector3 toRunner = runnerUp->GetTargetPosition() - from;
    // The runner-up has the stricter test: the ray must meet it or its parent hull, and a ray that
    // meets nothing gives no target.
    if (!eng::Physics::Raycast(from, toRunner.normalized(), hit, dist + 200, LosMask(runnerUp))) return nullptr;
    if (hit.gameObject() == playerObject) return nullptr;
    Hull* seen2 = Hull::Get(hit.transform());
    if (seen2 && (seen2 == runnerUp || seen2 == runnerUp->ParentHull())) return runnerUp;
    return nullptr;
}

int32_t HullManager::CountEnemy() {
    int32_t n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (Hull* h = Present(i); h && h->party == eParty::enemy && h->HP > 0) ++n;
    return n;
}

// Hit points are not tested here, unlike in CountEnemy.
int32_t HullManager::CountNonObjectiveEnemy() {
    int32_t n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (Hull* h = Present(i); h && h->party == eParty::enemy && !h->isObjective) ++n;
    return n;
}

int32_t HullManager::CountAAVehicles() {
    int32_t n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (Hull* h = Present(i);
            h && h->party == eParty::enemy && h->type == eHull::vehicle && h->gameObject()->GetComponent<CannonRocketBay>())
            ++n;
    return n;
}

void HullManager::HitAllInRange(Missile* m, float x, float y, float z, float damage, float range, Hull* ignoreHull) {
    if (!data_) return;
    // A hit can destroy a hull whose callbacks start another blast, so calls can nest. Only the
    // outermost one clears the list of moved hulls.
    if (walkDepth_++ == 0) movedCount_ = 0;
    const Vector3 at(x, y, z);
    const float r2 = range * range;
    // num_ is read again on each pass because hits can shrink the table.
    for (int i = 0; i < num_; ++i) {
        Hull* h = Present(i);
        if (!h || h == ignoreHull) continue;
        bool moved = false;
        for (int k = 0; k < movedCount_ && !moved; ++k) moved = moved_[k] == h;
        // A moved hull is passed over wherever it landed. A slot at or before i is not visited
        // again and a later one is skipped here, so the result does not depend on which slot was
        // freed.
        if (moved) continue;
        const float d2 = DistSqr(h->transform()->position(), at);
        // With range 0 nothing passes this test, so the division below never has a zero divisor.
        if (d2 < r2) {
            const float f = d2 / r2;
            // Damage falls with the fourth power of distance: 100 points become 93.75 at half the
            // range and about 34 at nine tenths. Hit2 then subtracts armour but takes at least 1,
            // even at the rim.
            h->Hit2(m, damage * (1 - f * f));
        }
    }
    if (--walkDepth_ == 0) movedCount_ = 0;
}
