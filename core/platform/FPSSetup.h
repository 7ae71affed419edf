// The target frame rate: a limited and a high rate derived from the display's refresh rate and the
// device class, applied as the option highFPS chooses unless the command line forced one. As a
// component of the settings window it shows both rates on a pair of check boxes.
#pragma once
#include <cstdint>
#include <utility>

#include "engine/scene/Component.h"

class CloudSave_Checkbox;
namespace eng {
class TextMesh;
}

class FPSSetup : public eng::Component {
    ZEL_COMPONENT(FPSSetup, eng::Component)
public:
    static inline int32_t valLimited = 0;
    static inline int32_t valHigh = 0;
    /// Forced by the command line "-fps"; 0 or less: not forced.
    static inline int32_t forceFrameRate = 0;

    eng::Handle<CloudSave_Checkbox> checkboxLimited;
    eng::Handle<CloudSave_Checkbox> checkboxHigh;
    eng::Handle<eng::TextMesh> textLimited;
    eng::Handle<eng::TextMesh> textHigh;

    /// Computes both rates from the display and applies the chosen one (once, at start-up).
    static void Init();
    /// The (limited, high) rates for a refresh rate r on a desktop-like device or a phone.
    static std::pair<int32_t, int32_t> Rates(int32_t r, bool desktopLike);
    /// Applies the forced or chosen rate and keeps the screen from sleeping.
    static void UpdateFramerate();

    void OnClickLimited(bool on);
    void OnClickHigh(bool on);
    void OnEnable() override;

private:
    void StoreAndApply();
};
