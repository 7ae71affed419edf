// The paint shop's palette holder: the colours the choice list offers, the selection frames of the
// gamepad, and the paint texture size used for the hangar model and the shop pictures.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ControllerSelectionWindow;

class ColorsList : public eng::Component {
    ZEL_COMPONENT(ColorsList, eng::Component)
public:
    std::vector<eng::Color> colors;
    std::vector<eng::Color> colorsB;
    eng::Handle<eng::GameObject> buttonsSelector1, buttonsSelector2;
    /// Gamepad windows of the slot pickers and of the choice list.
    eng::Handle<ControllerSelectionWindow> controllerWindowTypePicks, controllerWindowColorsList;
    eng::Handle<eng::GameObject> openSelectSchemesButton;
    /// `colors` followed by `colorsB`.
    std::vector<eng::Color> fullList;
    bool haveJoystickUI = false;

    /// Paint texture size of the hangar model and the shop pictures.
    static inline int32_t res = 512;
    static inline ColorsList* instance = nullptr;

    static const std::vector<eng::Color>& GetListA();
    static const std::vector<eng::Color>& GetListB();

    /// The slot pickers' window starts at this picker the next time it is entered.
    void OnPickButtonSelection(eng::GameObject* picker);
    void OnOpenSchemesSelection();
    void OnCloseColorsList();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TintSelectors();
    void ShowSelectors(bool shown);
};
