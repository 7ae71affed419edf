// A 3D text that shows its key's translation.
#include "core/localization/Translate.h"

#include <gtest/gtest.h>

#include "CoreServicesTestSupport.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/text/UppercaseText.h"

namespace {

// Counts the "TextChanged" messages its object receives.
class TranslateTextListener : public eng::Component {
    ZEL_COMPONENT(TranslateTextListener, eng::Component)
public:
    int changes = 0;
    void OnTextChanged() { ++changes; }
};

}  // namespace

ZEL_REGISTER(TranslateTextListener) { r.Message("TextChanged", &TranslateTextListener::OnTextChanged); }

namespace {

class TranslateTest : public zeltest::CoreServicesTest {
protected:
    void SetUp() override {
        CoreServicesTest::SetUp();
        WriteResource("Localization/GameConfig.txt",
                      "ConfigVersion=1\nloc=locEN.txt 1 English Q\nloc=locDE.txt 1 Deutsch Q");
        WriteResource("Localization/locEN.txt", "tTitle=Hangar\ntBack=back\n");
        // German has no tBack, so a lookup of that key under DE must fall back to the English
        // "back".
        WriteResource("Localization/locDE.txt", "tTitle=Halle\n");
    }
};

TEST_F(TranslateTest, KeepsItsKeyUntilTranslatedFromStart) {
    auto* go = eng::GameObject::Create("label");
    // The object stays inactive while its components are added, so the listener is in place before
    // the first translation and IsTranslated can still be seen false.
    go->SetActive(false);
    auto* text = go->AddComponent<eng::TextMesh>();
    text->SetText("tTitle");
    auto* listener = go->AddComponent<TranslateTextListener>();
    auto* tr = go->AddComponent<Translate>();
    go->AddComponent<UppercaseText>();
    EXPECT_FALSE(tr->IsTranslated());
    go->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(tr->IsTranslated());
    EXPECT_EQ(text->text(), "HANGAR");
    Trl::SetLanguage("DE");
    tr->TranslateText();  // the kept key, not the shown text
    EXPECT_EQ(text->text(), "HALLE");
    text->SetText("tBack");
    // TranslateFromStart takes the text now shown as the new key, whereas TranslateText reuses the
    // key kept earlier. Here oryginalText changes from tTitle to tBack.
    tr->TranslateFromStart();
    EXPECT_EQ(tr->oryginalText, "tBack");
    EXPECT_EQ(text->text(), "BACK");
    text->SetText("tMissing");
    tr->TranslateFromStart();
    EXPECT_EQ(text->text(), "TMISSING");  // no text: the key itself
    // Four translations (the start, TranslateText and two TranslateFromStart calls) send two
    // messages each, so 4 * 2 = 8. The direct SetText calls and SetLanguage add none.
    EXPECT_EQ(listener->changes, 8);  // each translation and the upper case after it
}

TEST_F(TranslateTest, WithoutA3DTextDoesNothing) {
    eng::GameObject* go = Place("Translate");
    auto* listener = go->AddComponent<TranslateTextListener>();
    RunFrames(1);
    auto* tr = go->GetComponent<Translate>();
    // With no TextMesh there is no text to take a key from, so even an explicit call leaves the
    // key empty and sends no message.
    tr->TranslateFromStart();
    EXPECT_FALSE(tr->IsTranslated());
    EXPECT_EQ(tr->oryginalText, "");
    EXPECT_EQ(listener->changes, 0);
}

}  // namespace
