// The player's options: 18 saved switches, 7 saved sliders, a few unsaved switches and the UI scale.
// Saved as one text under "MUI_data8" in the plain store, only when Save is called.
#pragma once
#include <array>
#include <string>

#include "engine/scene/Component.h"

enum class eCheck {
    switchInterfaceSides = 0, friendsOnRadar = 1, hardcoreMode_unused = 2, fogOff = 3, useVirtualJoystick = 4,
    invertAxisY = 5, _useNationalVoices_old_ = 6, useJoystickVibration = 7, showControlsHelpers = 8,
    showSubtitles = 9, autoFire = 10, showCursor = 11, _useNationalVoices_unused2 = 12, showSelectMode = 13,
    _showSelectModeInfo_unused = 14, translateCommunityTexts = 15, detectControllers = 16, highFPS = 17, num = 18
};

enum class eSlider {
    volumeInterface = 0, volumeBattle = 1, volumeMusic = 2, virtualJoystickSize = 3, accelerometerSensitivity = 4,
    UItransparency = 5, volumeEditorMusic = 6, num = 7
};

enum class eCheckNotSaved { none = 0, freeCamera = 1, num = 2 };

class MUI_data : public eng::Component {
    ZEL_COMPONENT(MUI_data, eng::Component)
public:
    static constexpr int countB = 18, countF = 7, countNS = 2, verNum = 8;
    /// "MUI_data8".
    static std::string StoreKey();

    static inline std::array<bool, countB> statesB{};
    static inline std::array<float, countF> statesF{};
    static inline std::array<bool, countNS> statesNS{};
    /// The UI scale factor, set by the UI kit's screen scaler.
    static inline float scale = 1;
    static inline bool ready = false;
    /// Unsaved: line breaking keeps the written breaks (set with the language).
    static inline bool lineBreakCH = false;

    static void Init();
    static void InitDefaults();
    static void Load();
    static void Save();
    static bool CanLoad();

    // Reads and writes by index; an index out of range is logged and reads as off / 0.
    static bool Get(int i);
    static void Set(int i, bool v);
    static void Switch(int i);
    /// Does not initialise: reads 0 before Init or Load.
    static float GetFloat(int i);
    /// Clamped to 0..1; does not initialise.
    static void SetFloat(int i, float v);
    static bool GetNS(int i);
    static void SetNS(int i, bool v);
    static void SwitchNS(int i);

    static bool Get(eCheck c) { return Get(static_cast<int>(c)); }
    static void Set(eCheck c, bool v) { Set(static_cast<int>(c), v); }
    static void Switch(eCheck c) { Switch(static_cast<int>(c)); }
    static float GetFloat(eSlider s) { return GetFloat(static_cast<int>(s)); }
    static void SetFloat(eSlider s, float v) { SetFloat(static_cast<int>(s), v); }
    static bool GetNS(eCheckNotSaved c) { return GetNS(static_cast<int>(c)); }
    static void SetNS(eCheckNotSaved c, bool v) { SetNS(static_cast<int>(c), v); }
    static void SwitchNS(eCheckNotSaved c) { SwitchNS(static_cast<int>(c)); }

    /// The stored text of the current options (what Save writes).
    static std::string ToText();
    /// Everything back to the state before the first use (tests).
    static void ResetForTests();

    /// Tapped: saves the options.
    void Click();
};
