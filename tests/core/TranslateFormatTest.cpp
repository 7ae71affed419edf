// A 3D text that shows its key's translation formatted with one parameter.
#include "core/localization/TranslateFormat.h"

#include <gtest/gtest.h>

#include "CoreServicesTestSupport.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace {

// Counts the "TextChanged" messages its object receives.
class FormatTextListener : public eng::Component {
    ZEL_COMPONENT(FormatTextListener, eng::Component)
public:
    int changes = 0;
    void OnTextChanged() { ++changes; }
};

}  // namespace

ZEL_REGISTER(FormatTextListener) { r.Message("TextChanged", &FormatTextListener::OnTextChanged); }

namespace {

class TranslateFormatTest : public zeltest::CoreServicesTest {
protected:
    void SetUp() override {
        CoreServicesTest::SetUp();
        WriteResource("Localization/GameConfig.txt",
                      "ConfigVersion=1\nloc=locEN.txt 1 English Q\nloc=locDE.txt 1 Deutsch Q");
        WriteResource("Localization/locEN.txt", "tScore=Score: {0}\ntName=pilot\ntPlain=plain {0}\n");
        WriteResource("Localization/locDE.txt", "tScore=Punkte: {0}\ntName=Pilotin\n");
    }
    // A 3D text showing `shown`, with a listener and the component (fields from scene data).
    static eng::GameObject* Label(const std::string& shown, nlohmann::json fields) {
        fields["type"] = "TranslateFormat";
        nlohmann::json node = {{"name", "label"},
                               {"components", nlohmann::json::array({{{"type", "TextMesh"}, {"text", shown}},
                                                                     {{"type", "FormatTextListener"}},
                                                                     fields})}};
        return eng::TemplateLoader::Build(node, nullptr, "test");
    }
};

TEST_F(TranslateFormatTest, FormatsTheKeyWithItsParameterAtStart) {
    struct Case {
        const char* shown;
        nlohmann::json fields;
        const char* text;
    };
    const Case cases[] = {
        {"tScore", {{"param", "7"}}, "Score: 7"},
        {"tScore", {{"param", "tName"}}, "Score: pilot"},             // a key parameter is translated
        {"tScore", {{"param", "Name"}}, "Score: Name"},               // other parameters go in as they are
        {"tScore", {{"param", ""}}, "Score: "},
        {"Lap {0}", {{"param", "3"}}, "Lap 3"},                       // no text: the key itself is formatted
        {"shown", {{"param", "x"}, {"oryginalText", "tPlain"}}, "plain x"},  // a key from scene data wins
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fields.dump());
        eng::GameObject* go = Label(k.shown, k.fields);
        RunFrames(1);
        EXPECT_EQ(go->GetComponent<eng::TextMesh>()->text(), k.text);
        EXPECT_EQ(go->GetComponent<FormatTextListener>()->changes, 1);
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(TranslateFormatTest, KeepsItsKeyUntilTranslatedFromStart) {
    eng::GameObject* go = Label("tScore", {{"param", "tName"}});
    RunFrames(1);
    auto* text = go->GetComponent<eng::TextMesh>();
    auto* fmt = go->GetComponent<TranslateFormat>();
    EXPECT_EQ(fmt->oryginalText, "tScore");
    Trl::SetLanguage("DE");
    fmt->Translate();  // the shown text is no key now; the kept one is used
    EXPECT_EQ(text->text(), "Punkte: Pilotin");
    text->SetText("tPlain");
    fmt->Translate();
    EXPECT_EQ(text->text(), "Punkte: Pilotin");
    text->SetText("tPlain");
    fmt->TranslateFromStart();
    EXPECT_EQ(fmt->oryginalText, "tPlain");
    EXPECT_EQ(text->text(), "plain Pilotin");  // missing in German: the English text
    EXPECT_EQ(go->GetComponent<FormatTextListener>()->changes, 4);
}

TEST_F(TranslateFormatTest, WithoutA3DTextDoesNothing) {
    eng::GameObject* go = Place("TranslateFormat", {{"param", "tName"}});
    auto* listener = go->AddComponent<FormatTextListener>();
    RunFrames(1);
    auto* fmt = go->GetComponent<TranslateFormat>();
    fmt->TranslateFromStart();
    EXPECT_EQ(fmt->oryginalText, "");
    EXPECT_EQ(listener->changes, 0);
}

}  // namespace
