/*
 * Keeps handles to the live roads and answers nearest-road queries by asking each for its
 * distance.
 */
#include "world/roads/RoadManager.h"

#include <cmath>

#include "world/roads/Road.h"

void RoadManager::Add(Road* road) {
    for (auto& slot : roads)
        if (!slot.get()) {
            slot = eng::Handle<Road>(road);
            return;
        }
}

Road* RoadManager::FindRoad(const eng::Vector3& p) {
    Road* found = nullptr;
    float bound = 6000;
    for (const auto& slot : roads) {
        Road* r = slot.get();
        if (!r) continue;
        const float d = r->DistanceToRoad(p);
        if (d < bound) {
            found = r;
            // The bound drops to whole metres: after 153.9 a later road has to be nearer than 153
            // to win.
            bound = std::trunc(d);
        }
    }
    return found;
}

void RoadManager::MapOnOff() {
    for (const auto& slot : roads)
        if (Road* r = slot.get()) r->SwitchMaterial();
}
