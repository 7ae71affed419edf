// Sliced quads: mesh builders that replace a stretched quad's mesh so that its borders keep their
// size (or the texture's proportions) and only the middle stretches. Each rebuilds on "Calculate".
#pragma once
#include "engine/scene/Component.h"

/// Nine cells: corners of a fixed size in the parent's units, whatever the stretch.
class MUI_setup_SliceCorners : public eng::Component {
    ZEL_COMPONENT(MUI_setup_SliceCorners, eng::Component)
public:
    float marginU = 0.2f;
    float marginV = 0.2f;
    float borderScale = 1;
    /// Built once; the start step builds only while this is off.
    bool calculated = false;

    void Calculate();
    void Start() override;
};

/// Three cells along x; the end pieces keep the texture's proportions.
class MUI_setup_SliceSides : public eng::Component {
    ZEL_COMPONENT(MUI_setup_SliceSides, eng::Component)
public:
    float margin = 0.2f;
    void Calculate();
    void Start() override;
};

/// Three cells along y; the end pieces keep the texture's proportions.
class MUI_setup_SliceSides_Vertical : public eng::Component {
    ZEL_COMPONENT(MUI_setup_SliceSides_Vertical, eng::Component)
public:
    float margin = 0.2f;
    void Calculate();
    void Start() override;
};

/// The same surface as the vertical sides, with its vertices from the top down.
class MUI_setup_SliceTopDown : public eng::Component {
    ZEL_COMPONENT(MUI_setup_SliceTopDown, eng::Component)
public:
    float margin = 0.2f;
    void Calculate();
    void Start() override;
};
