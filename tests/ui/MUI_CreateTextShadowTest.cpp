// The text shadow: a dark copy behind its text, made a few frames after the start or a "TextChanged",
// and kept showing the text's current words when game code rewrites the text without telling it.
#include "UiTestSupport.h"

#include "engine/render/TextMesh.h"
#include "ui/text/MUI_CreateTextShadow.h"

using namespace eng;

namespace {

// Checks that a text gets one dark copy of itself and that the copy keeps up with later changes.
// The helper makes a label with the shadow component, the frames that follow let the component
// create its copy, and the tests then read that copy through the component's shadowObject. Plain
// text edits are picked up by the component itself, while a "TextChanged" message is given the
// longer wait used for a new shadow.
class MUI_CreateTextShadowTest : public UiTest {
protected:
    TextMesh* Text(const std::string& words) {
        auto* go = GameObject::Create("Label");
        go->transform()->SetPosition({1, 2, 0});
        auto* t = go->AddComponent<TextMesh>();
        t->SetText(words);
        t->SetColor(Color(1, 1, 1, 1));
        // Colour and offset are set after the component is added; they still count because the
        // copy is made some frames later.
        shadow = go->AddComponent<MUI_CreateTextShadow>();
        shadow->shadowColor = Color(0, 0, 0, 0.75f);
        shadow->shadowOffset = Vector3(0.03f, -0.03f, 0.01f);
        return t;
    }
    // Null until the copy exists, so callers assert on the result before they read from it.
    TextMesh* Shadow() const {
        GameObject* s = shadow->shadowObject.get();
        return s ? s->GetComponent<TextMesh>() : nullptr;
    }
    MUI_CreateTextShadow* shadow = nullptr;
};

TEST_F(MUI_CreateTextShadowTest, TheShadowIsADarkCopyBehindTheText) {
    TextMesh* t = Text("Destroy fighters 0/3");
    RunFrames(2);
    EXPECT_EQ(Shadow(), nullptr) << "made in the third frame after the start";
    RunFrames(3);
    TextMesh* s = Shadow();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text(), t->text());
    EXPECT_EQ(s->color(), Color(0, 0, 0, 0.75f));
    EXPECT_EQ(s->transform()->parent(), t->transform());
    // The offset is added to the label's place: 1 + 0.03 = 1.03 and 2 - 0.03 = 1.97.
    EXPECT_NEAR(s->transform()->position().x, 1.03f, 1e-5f);
    EXPECT_NEAR(s->transform()->position().y, 1.97f, 1e-5f);
    EXPECT_GT(s->transform()->position().z, t->transform()->position().z) << "behind the text";
    // A copy that kept the shadow component would go on to make a shadow of its own.
    EXPECT_EQ(s->gameObject()->GetComponent<MUI_CreateTextShadow>(), nullptr);
}

TEST_F(MUI_CreateTextShadowTest, TheShadowFollowsTheTextWithOrWithoutTextChanged) {
    TextMesh* t = Text("0/3");
    RunFrames(5);
    ASSERT_NE(Shadow(), nullptr);
    struct Case {
        const char* words;
        bool message;
    } cases[] = {{"1/3", false}, {"Destroy fighters 2/3\nProtect the base 0/1", false}, {"", false}, {"3/3", true}};
    // The cases run on one label in turn, so the child count also catches a shadow left over from
    // an earlier case. The empty text must leave the shadow in place with no words.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        t->SetText(c.words);
        if (c.message) t->gameObject()->SendMessage("TextChanged");
        // A silent change has to show after a single frame; after the message the test waits five
        // frames, as it does after the start.
        RunFrames(c.message ? 5 : 1);
        ASSERT_NE(Shadow(), nullptr);
        EXPECT_EQ(Shadow()->text(), c.words);
        EXPECT_EQ(t->transform()->childCount(), 1) << "one shadow, never a pile of them";
    }
}

}  // namespace
