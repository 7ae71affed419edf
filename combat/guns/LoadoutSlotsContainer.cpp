/*
 * Collects a loadout entry's hard points and sorts them into launch order.
 */
#include "combat/guns/LoadoutSlotsContainer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(LoadoutSlotsContainer) {}

std::vector<LoadoutSlot*> LoadoutSlotsContainer::GetSlots(Transform* root, LoadoutSlot::SlotType type) {
    std::vector<LoadoutSlot*> out;
    for (LoadoutSlot* s : gameObject()->GetComponentsInChildren<LoadoutSlot>(true)) {
        Transform* p = s->transform()->parent();
        // Only the slot's and its parent's own switches count, so slots are found even while the
        // container is hidden.
        if (!s->gameObject()->activeSelf() || !p || !p->gameObject()->activeSelf() || s->slotType != type) continue;
        s->sortRootPos = root ? root->InverseTransformPoint(s->transform()->position()) : s->transform()->position();
        out.push_back(s);
    }
    // Points at x = 1, 2 and -2 get keys -100, -200 and -205, giving the order -2, 2, 1.
    std::stable_sort(out.begin(), out.end(), [](const LoadoutSlot* a, const LoadoutSlot* b) {
        return LoadoutSlot::SortKey(a->sortRootPos.x) < LoadoutSlot::SortKey(b->sortRootPos.x);
    });
    return out;
}
