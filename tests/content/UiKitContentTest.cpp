// What the UI kit's gamepad navigation, message box, fade and hide-interface window load: the frame
// and glyph templates, and every English text they ask for.
#include <gtest/gtest.h>

#include <string>

#include "core/localization/Trl.h"
#include "engine/base/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeInfo.h"

namespace {

class UiKitContent : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestReset::All();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    void TearDown() override { eng::TestReset::All(); }
    /// Whether the template's tree holds a component of that type.
    static bool Holds(const nlohmann::json& node, const std::string& type) {
        if (auto it = node.find("components"); it != node.end())
            for (const auto& c : *it)
                if (c.value("type", std::string()) == type) return true;
        if (auto it = node.find("children"); it != node.end())
            for (const auto& ch : *it)
                if (Holds(ch, type)) return true;
        return false;
    }
};

TEST_F(UiKitContent, TheFrameAnswersCalculateAndTheGlyphsCarryAText) {
    const struct {
        const char* path;
        const char* type;
    } templates[] = {{"INPUT/Selection", "MUI_setup_SliceCorners"},
                     {"INPUT/GlyphText_UI", "TextMesh"},
                     {"INPUT/GlyphText_Mission", "TextMesh"}};
    for (const auto& t : templates) {
        SCOPED_TRACE(t.path);
        auto tmpl = eng::Template::Load(t.path);
        ASSERT_TRUE(tmpl);
        EXPECT_TRUE(Holds(tmpl->data(), t.type));
    }
    auto frame = eng::Template::Load("INPUT/Selection");
    EXPECT_TRUE(Holds(frame->data(), "MeshRenderer"));
    ASSERT_TRUE(eng::TypeRegistry::Find("MUI_setup_SliceCorners")->FindMessage("Calculate"));
}

TEST_F(UiKitContent, EveryTextTheKitAsksForIsInEnglish) {
    Trl::Init();
    for (const char* key : {"tNoGoldWarning", "tSettingsHideUIInfoBase", "tSettingsHideUIInfoBase_Pad",
                            "tSettingsHideUIInfoMission", "tSettingsHideUIInfoMission_Pad", "tUiTestMessage"})
        EXPECT_TRUE(Trl::Has(key)) << key;
    int hints = 0;
    while (Trl::Has("tHint_" + std::to_string(hints))) ++hints;
    EXPECT_GE(hints, 12);  // counted up to the first gap: none may be missing in between
    EXPECT_FALSE(Trl::Has("tHint_" + std::to_string(hints + 1)));
}

}  // namespace
