// The hit points of every damageable object. For now only its side; damage, destruction and the
// registry come with the weapons work.
#pragma once
#include "engine/scene/Component.h"

/// Sides. `friend` is a C++ keyword, hence `friend_`.
enum class eParty { none = 0, friend_ = 1, enemy = 2, all = 3, num = 4 };

class Hull : public eng::Component {
    ZEL_COMPONENT(Hull, eng::Component)
public:
    /// Side of the hull ("all" is not allowed on a hull).
    eParty party = eParty::enemy;
};
