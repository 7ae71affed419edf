// The mission's objective list as the mission scene lays it out: on screen at every window shape, and
// each symbol level with its line of text.
#include "UiTestSupport.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

using namespace eng;

namespace {

// Loads the objective list from the real mission scene, builds it at several window shapes and
// compares the text's bounds with the camera's view and with the symbols. FindChild looks only at
// direct children and returns the first of that name, or JSON null, so ObjectivesNode goes down
// one level at a time and the test asserts an object before building. Each shape gets a list of
// its own, built after the screen size is set.
nlohmann::json FindChild(const nlohmann::json& node, const std::string& name) {
    for (const auto& c : node.value("children", nlohmann::json::array()))
        if (c.value("name", "") == name) return c;
    return nullptr;
}

/// The "Objectives" node of the committed mission scene.
nlohmann::json ObjectivesNode() {
    std::ifstream f(ZEL_RESOURCE_DIR "/scenes/mission.json");
    const nlohmann::json scene = nlohmann::json::parse(f);
    for (const auto& o : scene["objects"])
        if (o.value("name", "") == "Mission") return FindChild(FindChild(o, "MissionUI"), "Objectives");
    return nullptr;
}

class HudObjectivesLayoutTest : public UiTest {};

TEST_F(HudObjectivesLayoutTest, TheListStaysOnScreenAndItsSymbolsSitBesideTheirLines) {
    const nlohmann::json node = ObjectivesNode();
    ASSERT_TRUE(node.is_object());
    // Lines without descenders, so that the ink of each line spans the same height.
    const std::string lines = "     DESTROY FIGHTERS 0/3\n     PROTECT THE BASE 0/1\n     DESTROY TANKS 0/4\n";
    // Must match the number of lines above: the height calculation and the symbol names Symbol0 to
    // Symbol2 depend on it.
    const int n = 3;
    // The shapes run from taller than wide, 900 / 1000 = 0.9, to very wide, 1920 / 800 = 2.4.
    struct Shape { int w, h; } shapes[] = {{1280, 720}, {1000, 700}, {800, 600}, {1920, 800}, {900, 1000}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        RenderSystem::SetScreenSize(s.w, s.h);
        Screen::SetSize(s.w, s.h);
        GameObject* list = TemplateLoader::Build(node, nullptr, "mission");
        ASSERT_NE(list, nullptr);
        RunFrames(1);
        auto* text = list->transform()->Find("GoalText")->GetComponent<TextMesh>();
        text->SetText(lines);
        // The orthographic size is half the view's height, so the half width is that times the
        // aspect: at 800x600 it is 4/3 of the size.
        const float halfW = cam->orthographicSize * static_cast<float>(s.w) / static_cast<float>(s.h);
        const Bounds ink = text->bounds();
        EXPECT_GT(ink.min().x, -halfW + 0.1f) << "the text's left edge is on screen";
        EXPECT_LT(ink.max().x, halfW) << "its right edge too";
        EXPECT_LT(ink.max().y, cam->orthographicSize) << "and its top";

        const float L = text->layout().lineHeight;
        // The bounds reach from the top of the first line to the bottom of the last, which is two
        // line steps plus one letter height. Taking off the two steps leaves the letter height.
        const float capH = ink.size().y - (n - 1) * L;
        for (int i = 0; i < n; ++i) {
            Transform* sym = list->transform()->Find("Symbol" + std::to_string(i));
            ASSERT_NE(sym, nullptr);
            const float lineMiddle = ink.max().y - capH / 2 - i * L;
            EXPECT_NEAR(sym->position().y, lineMiddle, 0.2f * L) << "symbol " << i;
            // The position is the symbol's centre and the scale its full width, so half the scale
            // on either side gives its edges.
            EXPECT_GT(sym->position().x - sym->lossyScale().x / 2, -halfW) << "symbol " << i << " on screen";
            EXPECT_LT(sym->position().x + sym->lossyScale().x / 2, ink.min().x + 0.35f) << "left of its text";
        }
        // Removed at once, so the next shape does not start with the old list still in the scene.
        Object::DestroyImmediate(list);
    }
}

}  // namespace
