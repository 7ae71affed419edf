// Which glyph of which gamepad font shows a controller element: the device rows with their glyph
// tables, and the element definitions of the models SDL reports.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ActionMap.h"
#include "engine/input/Gamepad.h"

namespace eng {
class Font;
}

class ControllerGlyphs {
public:
    struct DeviceGlyphElement {
        /// The element's id in the device's (or the template's) element definition.
        int id = 0;
        /// The glyph's code in the device's font.
        char16_t c = 0;
    };
    struct DeviceGlyph {
        std::string deviceName;
        std::string hardwareTypeGuid;
        std::string fontPath;
        std::shared_ptr<eng::Font> font;
        std::vector<DeviceGlyphElement> glyphs;
    };

    static const std::vector<DeviceGlyphElement> glyphsXbox;
    static const std::vector<DeviceGlyphElement> glyphsSwitchDual;
    static const std::vector<DeviceGlyphElement> glyphsSony;
    /// The 13 device rows.
    static std::vector<DeviceGlyph> devices;
    /// The type identifier of the standard gamepad template every SDL game controller follows.
    static const std::string gamepadTemplateGuid;

    /// Loads every row's font; a row whose font is missing keeps none.
    static void Init();
    /// The glyph of a joystick binding: its font and one-character text.
    static bool GetGlyph(const eng::ActionElementMap& map, std::shared_ptr<eng::Font>& font, std::string& text);

    /// The device row's identifier of a controller model ("" for models without a row of their own).
    static std::string HardwareTypeGuid(eng::GamepadModel model);
    /// The element id in the model's own definition of an action-map element id; -1 when the model
    /// has no such element.
    static int HardwareElementId(eng::GamepadModel model, int elementIdentifierId);
    /// The gamepad template's element targeted by an action-map element id; -1 for none.
    static int TemplateElementId(int elementIdentifierId);
    /// The first row with that identifier, or nullptr.
    static const DeviceGlyph* FindDevice(const std::string& hardwareTypeGuid);

private:
    static std::vector<int> _tempTemplateElementTargets;
};
