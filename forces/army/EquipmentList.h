// One list of the unit catalogue: the templates of one nation and equipment type. For jet fighters and
// attack planes the order is the career's unlock order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "career/eNation.h"
#include "engine/scene/Component.h"
#include "forces/army/eqType.h"

namespace eng {
class Template;
}

class EquipmentList : public eng::Component {
    ZEL_COMPONENT(EquipmentList, eng::Component)
public:
    /// Finished missions that unlock each further template of an ordered list.
    static constexpr int kMissionsPerUnlock = 7;

    eNation nation = eNation::us;
    eqType type = eqType::none;
    std::vector<std::shared_ptr<eng::Template>> prefab;

    bool Fit(eNation n, eqType t) const { return nation == n && type == t; }
    /// A template of the list; unless `fullRandom`, ordered lists offer only what the career has unlocked.
    std::shared_ptr<eng::Template> Get(bool fullRandom) const;
    /// Authoring aid: names the object "<nation>__<type>".
    void UpdateName();
    static std::string NationName(eNation n);
};
