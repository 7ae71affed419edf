// The achievements list drawn offscreen: rows built from the template with their icons, names,
// descriptions and progress in the game's own texts, a completed row without its reward line and a
// locked row greyed, compared with the committed reference image.
#include "render/RenderFixture.h"

#include <nlohmann/json.hpp>

#include "career/AchievementItem.h"
#include "career/Achievements.h"
#include "career/AchievementsWindow.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/stores/SaveWrapper.h"
#include "engine/base/TestReset.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"

using namespace eng;
using nlohmann::json;

namespace {

// Holds the screen size and JSON builders for a window made in memory, so the test needs no scene
// file. The builders are static and only return data; nothing exists in the scene until
// TemplateLoader::Build runs.
class AchievementsListRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    void TearDown() override {
        // The screen size is static state that outlives the test, so the square kSize screen is
        // put back for tests that sample pixels by kSize.
        RenderSystem::SetScreenSize(kSize, kSize);
        eng::TestReset::All();
        RenderTest::TearDown();
    }
    // The z of -0.05 puts the text nearer the camera, which looks along +z from -10, than the
    // row's background at 0.02.
    static json Text(const std::string& name, float x, float y, float size, int anchor, const char* color) {
        return {{"name", name},
                {"position", {x, y, -0.05}},
                {"components", {{{"type", "TextMesh"}, {"characterSize", size}, {"fontSize", 48}, {"anchor", anchor},
                                 {"alignment", 0}, {"color", color}}}}};
    }
    // The component fields refer to children by path, with "#Type" picking a component, and each
    // path starts with the row's own name. Two rows therefore need different names, and renaming a
    // child means changing its path too. RewardText sits under Reward, so switching Reward off
    // hides the text with it.
    static json Row(const std::string& name, float y) {
        const std::string at = name + "/";
        return {{"name", name},
                {"position", {0, y, 0}},
                {"components", {{{"type", "AchievementItem"},
                                 {"tmName", at + "Name#TextMesh"},
                                 {"tmDescription", at + "Desc#TextMesh"},
                                 {"tmProgress", at + "Progress#TextMesh"},
                                 {"rewardText", at + "Reward/RewardText#TextMesh"},
                                 {"rewardInfo", at + "Reward"},
                                 {"rendIcon", at + "Icon#MeshRenderer"}}}},
                {"children",
                 {{{"name", "Bkg"},
                   {"position", {0, 0, 0.02}},
                   {"scale", {15, 1.3, 1}},
                   {"components", {{{"type", "MeshFilter"}, {"mesh", "MUI/Quad"}},
                                   {{"type", "MeshRenderer"}, {"materials", {"MUI/Materials/Button"}}}}}},
                  {{"name", "Icon"},
                   {"position", {-6.7, 0, 0}},
                   {"scale", {1.1, 1.1, 1}},
                   {"components", {{{"type", "MeshFilter"}, {"mesh", "MUI/Quad"}},
                                   {{"type", "MeshRenderer"}, {"materials", {"MUI/Materials/Button"}}}}}},
                  Text("Name", -5.9, 0.25, 0.05, 3, "#FFFFFFFF"), Text("Desc", -5.9, -0.25, 0.035, 3, "#C8D2DCFF"),
                  Text("Progress", 3.2, 0.25, 0.04, 3, "#FFE080FF"),
                  {{"name", "Reward"}, {"children", {Text("RewardText", 3.2, -0.25, 0.035, 3, "#E8E8E8FF")}}}}}};
    }
};

TEST_F(AchievementsListRenderTest, TheListMatchesItsReference) {
    RenderSystem::SetScreenSize(kW, kH);
    // Must come before the Trl lookups that give the expected strings below.
    Trl::Init();
    Player::SetAdvancedMode(true);
    Player::SetNation(eNation::us);
    Player::finishedMissions = 10;
    Achievements::finishedMissionsSolo = 5;
    ASSERT_TRUE(Achievements::Claim(static_cast<int>(eAchievementType::finishedMissions_1)));

    auto* cam = MakeCamera(Vector3(0, 0, -10), Color(0.06f, 0.09f, 0.13f, 1));
    cam->orthographic = true;
    // Half the view's height: 10 units over 360 pixels gives 36 pixels per unit, so a row's 15 by
    // 1.3 background covers 540 by about 47 pixels.
    cam->orthographicSize = 5;
    // The two rows are 1.45 apart and 1.3 high, which leaves a gap of 0.15 between them.
    json window = {{"name", "List"},
                   {"components", {{{"type", "AchievementsWindow"}, {"item", "Row"}, {"item2", "Row2"}}}},
                   {"children", {Row("Row", 3.9f), Row("Row2", 2.45f)}}};
    GameObject* go = TemplateLoader::Build(window, nullptr, "achievements render test");
    ASSERT_NE(go, nullptr);
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    auto items = go->GetComponentsInChildren<AchievementItem>(false);
    // Stops the test on a wrong count, since the checks below index into the list. The JSON holds
    // just two rows; the window supplies the others.
    ASSERT_EQ(items.size(), 42u);
    EXPECT_EQ(items[0]->tmProgress->text(), Trl::Get("tAchievementProgressCompleted"));
    EXPECT_FALSE(items[0]->rewardInfo->activeSelf());
    EXPECT_EQ(items[1]->tmProgress->text(), Trl::GetFormat("tAchievementProgressFormat", 50));
    // Rows count from 0 and the text keys from 1, so index 4 goes with key 05.
    EXPECT_EQ(items[4]->tmName->text(), Trl::Get("tAchievement_05"));
    ASSERT_NE(items[0]->rendIcon->sharedMaterial(), nullptr);

    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "achievements_list");
}

}  // namespace
