// The paint shop's colour list: the resolution of generated paint textures, which the flight scene
// sets for its aircraft. The list itself comes with the paint shop.
#pragma once
#include <cstdint>

class ColorsList {
public:
    static inline int32_t res = 512;
};
