// One choice button of the paint shop's list: a colour swatch, or the picture of a camouflage texture
// or a decal; a tap sends the choice to the list.
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
}

class ColorButton : public eng::Component {
    ZEL_COMPONENT(ColorButton, eng::Component)
public:
    /// A decal below this marks a colour button.
    static constexpr int32_t kColorButton = -10;

    eng::Handle<eng::Renderer> colorR, decalR, planeR;
    /// Shown behind a texture picture.
    eng::Handle<eng::GameObject> planeBkg;
    eng::Handle<eng::GameObject> padlock;
    /// The renderer in use.
    eng::Handle<eng::Renderer> color;
    eng::Color currColor = eng::Color(1, 1, 1, 1);
    int32_t decal = kColorButton;
    /// Resource name prefix of the picture.
    std::string textureName;

    void SetPaintColor(eng::Color c);
    void SetTextureName(std::string prefix);
    /// A negative id is a texture (shown on the plane picture), a positive one a decal.
    void SetDecal(int32_t d);
    void Locked(bool locked);
    void Click();
};
