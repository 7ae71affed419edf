// Shrinks a screen's UI root on physically tall screens and in portrait, and publishes the factor as
// the UI scale (MUI_data::scale). Also holds the test resolutions the screenshot tool steps through.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class MUI_setup_Scaler : public eng::Component {
    ZEL_COMPONENT(MUI_setup_Scaler, eng::Component)
public:
    struct TestResolutionConfig {
        int32_t width = 0;
        int32_t height = 0;
        /// The device's dots per inch; 0 for desktop entries.
        int32_t dpi = 0;
        /// Desktop interface layout.
        bool PC = false;
        std::string screenshotName;
    };

    /// Physical screen height from which the UI is scaled down.
    static constexpr float maxScreenHeightInMM = 90;

    /// Scale at creation rather than at start.
    bool updateOnAwake = true;
    /// The unscaled local scale; zero: taken from the object at the first update.
    eng::Vector3 myScale;
    int oldH = 0;
    int oldW = 0;

    static inline std::vector<TestResolutionConfig> testResolutions = {
        {2688, 1242, 458, false, "iOS_6.5-Inch_2688x1242"},
        {2732, 2048, 264, false, "iOS_12.9-Inch_2732x2048"},
        {2560, 1600, 0, true, "OSX_2560x1600"},
        {2560, 1440, 577, false, "Android_GalaxyS7_2560x1440"},
        {1920, 1200, 323, false, "Android_Nexus7tablet_1920x1200"},
        {2560, 1600, 300, false, "Android_Nexus10tablet_2560x1600"},
        {1920, 1200, 234, false, "Amazon_KindleFire_1920x1200"},
        {1920, 1080, 0, true, "PC_FullHD_1920x1080"},
        {2560, 1440, 0, true, "PC_XHD_2560x1440"},
    };
    /// The test resolution in use; -1 for none.
    static inline int32_t currTestResolutionsIndex = -1;
    /// Divisor of the test resolution and multiplier of screenshots; 1 normally.
    static inline int32_t testResolutionDownscale = 1;
    static inline std::vector<std::string> testScreenshotLanguages = {"en"};

    /// The UI scale for a screen: 90 mm / its height in mm (40..150 mm; 0 dpi counts as 150 mm)
    /// from 90 mm up, times 0.75 when the screen is at least as high as wide.
    static float ScaleFor(int width, int height, float dpi);
    /// Recomputes the UI scale and applies it to the object.
    void UpdateScale();

    void Awake() override;
    void Start() override;
    void Update() override;
};
