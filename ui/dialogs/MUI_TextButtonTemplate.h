// Marks a button made from the kit's button template; at run time its label gets a drop shadow.
// The other settings describe the template for the authoring tool.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// Carries the template's settings as static values, so they belong to the kit as a whole and not
// to a single button. Start, the only behaviour here, runs once per button and reads just
// createShadow from them.
class MUI_TextButtonTemplate : public eng::Component {
    ZEL_COMPONENT(MUI_TextButtonTemplate, eng::Component)
public:
    // Changing a flag at run time affects each button whose Start has not run yet; those already
    // started keep what they got.
    static inline bool setButtonScale = true, setButtonQuad = true, setButtonMaterial = true, setTextScale = true,
                       setTextColor = true, setTextOffsetZ = true, setTextSize = true, setSetupTextScale = true,
                       setSetupTextArea = true, setClearRigidBody = true, setClearSetupSlice = true,
                       createShadow = true;
    static inline eng::Vector3 buttonScale{4, 1, 1};
    static inline std::string buttonMaterial = "Assets/Textures/UI/Testowe/UI_button_main3.mat";
    static inline std::string buttonMaterialSliced = "Assets/Textures/UI/Testowe/UI_button_final.mat";
    static inline eng::Vector3 textScale{1, 1, 1};
    static inline eng::Color textColor{1, 1, 1, 1};
    static inline float textOffsetZ = -0.2f;
    static inline float textCharacterSize = 0.13f;
    static inline int textFontSize = 33;
    static inline float textAreaWidth = 0.9f;
    static inline float textAreaHeight = 1;
    static inline eng::Color shadowTextColor{0, 0, 0, 1};
    static inline eng::Vector3 shadowTextOffset{0.03f, -0.03f, 0.1f};

    void Start() override;
};

// Adds no members: it inherits Start and shares the same static settings, but is a distinct
// component type under its own name.
class MUI_TextButtonTemplateSliced : public MUI_TextButtonTemplate {
    ZEL_COMPONENT(MUI_TextButtonTemplateSliced, MUI_TextButtonTemplate)
};
