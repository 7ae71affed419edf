// The unit catalogue: every unit template spawned at run time, keyed by nation and equipment type. Made
// from "_PARAMETERS/ArmyManager" on first use and kept across scene loads; the first fitting list is the
// only one used for a pair.
#pragma once
#include <memory>
#include <vector>

#include "career/eNation.h"
#include "engine/scene/Component.h"
#include "forces/army/eqType.h"

namespace eng {
class Template;
}
class EquipmentList;

class ArmyManager : public eng::Component {
    ZEL_COMPONENT(ArmyManager, eng::Component)
public:
    static inline eng::Handle<ArmyManager> instance;
    /// The lists of the catalogue object's direct children, in child order.
    std::vector<eng::Handle<EquipmentList>> data;

    /// Makes the catalogue when there is no live one.
    static void Init();
    static bool HasNation(eNation n);
    static bool Has(eNation n, eqType t);
    /// A template of the first fitting list (never an instance); none, logged, when no list fits.
    static std::shared_ptr<eng::Template> Get(eNation n, eqType t, bool fullRandom);
    void InitLocal();
};
