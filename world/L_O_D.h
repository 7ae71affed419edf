// A distance detail switch. For now the component whose enabled flag wrecks switch off for a while;
// the detail levels and their timed checks come with the world rendering work.
#pragma once
#include "engine/scene/Component.h"

class L_O_D : public eng::Component {
    ZEL_COMPONENT(L_O_D, eng::Component)
};
