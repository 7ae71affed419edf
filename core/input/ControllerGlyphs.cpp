/*
 * Turns a gamepad binding into a glyph font and the one character in it that pictures the control.
 * GetGlyph takes the pad's model, translates the binding's element id into that model's own
 * numbering, finds the device row by its GUID and searches the row's glyph table for the id. Pads
 * without a row go through the gamepad template's numbering and row instead. Init has to run
 * first, because the rows hold no font until then. The element maps and glyph tables must agree on
 * their ids, so a change to one side needs the same change on the other.
 */
#include "core/input/ControllerGlyphs.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Font.h"

using eng::GamepadAxis;
using eng::GamepadButton;
using eng::GamepadModel;

namespace {

// Widens each plain character to char16_t and keeps the row order. The order carries no meaning,
// as GetGlyph searches by id.
std::vector<ControllerGlyphs::DeviceGlyphElement> Table(std::initializer_list<std::pair<int, char>> rows) {
    std::vector<ControllerGlyphs::DeviceGlyphElement> out;
    for (auto& [id, c] : rows) out.push_back({id, static_cast<char16_t>(c)});
    return out;
}

// The characters are positions in the Switch glyph font, not button names. Both stick axes (0, 1)
// and the stick press (12) share 'q', so they show the same picture.
const std::vector<ControllerGlyphs::DeviceGlyphElement> kJoyConL =
    Table({{0, 'q'}, {1, 'q'}, {2, 'K'}, {3, 'L'}, {4, 'J'}, {5, 'I'}, {6, 'N'}, {7, 'N'}, {8, 'T'}, {9, 'V'},
           {10, 'C'}, {11, 'M'}, {12, 'q'}, {13, 'q'}});
// Uses the same ids as the left Joy-Con with other pictures: id 2, SDL's A, is 'K' on the left one
// and 'A' here.
const std::vector<ControllerGlyphs::DeviceGlyphElement> kJoyConR =
    Table({{0, 'e'}, {1, 'e'}, {2, 'A'}, {3, 'X'}, {4, 'B'}, {5, 'Y'}, {6, 'N'}, {7, 'N'}, {8, 'U'}, {9, 'G'},
           {10, 'H'}, {11, 'P'}, {12, 'e'}, {13, 'e'}});
// Numbered as in kDualShock4Elements, which differs from glyphsSony: SDL's A is id 6 here and 4
// there, and both lead to 'r'.
const std::vector<ControllerGlyphs::DeviceGlyphElement> kDualShock4 =
    Table({{0, 'm'}, {1, 'm'}, {2, 'b'}, {3, 'b'}, {6, 'r'}, {7, 'w'}, {8, 'y'}, {9, 'i'}, {10, 'f'}, {4, 'g'},
           {11, 'l'}, {5, 'z'}, {12, 'c'}, {13, 'j'}, {14, 'k'}, {15, 'k'}, {16, 'h'}, {17, 'x'}, {18, 's'},
           {19, 'a'}, {20, 'o'}, {21, 'p'}, {22, 'm'}, {23, 'b'}});
// Shares the Xbox font with kTemplate but not its numbering: 'y' is id 6 here and 7 there, so the
// two tables cannot stand in for each other.
const std::vector<ControllerGlyphs::DeviceGlyphElement> kStandardized =
    Table({{0, 'h'}, {1, 'h'}, {2, 'c'}, {3, 'c'}, {4, 'w'}, {5, 'r'}, {6, 'y'}, {7, 'i'}, {8, 'f'}, {9, 'j'},
           {10, 'z'}, {11, 'v'}, {12, 'n'}, {13, 'l'}, {14, 'n'}, {15, 'g'}, {16, 'x'}, {17, 's'}, {18, 'a'},
           {19, 'o'}, {20, 'p'}, {21, 'h'}, {22, 'c'}});
// The table behind the fallback. kTemplateElements never yields 6 or 9, the two ids that show 'A'.
const std::vector<ControllerGlyphs::DeviceGlyphElement> kTemplate =
    Table({{0, 'h'}, {1, 'h'}, {2, 'c'}, {3, 'c'}, {4, 'w'}, {5, 'r'}, {6, 'A'}, {7, 'y'}, {8, 'i'}, {9, 'A'},
           {10, 'f'}, {11, 'j'}, {12, 'z'}, {13, 'v'}, {14, 'n'}, {15, 'l'}, {16, 'n'}, {17, 'g'}, {18, 'x'},
           {19, 's'}, {20, 'a'}, {21, 'o'}, {22, 'p'}, {23, 'h'}, {24, 'c'}, {25, 'd'}});

// Paths carry no extension; Init tries .ttf, then .otf. They also serve as the keys by which Init
// shares fonts between rows.
constexpr const char* kXboxFont = "INPUT/GlyphFonts/Xbox One";
constexpr const char* kSwitchFont = "INPUT/GlyphFonts/NintendoSwitch";
constexpr const char* kSonyFont = "INPUT/GlyphFonts/Play Station 4";

// Buttons keep their enum value and axes are moved up by 100, so both fit in one key space as long
// as button values stay below 100. The ids in an ActionElementMap must follow the same numbering,
// or the lookups miss.
constexpr int Btn(GamepadButton b) { return static_cast<int>(b); }
constexpr int Ax(GamepadAxis a) { return 100 + static_cast<int>(a); }

using ElementMap = std::map<int, int>;  // action-map element id -> the model's element id

// The element definitions of each model family, in the ids the glyph tables use.
const ElementMap kXboxElements = {
    {Ax(GamepadAxis::LeftStickX), 0}, {Ax(GamepadAxis::LeftStickY), 1}, {Ax(GamepadAxis::RightStickX), 2},
    {Ax(GamepadAxis::RightStickY), 3}, {Ax(GamepadAxis::LeftTrigger), 4}, {Ax(GamepadAxis::RightTrigger), 5},
    {Btn(GamepadButton::A), 6}, {Btn(GamepadButton::B), 7}, {Btn(GamepadButton::X), 8}, {Btn(GamepadButton::Y), 9},
    {Btn(GamepadButton::LeftShoulder), 10}, {Btn(GamepadButton::RightShoulder), 11}, {Btn(GamepadButton::Back), 12},
    {Btn(GamepadButton::Start), 13}, {Btn(GamepadButton::LeftStick), 14}, {Btn(GamepadButton::RightStick), 15},
    {Btn(GamepadButton::DPadUp), 16}, {Btn(GamepadButton::DPadRight), 17}, {Btn(GamepadButton::DPadDown), 18},
    {Btn(GamepadButton::DPadLeft), 19}, {Btn(GamepadButton::Guide), 22}};
// Cross, circle, square, triangle sit where SDL puts A, B, X, Y.
const ElementMap kSonyElements = {
    {Ax(GamepadAxis::LeftStickX), 0}, {Ax(GamepadAxis::LeftStickY), 1}, {Ax(GamepadAxis::RightStickX), 2},
    {Ax(GamepadAxis::RightStickY), 3}, {Btn(GamepadButton::A), 4}, {Btn(GamepadButton::B), 5},
    {Btn(GamepadButton::X), 6}, {Btn(GamepadButton::Y), 7}, {Btn(GamepadButton::LeftShoulder), 8},
    {Ax(GamepadAxis::LeftTrigger), 9}, {Btn(GamepadButton::RightShoulder), 10}, {Ax(GamepadAxis::RightTrigger), 11},
    {Btn(GamepadButton::Back), 12}, {Btn(GamepadButton::Start), 13}, {Btn(GamepadButton::LeftStick), 14},
    {Btn(GamepadButton::RightStick), 15}, {Btn(GamepadButton::DPadUp), 16}, {Btn(GamepadButton::DPadRight), 17},
    {Btn(GamepadButton::DPadDown), 18}, {Btn(GamepadButton::DPadLeft), 19}};
// Triggers come right after the sticks as 4 and 5, which pushes the face buttons to 6 to 9. Guide
// and touchpad have entries here, unlike in kSonyElements.
const ElementMap kDualShock4Elements = {
    {Ax(GamepadAxis::LeftStickX), 0}, {Ax(GamepadAxis::LeftStickY), 1}, {Ax(GamepadAxis::RightStickX), 2},
    {Ax(GamepadAxis::RightStickY), 3}, {Ax(GamepadAxis::LeftTrigger), 4}, {Ax(GamepadAxis::RightTrigger), 5},
    {Btn(GamepadButton::A), 6}, {Btn(GamepadButton::B), 7}, {Btn(GamepadButton::X), 8}, {Btn(GamepadButton::Y), 9},
    {Btn(GamepadButton::LeftShoulder), 10}, {Btn(GamepadButton::RightShoulder), 11}, {Btn(GamepadButton::Back), 12},
    {Btn(GamepadButton::Start), 13}, {Btn(GamepadButton::Guide), 14}, {Btn(GamepadButton::Touchpad), 15},
    {Btn(GamepadButton::LeftStick), 16}, {Btn(GamepadButton::RightStick), 17}, {Btn(GamepadButton::DPadUp), 18},
    {Btn(GamepadButton::DPadRight), 19}, {Btn(GamepadButton::DPadDown), 20}, {Btn(GamepadButton::DPadLeft), 21}};
// By position: SDL's A (bottom) is the Nintendo B, its B (right) the Nintendo A, and so on.
const ElementMap kSwitchElements = {
    {Ax(GamepadAxis::LeftStickX), 0}, {Ax(GamepadAxis::LeftStickY), 1}, {Ax(GamepadAxis::RightStickX), 2},
    {Ax(GamepadAxis::RightStickY), 3}, {Btn(GamepadButton::A), 4}, {Btn(GamepadButton::B), 5},
    {Btn(GamepadButton::X), 6}, {Btn(GamepadButton::Y), 7}, {Btn(GamepadButton::LeftShoulder), 8},
    {Btn(GamepadButton::RightShoulder), 9}, {Ax(GamepadAxis::LeftTrigger), 10}, {Ax(GamepadAxis::RightTrigger), 11},
    {Btn(GamepadButton::Back), 12}, {Btn(GamepadButton::Start), 13}, {Btn(GamepadButton::Misc1), 14},
    {Btn(GamepadButton::Guide), 15}, {Btn(GamepadButton::LeftStick), 16}, {Btn(GamepadButton::RightStick), 17},
    {Btn(GamepadButton::DPadUp), 18}, {Btn(GamepadButton::DPadRight), 19}, {Btn(GamepadButton::DPadDown), 20},
    {Btn(GamepadButton::DPadLeft), 21}, {Btn(GamepadButton::Paddle1), 24}, {Btn(GamepadButton::Paddle2), 25},
    {Btn(GamepadButton::Paddle3), 26}, {Btn(GamepadButton::Paddle4), 27}};
// A single Joy-Con held sideways: its four face buttons, the rail buttons as shoulders.
const ElementMap kJoyConLElements = {
    {Ax(GamepadAxis::LeftStickX), 0}, {Ax(GamepadAxis::LeftStickY), 1}, {Btn(GamepadButton::A), 2},
    {Btn(GamepadButton::B), 3}, {Btn(GamepadButton::X), 4}, {Btn(GamepadButton::Y), 5},
    {Btn(GamepadButton::LeftShoulder), 6}, {Btn(GamepadButton::RightShoulder), 7}, {Btn(GamepadButton::Guide), 10},
    {Btn(GamepadButton::Start), 11}, {Btn(GamepadButton::LeftStick), 12}};
// Same ids as the left Joy-Con, and its only stick also arrives as the left stick. Only the glyph
// table tells the two halves apart: Start gives 11, which is 'M' on the left and 'P' on the right.
const ElementMap kJoyConRElements = {
    {Ax(GamepadAxis::LeftStickX), 0}, {Ax(GamepadAxis::LeftStickY), 1}, {Btn(GamepadButton::A), 2},
    {Btn(GamepadButton::B), 3}, {Btn(GamepadButton::X), 4}, {Btn(GamepadButton::Y), 5},
    {Btn(GamepadButton::LeftShoulder), 6}, {Btn(GamepadButton::RightShoulder), 7}, {Btn(GamepadButton::Guide), 10},
    {Btn(GamepadButton::Start), 11}, {Btn(GamepadButton::LeftStick), 12}};
// Used for pads whose model has no device row. The numbering has gaps at 6 and 9, and each trigger
// follows its shoulder: left shoulder 10, left trigger 11.
const ElementMap kTemplateElements = {
    {Ax(GamepadAxis::LeftStickX), 0}, {Ax(GamepadAxis::LeftStickY), 1}, {Ax(GamepadAxis::RightStickX), 2},
    {Ax(GamepadAxis::RightStickY), 3}, {Btn(GamepadButton::A), 4}, {Btn(GamepadButton::B), 5},
    {Btn(GamepadButton::X), 7}, {Btn(GamepadButton::Y), 8}, {Btn(GamepadButton::LeftShoulder), 10},
    {Ax(GamepadAxis::LeftTrigger), 11}, {Btn(GamepadButton::RightShoulder), 12}, {Ax(GamepadAxis::RightTrigger), 13},
    {Btn(GamepadButton::Back), 14}, {Btn(GamepadButton::Start), 15}, {Btn(GamepadButton::Guide), 16},
    {Btn(GamepadButton::LeftStick), 17}, {Btn(GamepadButton::RightStick), 18}, {Btn(GamepadButton::DPadUp), 19},
    {Btn(GamepadButton::DPadRight), 20}, {Btn(GamepadButton::DPadDown), 21}, {Btn(GamepadButton::DPadLeft), 22}};

// Covers the same models as HardwareTypeGuid, and the two must stay in step: a model with a row
// but no map would get element id -1 and no glyph, because the template is tried only when no row
// is found.
const ElementMap* ElementsOf(GamepadModel m) {
    switch (m) {
        case GamepadModel::Xbox360:
        case GamepadModel::XboxOne: return &kXboxElements;
        case GamepadModel::PS3: return &kSonyElements;
        case GamepadModel::PS4:
        case GamepadModel::PS5: return &kDualShock4Elements;
        case GamepadModel::SwitchPro:
        case GamepadModel::JoyConPair: return &kSwitchElements;
        case GamepadModel::JoyConLeft: return &kJoyConLElements;
        case GamepadModel::JoyConRight: return &kJoyConRElements;
        // Null makes HardwareElementId return -1.
        default: return nullptr;
    }
}

}  // namespace

// Guide is id 22 and stands between 13 and 14, which does no harm in a search by id. Like the
// other tables it must stay above `devices`: statics in one file are initialised from top to
// bottom, and the rows are built from them.
const std::vector<ControllerGlyphs::DeviceGlyphElement> ControllerGlyphs::glyphsXbox =
    Table({{0, 'h'}, {1, 'h'}, {2, 'c'}, {3, 'c'}, {4, 'j'}, {5, 'v'}, {6, 'w'}, {7, 'r'}, {8, 'y'}, {9, 'i'},
           {10, 'f'}, {11, 'z'}, {12, 'n'}, {13, 'l'}, {22, 'm'}, {14, 'g'}, {15, 'x'}, {16, 's'}, {17, 'a'},
           {18, 'o'}, {19, 'p'}, {20, 'h'}, {21, 'c'}});
// SDL's A has id 4 and shows 'B', the letter printed on the lower Nintendo button. The four
// paddles, 24 to 27, share 'N'.
const std::vector<ControllerGlyphs::DeviceGlyphElement> ControllerGlyphs::glyphsSwitchDual =
    Table({{0, 'q'}, {1, 'q'}, {2, 'e'}, {3, 'e'}, {4, 'B'}, {5, 'A'}, {6, 'Y'}, {7, 'X'}, {8, 'T'}, {9, 'U'},
           {10, 'V'}, {11, 'G'}, {12, 'M'}, {13, 'P'}, {14, 'C'}, {15, 'H'}, {16, 'q'}, {17, 'e'}, {18, 'I'},
           {19, 'L'}, {20, 'K'}, {21, 'J'}, {22, 'q'}, {23, 'e'}, {24, 'N'}, {25, 'N'}, {26, 'N'}, {27, 'N'}});
// Numbered as in kSonyElements, with the face buttons at 4 to 7 and the triggers at 9 and 11.
const std::vector<ControllerGlyphs::DeviceGlyphElement> ControllerGlyphs::glyphsSony =
    Table({{0, 'm'}, {1, 'm'}, {2, 'b'}, {3, 'b'}, {4, 'r'}, {5, 'w'}, {6, 'y'}, {7, 'i'}, {8, 'f'}, {9, 'g'},
           {10, 'l'}, {11, 'z'}, {12, 'c'}, {13, 'j'}, {14, 'h'}, {15, 'x'}, {16, 's'}, {17, 'a'}, {18, 'o'},
           {19, 'p'}, {20, 'm'}, {21, 'b'}});

// Serves both as the template row's GUID and as the key GetGlyph falls back to. It must be
// initialised before `devices`, which reads it.
const std::string ControllerGlyphs::gamepadTemplateGuid = "83b427e4-086f-47f3-bb06-be266abd1ca5";

// HardwareTypeGuid picks rows by position, so a new row belongs at the end; one inserted further
// up would shift the indexes there. The fonts are null until Init fills them in.
std::vector<ControllerGlyphs::DeviceGlyph> ControllerGlyphs::devices = {
    {"XBox 360", "d74a350e-fe8b-4e9e-bbcd-efff16d34115", kXboxFont, nullptr, glyphsXbox},
    {"Xbox One", "19002688-7406-4f4a-8340-8d25335406c8", kXboxFont, nullptr, glyphsXbox},
    {"Nintendo Joy-Con (L)", "3eb01142-da0e-4a86-8ae8-a15c2b1f2a04", kSwitchFont, nullptr, kJoyConL},
    {"Nintendo Joy-Con (R)", "605dc720-1b38-473d-a459-67d5857aa6ea", kSwitchFont, nullptr, kJoyConR},
    {"Nintendo Joy-Con (Dual)", "521b808c-0248-4526-bc10-f1d16ee76bf1", kSwitchFont, nullptr, glyphsSwitchDual},
    {"Nintendo Joy-Con (Handheld)", "1fbdd13b-0795-4173-8a95-a2a75de9d204", kSwitchFont, nullptr, glyphsSwitchDual},
    {"Nintendo Switch Pro Controller", "7bf3154b-9db8-4d52-950f-cd0eed8a5819", kSwitchFont, nullptr, glyphsSwitchDual},
    {"Sony DualShock 2", "c3ad3cad-c7cf-4ca8-8c2e-e3df8d9960bb", kSonyFont, nullptr, glyphsSony},
    {"Sony DualShock 3", "71dfe6c8-9e81-428f-a58e-c7e664b7fbed", kSonyFont, nullptr, glyphsSony},
    {"Steam Controller (non-native)", "2694f4b9-9d84-4f55-9ee8-78fbba744b7d", kXboxFont, nullptr, glyphsXbox},
    {"Sony DualShock 4", "cd9718bf-a87a-44bc-8716-60a0def28a9f", kSonyFont, nullptr, kDualShock4},
    {"Standardized Gamepad (for platform-specific standardized layouts)", "04c23ab3-2b99-4404-a5c4-f0df7e62938f",
     kXboxFont, nullptr, kStandardized},
    {"Gamepad Template", gamepadTemplateGuid, kXboxFont, nullptr, kTemplate},
};

// Scratch list for the fallback in GetGlyph, which clears it before use. It is shared by all
// calls, so two must not run at the same time.
std::vector<int> ControllerGlyphs::_tempTemplateElementTargets;

// Gives every row its font, loading each path once: thirteen rows, three loads. Rows with the same
// path then share one Font object.
void ControllerGlyphs::Init() {
    std::map<std::string, std::shared_ptr<eng::Font>> loaded;  // the rows share three fonts
    for (auto& d : devices) {
        auto it = loaded.find(d.fontPath);
        if (it == loaded.end()) {
            std::shared_ptr<eng::Font> font;
            if (auto full = eng::Resources::FullPath(d.fontPath, {".ttf", ".otf"})) {
                font = std::make_shared<eng::Font>();
                // A file that exists but does not load ends up as a null font, just like a missing
                // one.
                if (!font->LoadFile(*full)) font.reset();
            }
            if (!font) eng::Log::Error("ControllerGlyphs: no glyph font " + d.fontPath);
            // Failures are stored as well, so a missing font is tried and logged once and not
            // again for each row that names it.
            it = loaded.emplace(d.fontPath, font).first;
        }
        d.font = it->second;
    }
}

// Models without a row give an empty string, which FindDevice turns into null and GetGlyph into
// the template fallback.
std::string ControllerGlyphs::HardwareTypeGuid(GamepadModel model) {
    switch (model) {
        case GamepadModel::Xbox360: return devices[0].hardwareTypeGuid;
        case GamepadModel::XboxOne: return devices[1].hardwareTypeGuid;
        case GamepadModel::JoyConLeft: return devices[2].hardwareTypeGuid;
        case GamepadModel::JoyConRight: return devices[3].hardwareTypeGuid;
        case GamepadModel::JoyConPair: return devices[4].hardwareTypeGuid;
        // Row 6 is the Pro Controller; row 5, the handheld pair, is passed over.
        case GamepadModel::SwitchPro: return devices[6].hardwareTypeGuid;
        case GamepadModel::PS3: return devices[8].hardwareTypeGuid;
        case GamepadModel::PS4:
        // The PS5 pad borrows the DualShock 4 row, matching the element map it gets in ElementsOf.
        case GamepadModel::PS5: return devices[10].hardwareTypeGuid;
        default: return "";
    }
}

// Returns -1 both for a model without a map and for a control the model lacks. Glyph ids start at
// 0, so -1 matches nothing. Example: the left shoulder is 10 on an Xbox pad and 8 on a Switch Pro.
int ControllerGlyphs::HardwareElementId(GamepadModel model, int elementIdentifierId) {
    const ElementMap* m = ElementsOf(model);
    if (!m) return -1;
    auto it = m->find(elementIdentifierId);
    return it == m->end() ? -1 : it->second;
}

// Takes the same incoming ids as HardwareElementId but needs no model. SDL's X, for instance,
// becomes 7.
int ControllerGlyphs::TemplateElementId(int elementIdentifierId) {
    auto it = kTemplateElements.find(elementIdentifierId);
    return it == kTemplateElements.end() ? -1 : it->second;
}

// The result points into `devices`, so it holds only while that vector is not resized.
const ControllerGlyphs::DeviceGlyph* ControllerGlyphs::FindDevice(const std::string& guid) {
    if (guid.empty()) return nullptr;
    for (auto& d : devices)
        if (d.hardwareTypeGuid == guid) return &d;
    return nullptr;
}

// Example: SDL's B on a PS4 pad finds row 10, becomes element 7 and gives 'w' in the Sony font.
// True means that a glyph entry was found; the font can still be null if Init has not run or could
// not load it.
bool ControllerGlyphs::GetGlyph(const eng::ActionElementMap& map, std::shared_ptr<eng::Font>& font, std::string& text) {
    // Cleared before any check, so every false return leaves a null font and an empty text.
    font.reset();
    text.clear();
    if (map.controllerType != eng::ControllerType::Joystick) return false;
    const eng::Gamepad* pad = eng::Gamepads::ById(map.controllerId);
    if (!pad) return false;
    const DeviceGlyph* device = FindDevice(HardwareTypeGuid(pad->model()));
    // A known pad that lacks the control gets -1 and ends with false. It does not fall back to the
    // template: Misc1 on an Xbox pad has no glyph.
    int elementId = device ? HardwareElementId(pad->model(), map.elementIdentifierId) : -1;
    // Example: X on a pad of unknown model becomes template element 7, which is 'y' in the Xbox
    // font.
    if (!device) {
        // Every SDL game controller follows the standard gamepad template.
        _tempTemplateElementTargets.clear();
        if (int t = TemplateElementId(map.elementIdentifierId); t >= 0) _tempTemplateElementTargets.push_back(t);
        // The template lacks the control too, a paddle for instance, so there is nothing to show.
        if (_tempTemplateElementTargets.empty()) return false;
        elementId = _tempTemplateElementTargets.front();
        device = FindDevice(gamepadTemplateGuid);
    }
    if (!device) return false;
    // The first entry with the id wins.
    for (const auto& g : device->glyphs)
        if (g.id == elementId) {
            font = device->font;
            // Narrowing back to char loses nothing, since Table built the value from a char.
            text = std::string(1, static_cast<char>(g.c));
            return true;
        }
    // Reached with element id -1, or with an id the row's table does not list.
    return false;
}
