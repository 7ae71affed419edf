// Draws a camera once into a small texture and reads one pixel back: how a device shows whether the
// full variant of a probe shader draws (bright) or fails and leaves the background (dark).
#pragma once
#include "engine/math/Color.h"

namespace eng {

class Camera;

class ShaderProbe {
public:
    static constexpr int kSize = 32;
    /// Pixel (x, y) of what the camera draws into a size x size colour texture (32-bit, no mipmaps,
    /// bilinear, repeating); false, with `out` untouched, without a GL context. Both textures it
    /// makes are gone when it returns.
    static bool Pixel(Camera& cam, int x, int y, Color& out, int size = kSize);
};

}  // namespace eng
