// A paint scheme: the colours the paint service turns into a plane's material.
#pragma once
#include <vector>

#include "engine/math/Color.h"

class PlaneColorSetup {
public:
    /// The scheme's colours; an empty list is a scheme without colours.
    std::vector<eng::Color> colors;
};
