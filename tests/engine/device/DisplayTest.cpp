/*
 * Checks the display service behind Display::Instance() in three forms: headless, a scripted fake
 * and SDL. Which one answers depends on what was installed and on whether SDL video is running, so
 * the first test insists that video is down and the second shuts it down again. Install(nullptr)
 * takes the fake out before the SDL test looks at the instance.
 */
#include "engine/device/Display.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>

namespace {

using eng::Display;
using eng::DisplayMode;

TEST(DisplayTest, HeadlessFakeAndAScriptedOne) {
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    auto& headless = Display::Instance();
    ASSERT_EQ(headless.Displays().size(), 1u);
    EXPECT_EQ(headless.width(), 1280);
    EXPECT_EQ(headless.CurrentResolution(), (DisplayMode{1280, 720, 60}));

    auto fake = std::make_shared<eng::FakeDisplayService>();
    fake->displays = {{"Left", 2560, 1440, {{2560, 1440, 144}, {2560, 1440, 60}, {1920, 1080, 60}}},
                      {"Right", 1920, 1080, {{1920, 1080, 60}, {1280, 720, 60}}}};
    // The index counts from zero, so 1 picks "Right", and the resolutions read below are that
    // display's modes.
    fake->current = 1;
    Display::Install(fake);
    auto& d = Display::Instance();
    EXPECT_EQ(d.Displays().size(), 2u);
    EXPECT_EQ(d.Resolutions(), (std::vector<DisplayMode>{{1920, 1080, 60}, {1280, 720, 60}}));
    EXPECT_EQ(d.CurrentResolution(), (DisplayMode{1920, 1080, 60}));
    d.SetResolution(1280, 720, true, 60);
    EXPECT_TRUE(d.fullScreen());
    EXPECT_EQ(d.width(), 1280);
    EXPECT_EQ(fake->requested.size(), 1u);
    Display::Install(nullptr);
}

// SDL's dummy video driver has a display and windows without any screen.
TEST(DisplayTest, SdlDisplaysAndWindowSize) {
    // SDL picks its video driver during initialisation, so the variable must be set first.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block ends the service's life before the window it was given is destroyed.
        eng::SdlDisplayService sdl;
        sdl.SetWindow(window);
        auto displays = sdl.Displays();
        ASSERT_GE(displays.size(), 1u);
        EXPECT_GT(displays[0].nativeWidth, 0);
        EXPECT_FALSE(displays[0].modes.empty());
        EXPECT_EQ(sdl.CurrentResolution().width, displays[0].nativeWidth);
        EXPECT_EQ(sdl.width(), 640);
        EXPECT_EQ(sdl.height(), 480);
        EXPECT_FALSE(sdl.fullScreen());
        sdl.SetResolution(800, 600, false);
        EXPECT_EQ(sdl.width(), 800);
        EXPECT_EQ(sdl.height(), 600);
        EXPECT_EQ(&Display::Instance() != nullptr, true);
        // With video running and nothing installed, the shared instance is the SDL service and no
        // longer the headless one.
        EXPECT_NE(dynamic_cast<eng::SdlDisplayService*>(&Display::Instance()), nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

}  // namespace
