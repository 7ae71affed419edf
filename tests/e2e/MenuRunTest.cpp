// The main menu played through the program on one data folder: the first run through languages,
// credits, settings, the mode and nation screens into the first mission; the second run straight to
// the nation screen and the deletion of every save. Screenshots land in the run's data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "VirtualDisplay.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

TEST(MenuRun, AFirstRunChoosesLanguageModeAndNationAndASecondStartsAtTheNations) {
    char dir[] = "/tmp/zel-menu-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string folder = std::string("ZELVANITH_DATA_DIR=") + dir;
    const zeltest::ProgramRun first =
        zeltest::RunProgram("--headless --gl -seed 5 --frames 2400 --script " + Script("menu_first_run.zscript"), folder);
    EXPECT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find("menu_first_run.zscript passed"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Set Language DE"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Scene loaded: mission"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
    for (const char* shot : {"menu_main", "menu_languages", "menu_credits", "menu_settings", "menu_mode", "menu_nation"})
        EXPECT_TRUE(std::filesystem::exists(std::string(dir) + "/screenshots/" + shot + ".png")) << shot;

    const zeltest::ProgramRun second =
        zeltest::RunProgram("--headless --gl --frames 1200 --script " + Script("menu_second_run.zscript"), folder);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("menu_second_run.zscript passed"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
}

// In a real window on a virtual display: the captured menu shows the panel's and the start button's
// colours where the scene puts them, and text inside the title's bounds. The window's colours pass
// through the display's output conversion, so they match within a tenth.
TEST(MenuRun, TheMenuInAWindowShowsItsPanelStartButtonAndTitle) {
    zeltest::VirtualDisplay display(1280, 1024);
    ASSERT_TRUE(display.ok()) << display.error();
    char dir[] = "/tmp/zel-menu-window-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string shot = std::string(dir) + "/screenshots/menu_window.png";
    const zeltest::ProgramRun r = zeltest::RunProgram("--frames 2000 --script " + Script("menu_window.zscript"),
                                                      "ZELVANITH_DATA_DIR=" + std::string(dir) + " DISPLAY=" + display.name());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = eng::Texture2D::LoadFile(shot);
    ASSERT_TRUE(image) << r.output;
    const int w = image->width(), h = image->height();
    ASSERT_GT(w, 100);
    // The UI camera shows 10 units of height, centred on the window; rows count up from the bottom.
    const float ppu = h / 10.0f;
    auto at = [&](float x, float y) {
        return image->GetPixel(static_cast<int>(w / 2 + x * ppu), static_cast<int>(h / 2 + y * ppu));
    };
    auto near = [](eng::Color a, const char* html) {
        eng::Color b;
        eng::Color::TryParseHtmlString(html, b);
        return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
    };
    EXPECT_TRUE(near(at(3.0f, 0.0f), "#22344A")) << "panel";
    const eng::Color start = at(1.8f, 2.3f);
    EXPECT_TRUE(near(start, "#D9822B")) << "start button " << start.r << " " << start.g << " " << start.b;
    EXPECT_FALSE(near(at(-7.0f, 0.0f), "#22344A")) << "the background beside the panel";
    // The title: bright text pixels with the panel between them.
    int bright = 0, panel = 0;
    for (float x = -2.0f; x <= 2.0f; x += 0.02f) {
        for (float y = 3.9f; y <= 4.5f; y += 0.02f) {
            const eng::Color c = at(x, y);
            if (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f) ++bright;
            if (near(c, "#22344A")) ++panel;
        }
    }
    EXPECT_GT(bright, 50);
    EXPECT_GT(panel, 50);
    std::filesystem::remove_all(dir);
}

}  // namespace
