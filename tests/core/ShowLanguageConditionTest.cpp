// Showing, hiding and removing an object by the language in use.
#include "core/conditions/ShowLanguageCondition.h"

#include <gtest/gtest.h>

#include "CoreServicesTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

using namespace eng;

namespace {

class ShowLanguageConditionTest : public zeltest::CoreServicesTest {
protected:
    void SetUp() override {
        CoreServicesTest::SetUp();
        WriteResource("Localization/GameConfig.txt",
                      "ConfigVersion=1\nloc=locEN.txt 1 English Q\nloc=locDE.txt 1 Deutsch Q\n"
                      "loc=locFR.txt 1 Francais Q");
        WriteResource("Localization/locEN.txt", "tA=Hello\n");
        WriteResource("Localization/locDE.txt", "tA=Hallo\n");
        WriteResource("Localization/locFR.txt", "tA=Bonjour\n");
    }

    // An object with a box collider, a mesh collider and a renderer, and an inactive child with the
    // same; it stays inactive until Show so the condition's fields are set before its creation.
    struct Rig {
        GameObject* root;
        GameObject* child;
        ShowLanguageCondition* cond;
        std::vector<Component*> parts;
    };
    static Rig MakeRig(std::vector<std::string> langs, bool reverse = false, bool destroy = false) {
        Rig r;
        r.root = GameObject::Create("flag");
        r.root->SetActive(false);
        r.child = GameObject::Create("child", r.root->transform());
        r.child->SetActive(false);
        for (GameObject* go : {r.root, r.child}) {
            r.parts.push_back(go->AddComponent<BoxCollider>());
            r.parts.push_back(go->AddComponent<MeshCollider>());
            r.parts.push_back(go->AddComponent<MeshRenderer>());
        }
        r.cond = r.root->AddComponent<ShowLanguageCondition>();
        r.cond->showForLanguage = std::move(langs);
        r.cond->reverseShowCondition = reverse;
        r.cond->destroyIfNotShow = destroy;
        return r;
    }
    static int EnabledParts(const Rig& r) {
        int n = 0;
        for (Component* c : r.parts) n += c->enabled() ? 1 : 0;
        return n;
    }
};

TEST_F(ShowLanguageConditionTest, DecidesByTheLanguageAndHidesTheWholeHierarchy) {
    Trl::SetLanguage("DE");
    struct Case {
        std::vector<std::string> langs;
        bool reverse;
        bool show;
    };
    const Case cases[] = {
        {{"DE"}, false, true},         {{"fr", "de"}, false, true},  // case ignored
        {{"EN", "FR"}, false, false},  {{"D"}, false, false},        // whole codes only
        {{"DEU"}, false, false},       {{}, false, false},
        {{"de"}, true, false},         {{"EN"}, true, true},
        {{}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "langs " << testing::PrintToString(k.langs) << " reverse " << k.reverse);
        Rig r = MakeRig(k.langs, k.reverse);
        EXPECT_EQ(r.cond->Decide(), k.show);
        r.root->SetActive(true);
        EXPECT_EQ(r.cond->currEnabled, k.show);
        EXPECT_EQ(EnabledParts(r), k.show ? 6 : 0) << "the inactive child's parts count too";
        RunFrames(1);  // the late second decision agrees
        EXPECT_EQ(EnabledParts(r), k.show ? 6 : 0);
        EXPECT_TRUE(r.root->activeSelf()) << "hiding never deactivates or removes";
        Object::DestroyImmediate(r.root);
    }
}

TEST_F(ShowLanguageConditionTest, SwitchesBackOnOnlyWhatItSwitchedOff) {
    Rig r = MakeRig({"DE"});
    // Left off by the scene: neither hiding nor showing may turn these on.
    r.parts[0]->SetEnabled(false);
    r.parts[5]->SetEnabled(false);
    r.root->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(r.cond->currEnabled);
    EXPECT_EQ(EnabledParts(r), 0);

    Trl::SetLanguage("DE");
    r.cond->SetEnabled(false);
    r.cond->SetEnabled(true);
    EXPECT_TRUE(r.cond->currEnabled);
    for (size_t i = 0; i < r.parts.size(); ++i) EXPECT_EQ(r.parts[i]->enabled(), i != 0 && i != 5) << i;

    // Hidden again and shown again: the same four come back, the two stay off.
    Trl::SetLanguage("EN");
    r.cond->SetEnabled(false);
    r.cond->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(EnabledParts(r), 0);
    Trl::SetLanguage("DE");
    r.cond->SetEnabled(false);
    r.cond->SetEnabled(true);
    for (size_t i = 0; i < r.parts.size(); ++i) EXPECT_EQ(r.parts[i]->enabled(), i != 0 && i != 5) << i;
}

TEST_F(ShowLanguageConditionTest, DecidesOnceMoreLateInTheNextFrameOnly) {
    Rig r = MakeRig({"DE"});
    r.root->SetActive(true);
    EXPECT_FALSE(r.cond->currEnabled);
    Trl::SetLanguage("DE");  // e.g. a language that finishes loading right after the object appears
    RunFrames(1);
    EXPECT_TRUE(r.cond->currEnabled);
    EXPECT_EQ(EnabledParts(r), 6);
    Trl::SetLanguage("EN");
    RunFrames(3);  // no decision until it is enabled again
    EXPECT_TRUE(r.cond->currEnabled);
    EXPECT_EQ(EnabledParts(r), 6);
}

TEST_F(ShowLanguageConditionTest, RemovesTheObjectWhenNotShownAndAskedTo) {
    Trl::SetLanguage("DE");
    // At creation, from scene data.
    for (const char* lang : {"DE", "FR"}) {
        SCOPED_TRACE(lang);
        Handle<GameObject> go(
            Place("ShowLanguageCondition", {{"showForLanguage", nlohmann::json::array({lang})}, {"destroyIfNotShow", true}}));
        ASSERT_TRUE(go);
        RunFrames(1);
        EXPECT_EQ(static_cast<bool>(go), std::string(lang) == "DE");
        if (go) Object::DestroyImmediate(go.get());
    }
    // Shown at first, then the late decision finds the language changed.
    Rig r = MakeRig({"DE"}, false, true);
    Handle<GameObject> root(r.root);
    r.root->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(root);
    EXPECT_EQ(EnabledParts(r), 6);
    r.cond->SetEnabled(false);
    r.cond->SetEnabled(true);
    Trl::SetLanguage("EN");
    RunFrames(1);
    EXPECT_FALSE(root);
}

}  // namespace
