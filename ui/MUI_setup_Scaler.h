// The UI kit's screen scaler. For now its test-resolution statics, which the developer screenshot
// tools read and write; the scaling itself comes with the UI kit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
};
