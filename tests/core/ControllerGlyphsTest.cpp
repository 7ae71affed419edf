// Glyph tables, the glyph fonts and key-name translation.
#include <gtest/gtest.h>

#include "core/input/ControllerGlyphs.h"
#include "core/input/ControllerInput.h"
#include "core/input/KeyNameStringProvider.h"
#include "core/localization/Trl.h"
#include "engine/base/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/render/Font.h"

namespace {

// Returns the glyph of the first entry with this id, or 0 if there is none. No expected glyph is
// 0, so a missing id shows up as a mismatch.
char16_t GlyphOf(const ControllerGlyphs::DeviceGlyph& d, int id) {
    for (auto& g : d.glyphs)
        if (g.id == id) return g.c;
    return 0;
}

TEST(ControllerGlyphs, EveryTableGlyphIsInItsFont) {
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    // The root must be set before Init, which loads the glyph fonts from it.
    ControllerGlyphs::Init();
    // The exact count is asserted because a row is picked by its position below.
    ASSERT_EQ(ControllerGlyphs::devices.size(), 13u);
    for (const auto& d : ControllerGlyphs::devices) {
        SCOPED_TRACE(d.deviceName);
        ASSERT_NE(d.font, nullptr) << d.fontPath;
        for (const auto& g : d.glyphs) EXPECT_TRUE(d.font->HasCharacter(g.c)) << static_cast<char>(g.c);
    }
    // Two element ids of this device share one glyph, so a glyph cannot be traced back to a single
    // id.
    const auto& ds4 = ControllerGlyphs::devices[10];
    EXPECT_EQ(GlyphOf(ds4, 14), u'k');
    EXPECT_EQ(GlyphOf(ds4, 15), u'k');
}

TEST(ControllerGlyphs, SdlModelsReachTheirRows) {
    using M = eng::GamepadModel;
    using B = eng::GamepadButton;
    // A button's element id is its enum value, while an axis has 100 added to it, so the right
    // trigger cannot be mistaken for a button.
    struct Case {
        M model;
        const char* device;
        int element;  // action-map element id
        char16_t glyph;
    } cases[] = {
        {M::XboxOne, "Xbox One", static_cast<int>(B::A), u'w'},
        {M::Xbox360, "XBox 360", 100 + static_cast<int>(eng::GamepadAxis::RightTrigger), u'v'},
        {M::PS4, "Sony DualShock 4", static_cast<int>(B::Touchpad), u'k'},
        {M::PS5, "Sony DualShock 4", static_cast<int>(B::A), u'r'},
        {M::PS3, "Sony DualShock 3", static_cast<int>(B::LeftShoulder), u'f'},
        {M::SwitchPro, "Nintendo Switch Pro Controller", static_cast<int>(B::A), u'B'},
        {M::JoyConPair, "Nintendo Joy-Con (Dual)", static_cast<int>(B::Guide), u'H'},
        {M::JoyConLeft, "Nintendo Joy-Con (L)", static_cast<int>(B::Start), u'M'},
        {M::JoyConRight, "Nintendo Joy-Con (R)", static_cast<int>(B::Guide), u'H'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // The lookup goes from model to type id to device row, and then from the model and element
        // to the id used in that row. PS4 and PS5 end in the same row, so the row alone does not
        // tell the model.
        const auto* d = ControllerGlyphs::FindDevice(ControllerGlyphs::HardwareTypeGuid(c.model));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->deviceName, c.device);
        EXPECT_EQ(GlyphOf(*d, ControllerGlyphs::HardwareElementId(c.model, c.element)), c.glyph);
    }
    // An unknown model has an empty type id and so no row of its own.
    EXPECT_EQ(ControllerGlyphs::HardwareTypeGuid(M::Unknown), "");
    // The template row has its own numbering, so its ids come from TemplateElementId and not from
    // the hardware lookup used above.
    const auto* t = ControllerGlyphs::FindDevice(ControllerGlyphs::gamepadTemplateGuid);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(GlyphOf(*t, ControllerGlyphs::TemplateElementId(static_cast<int>(B::DPadLeft))), u'p');
}

// Gives the tests a small language text of their own, so the results do not depend on the game's
// translations.
class KeyNames : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestReset::All();
        Trl::Init();
        // German values make a translated name differ visibly from its key. Keys are "tKeyName_"
        // and the name without blanks, so "Left Shift" and "LeftShift" both find the first entry.
        Trl::SetLanguageFromText("EN",
                                 "tKeyName_LeftShift=Umschalt links\ntKeyName_A=Taste A\ntKeyName_Ctrl=Strg\n"
                                 "tKeyName_+=Plus\ntKeyName_Joystick_pad_A=Knopf A\ntKeyName_Keyboard_Space=Leertaste\n",
                                 false);
    }
    void TearDown() override { eng::TestReset::All(); }
};

TEST_F(KeyNames, PartsAreTranslatedAndJoinedWithPlus) {
    // A plus sign is both the separator and a key: in "Ctrl++" the first one separates and the
    // second is the key Plus. Blanks around the separator are kept, and names without a
    // translation pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Left Shift + A", "Umschalt links + Taste A"},
        {"LeftShift+A", "Umschalt links+Taste A"},
        {"Ctrl++", "Strg+Plus"},
        {"+", "Plus"},
        {"Ctrl + Unknown", "Strg + Unknown"},
        {"", ""},
        {"F5", "F5"},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(ControllerInput::TranslateControlKeyName(in), out) << in;
}

TEST_F(KeyNames, ProviderTriesThePadVariant) {
    KeyNameStringProvider p;
    EXPECT_FALSE(p.initialized());
    EXPECT_TRUE(p.Initialize());
    std::string out;
    // The slash becomes an underscore in the key, so this finds tKeyName_Keyboard_Space directly.
    EXPECT_TRUE(p.TryGetLocalizedString("Keyboard/Space", out));
    EXPECT_EQ(out, "Leertaste");
    // There is no entry for Joystick_A, so the one with "pad" between the two parts is used. The
    // plain entry for A, "Taste A", must not be taken.
    EXPECT_TRUE(p.TryGetLocalizedString("Joystick/A", out));
    EXPECT_EQ(out, "Knopf A");
    EXPECT_FALSE(p.TryGetLocalizedString("Joystick/B", out));
    // A failed lookup empties the output; the "Knopf A" from the call before must not remain.
    EXPECT_EQ(out, "");
}

}  // namespace
