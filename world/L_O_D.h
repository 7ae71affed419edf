// Distance detail switches, checked every 0.32 s with a random first delay so that checks spread over
// frames: L_O_D swaps a high- and a low-detail child and hides both far away; L_O_D_r switches one
// renderer; L_O_D_r_childs switches every renderer below the object.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
}

class L_O_D : public eng::Component {
    ZEL_COMPONENT(L_O_D, eng::Component)
public:
    /// Squared in place at start.
    float distLOD = 500;
    float distHideAll = 2000;
    eng::Handle<eng::GameObject> hiRes;
    eng::Handle<eng::GameObject> lowRes;
    bool warningOnMissingLOD = true;
    float nextTime = 0;

    /// Set by the quality switch; divides the squared distance when there is no camera.
    static inline float mul = 1;

    void UpdateNow();
    void SetCloseLOD();
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

class L_O_D_r : public eng::Component {
    ZEL_COMPONENT(L_O_D_r, eng::Component)
public:
    float distLOD = 800;
    eng::Handle<eng::Renderer> r;
    float distLODSqr = 0;
    bool disabled = false;
    float nextTime = 0;

    void UpdateNow();
    void DisableLOD(bool on) { disabled = on; }
    void ChangeLOD(int level);
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

class L_O_D_r_childs : public eng::Component {
    ZEL_COMPONENT(L_O_D_r_childs, eng::Component)
public:
    float distLOD = 800;
    std::vector<eng::Handle<eng::Renderer>> r;
    float distLODSqr = 0;
    bool disabled = false;
    float nextTime = 0;

    void UpdateNow();
    void DisableLOD(bool on) { disabled = on; }
    void ChangeLOD(int level);
    void Start() override;
    void OnEnable() override;
    void Update() override;
};
