// Colour variants: picks one triple of secondary colours per object so copies of one template differ;
// a wreck inherits the intact object's choice. Also the searchlight's sweep.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class RecolorMetalBump : public eng::Component {
    ZEL_COMPONENT(RecolorMetalBump, eng::Component)
public:
    /// Entries 3k, 3k + 1 and 3k + 2 form variant k.
    std::vector<eng::Color> colors;
    /// The renderer material to colour; -1 colours all.
    int32_t materialIdx = -1;
    /// The chosen variant; -1 until chosen.
    int32_t rand = -1;

    int32_t GetRand() const { return rand; }
    void InitRand(int32_t variant) { rand = variant; }
    void Start() override;
};

/// Sweeps a searchlight: the turret turns at a speed redrawn every 5 to 15 s, the barrel nods between
/// 290 and 320 degrees of local tilt.
class SpotlightTurret : public eng::Component {
    ZEL_COMPONENT(SpotlightTurret, eng::Component)
public:
    eng::Handle<eng::Transform> turret;
    eng::Handle<eng::Transform> barrel;
    eng::Vector3 speedX;
    eng::Vector3 speedY;
    float time = 0;
    float dir = 1;

    void Start() override;
    void Update() override;
};
