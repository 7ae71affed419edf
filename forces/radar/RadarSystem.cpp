/*
 * Keeps one network per party in a static slot array and matches enemy aircraft to guns. Stations
 * and guns enter themselves in its lists; a scan driven by the physics step refreshes the tracked
 * aircraft from the hull manager, and guns pick from that list between scans. The lists hold
 * handles, so an entry whose object is gone is skipped or dropped when it is met.
 */
#include "forces/radar/RadarSystem.h"

#include <algorithm>

#include "combat/damage/HullManager.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "core/devtools/TestingHelper.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "forces/radar/RadarReceiver.h"
#include "forces/radar/RadarUnit.h"

using namespace eng;

ZEL_REGISTER(RadarSystem) { r.Field("party", &RadarSystem::party); }

[[maybe_unused]] static const bool kRadarSystemTestReset =
    TestReset::Register(60, [] { RadarSystem::radarSystems = {}; });

namespace {
// Maps a party to its index in radarSystems; values outside 0 to 3 give -1, which callers treat as
// having no network.
int Slot(eParty p) {
    const int i = static_cast<int>(p);
    return i >= 0 && i < 4 ? i : -1;
}

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
    if (!item) return;
    for (const auto& h : list)
        if (h.get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Handle<T>>& list, T* item) {
    // Dead handles are dropped along with the item, so each removal also prunes the list.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handle<T>& h) { return !h || h.get() == item; }),
               list.end());
}

template <class T>
int Live(const std::vector<Handle<T>>& list) {
    // Destroyed members can stay listed until the next removal, hence the count of live handles
    // instead of the list's size.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Handle<T>& h) { return bool(h); }));
}

float FlatSqr(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

bool Usable(Hull* h) { return h && h->gameObject() && h->gameObject()->activeInHierarchy(); }

// The developer tools may hide aircraft from everyone.
bool HiddenByTools(Hull* h) {
    TestingHelper* t = TestingHelper::instance;
    return t && t->IsPlaneHidden(h->GetPlane());
}
}  // namespace

RadarSystem* RadarSystem::Get(eParty party) {
    const int i = Slot(party);
    return i < 0 ? nullptr : radarSystems[static_cast<size_t>(i)].get();
}

bool RadarSystem::HasReceivers(eParty party) {
    RadarSystem* s = Get(party);
    return s && s->TotalReceivers() > 0;
}

void RadarSystem::Add(RadarUnit* u) { AddOnce(listeners, u); }
void RadarSystem::Remove(RadarUnit* u) { RemoveItem(listeners, u); }
void RadarSystem::Add(RadarReceiver* r) { AddOnce(receivers, r); }
void RadarSystem::Remove(RadarReceiver* r) { RemoveItem(receivers, r); }
int RadarSystem::TotalListeners() const { return Live(listeners); }
int RadarSystem::TotalReceivers() const { return Live(receivers); }

float RadarSystem::GetDetectionHeight(const Vector3&) const {
    return TotalReceivers() == 0 ? kNoDetectionHeight : kDetectionHeight;
}

bool RadarSystem::IsWithinRange(const Vector3& position, float margin) const {
    if (TotalReceivers() == 0) return false;
    const bool stations = TotalListeners() > 0;
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it) {
        RadarReceiver* r = it->get();
        if (!r) continue;
        const float d2 = FlatSqr(r->transform()->position(), position);
        // The covered area is a ring: with a minimal range of 500, a reach of 3000 and a margin of
        // 200, flat distances from 300 up to just under 3200 count. The clamp at zero matters
        // because squaring a negative bound would turn it into a positive one.
        const float lo = std::max(r->MinimalRange() - margin, 0.0f);
        const float hi = (stations ? r->RadarSystemRange() : r->SelfRange()) + margin;
        if (d2 >= lo * lo && d2 < hi * hi) return true;
    }
    return false;
}

Hull* RadarSystem::GetTarget(RadarReceiver* receiver) {
    if (!receiver) return nullptr;
    const Vector3 p = receiver->transform()->position();
    const float r = receiver->CurrentRange(), m = receiver->MinimalRange();
    Hull* best = nullptr;
    float bestD2 = 0;
    // Counting down by index lets an unusable entry be erased without shifting the entries still
    // to be visited.
    for (int i = static_cast<int>(targets.size()) - 1; i >= 0; --i) {
        Hull* h = targets[static_cast<size_t>(i)].get();
        if (!Usable(h)) {
            targets.erase(targets.begin() + i);
            continue;
        }
        const float d2 = FlatSqr(h->transform()->position(), p);
        if (d2 < m * m || d2 > r * r) continue;
        // Walking from the last entry, an equal distance keeps the later-listed aircraft.
        if (!best || d2 < bestD2) {
            best = h;
            bestD2 = d2;
        }
    }
    return best;
}

void RadarSystem::UpdateTargets() {
    // Holds the time of the next scan: one at 10.0 stores 11.0, and FixedUpdate scans again once
    // the clock has passed that.
    lastUpdateTime = Time::unscaledTime() + 1;
    for (int i = HullManager::Count() - 1; i >= 0; --i) {
        Hull* h = HullManager::Present(i);
        if (!Usable(h) || h->party == party) continue;
        if (!h->IsAirplaneOrHelicopter() || h->lowRadarDetection || HiddenByTools(h)) continue;
        const Vector3 pos = h->transform()->position();
        // An aircraft that sinks below the height is forgotten, and one that climbs back is
        // appended at the end of the list. When the last gun is gone the height becomes 65535, so
        // aircraft tracked earlier fall out here as well.
        if (pos.y < GetDetectionHeight(pos)) RemoveItem(targets, h);
        else AddOnce(targets, h);
    }
    for (const auto& t : targets) {
        Hull* h = t.get();
        if (!h) continue;
        // Each tracked aircraft is told of the lock at every scan, whether or not a gun has it in
        // reach. The flare system may sit on the aircraft itself or on a child.
        FlareDefenseSystem* flares = h->gameObject()->GetComponent<FlareDefenseSystem>();
        if (!flares) flares = h->gameObject()->GetComponentInChildren<FlareDefenseSystem>(true);
        if (flares) flares->RadarLock();
    }
}

void RadarSystem::Awake() {
    const int i = Slot(party);
    // The party is read at this moment, so it has to be set before Awake runs.
    if (i >= 0 && !radarSystems[static_cast<size_t>(i)]) radarSystems[static_cast<size_t>(i)] = Handle<RadarSystem>(this);
}

void RadarSystem::FixedUpdate() {
    if (lastUpdateTime < Time::unscaledTime()) UpdateTargets();
}

void RadarSystem::OnDestroy() {
    targets.clear();
    const int i = Slot(party);
    // Only the holder frees the slot, so destroying a second network of the same party leaves the
    // first one reachable.
    if (i >= 0 && radarSystems[static_cast<size_t>(i)].get() == this) radarSystems[static_cast<size_t>(i)] = {};
}
