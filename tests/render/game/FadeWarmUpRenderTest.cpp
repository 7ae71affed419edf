// A new scene's black frames warm up what it will show, out of view too; frames that show the scene
// draw nothing extra.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "render/RenderFixture.h"
#include "ui/Fade.h"

using namespace eng;

TEST_F(RenderTest, ANewScenesBlackFramesWarmUpWhatItShowsAndLaterFramesDrawNothingExtra) {
    MakeCamera({0, 0, -3});
    nlohmann::json node = {
        {"name", "FadeCamera"},
        {"components", {{{"type", "Fade"}, {"screen", "Quad#MeshRenderer"}}}},
        {"children",
         {{{"name", "Quad"},
           {"components", {{{"type", "MeshFilter"}, {"mesh", "MUI/Quad"}},
                           {{"type", "MeshRenderer"}, {"materials", {"MUI/Materials/Window"}}}}}}}}};
    ASSERT_TRUE(TemplateLoader::Build(node, nullptr, "fade warm-up test"));
    ASSERT_TRUE(Fade::instance);
    auto away = Mesh::CreateCube();
    MakeMesh("OutOfView", away, Colored("Lit", Color(1, 0, 0, 1)), {0, 0, -20});

    int warmedWhileBlack = 0, blackFrames = 0;
    while (Fade::instance->black > 0 && blackFrames < 100) {
        ++blackFrames;
        Engine::RunFrame();
        warmedWhileBlack += RenderSystem::stats().warmUpDraws;
        // Something the scene builds over its loading frames is met by a later black frame.
        if (blackFrames == 5) MakeMesh("BuiltLater", Mesh::CreateQuad(), Colored("Unlit", Color(0, 0, 1, 1)), {0, 0, -20});
    }
    EXPECT_GT(blackFrames, 5);
    EXPECT_GE(warmedWhileBlack, 2);  // the cube and the quad built later, at least
    EXPECT_TRUE(away->gpu());

    MakeMesh("AfterLoading", Mesh::CreateQuad(), Colored("Unlit", Color(1, 1, 0, 1)), {0, 0, -20});
    for (int f = 0; f < 5; ++f) {
        Engine::RunFrame();
        EXPECT_EQ(RenderSystem::stats().warmUpDraws, 0) << "frame " << f << " after the black frames";
    }
}
