// An aircraft's list of loadout entries (the index is the loadout id), and the hard-point work both bays share.
#pragma once
#include <string>
#include <vector>

#include "combat/guns/Loadout.h"
#include "combat/guns/LoadoutSlot.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class AmmoLoadout : public eng::Component {
    ZEL_COMPONENT(AmmoLoadout, eng::Component)
public:
    std::vector<Loadout> loadout;
    /// Editor preview; not read.
    int testVisibleIdx = -1;

    /// Shows the slot set of entry `lidx` and hides the others; −1 hides them all.
    void ShowLoadoutSlots(int lidx);
    /// A developer tool calls it after switching aircraft; nothing to do in this build.
    void UpdateNow() {}
    /// The entry an aircraft that is not the player's starts with: a random one in a mission, else 0.
    int StartEntry() const;
    /// Whether `id` names an entry.
    bool Has(int id) const { return id >= 0 && id < static_cast<int>(loadout.size()); }

    /// Destroys the old dummies and hangs new ones on the entry's hard points of `type`: at most
    /// `count`, on the first points in launch order.
    void FillHardPoints(eng::Transform* bay, int loadoutID, LoadoutSlot::SlotType type, eMissileModel model,
                        int count, std::vector<eng::Handle<eng::GameObject>>& dummies);
    /// Where the next weapon leaves: the first remaining dummy, else the bay. The dummy goes once
    /// fewer weapons are left than dummies from it on.
    static eng::Vector3 TakeLaunchPoint(eng::Transform* bay, std::vector<eng::Handle<eng::GameObject>>& dummies,
                                        int left);

    void Awake() override;
};
