// A built-in paint scheme resource ("COLOR_PLANE/PColor_<id>"): the scheme it holds.
#pragma once
#include "career/PlaneColorSetup.h"
#include "engine/scene/Component.h"

class PlaneColorSetupGO : public eng::Component {
    ZEL_COMPONENT(PlaneColorSetupGO, eng::Component)
public:
    PlaneColorSetup cSetup;
};
