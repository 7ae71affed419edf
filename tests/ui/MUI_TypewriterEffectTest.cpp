// Text presentation: typing with balanced tags on unscaled time, pages and upper case by culture.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Utf8.h"
#include "ui/text/MUI_TypewriterEffect.h"
#include "ui/text/MUI_multipage_text.h"
#include "ui/text/MUI_setup_LineBreak.h"
#include "ui/text/UppercaseText.h"

using namespace eng;

// Runs the text components for real frames and compares the strings that reach the TextMesh. The
// typing tests wait for one visible change at a time, because the delay between letters spans
// several frames. Paging is driven directly through PrepareText, Next and Prev, while upper-casing
// is left to the component's own frame after the text or the static culture has been set.
class MUI_TypewriterEffectTest : public UiTest {
protected:
    // Time scale and culture are static and would otherwise carry over into the tests that follow.
    void TearDown() override {
        Time::SetTimeScale(1);
        UppercaseText::currentCultureInfo = Culture::Invariant();
        UiTest::TearDown();
    }
    /// Frames until the shown text changes (at most n).
    static void UntilChange(TextMesh* tm, int n = 30) {
        // Compares with the text at entry and gives up silently after n frames, so a caller sees
        // the old text again when typing has ended.
        const std::string before = tm->text();
        for (int i = 0; i < n && tm->text() == before; ++i) RunFrames(1);
    }
};

TEST_F(MUI_TypewriterEffectTest, TypesWhilePausedAndKeepsTheBoldTagClosedAtEveryStep) {
    // Scaled time stands still at 0, so any letter that appears was typed on unscaled time.
    Time::SetTimeScale(0);
    auto* go = GameObject::Create("text");
    go->SetActive(false);
    auto* tm = go->AddComponent<TextMesh>();
    tm->SetText("a <b>bc</b>");
    auto* tw = go->AddComponent<MUI_TypewriterEffect>();
    tw->playSnd = false;
    go->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(tm->text(), "");
    std::vector<std::string> steps;
    for (int i = 0; i < 4; ++i) {
        UntilChange(tm);
        steps.push_back(tm->text());
    }
    // The space arrives together with the letter before it, and tags take no step of their own.
    // The fourth entry repeats the third because the text is complete and the wait runs out.
    EXPECT_EQ(steps, (std::vector<std::string>{"a ", "a <b>b</b>", "a <b>bc</b>", "a <b>bc</b>"}));
    // A new text restarts typing after the start delay.
    tm->SetText("xy");
    // The component notices the foreign text within one frame and blanks it; the first letter
    // follows later.
    RunFrames(1);
    EXPECT_EQ(tm->text(), "");
    UntilChange(tm);
    EXPECT_EQ(tm->text(), "x");
}

// Bytes that are not UTF-8 (a damaged language file, the regression input's text) show as U+FFFD and
// every letter after them is typed.
TEST_F(MUI_TypewriterEffectTest, ATextWithBytesThatAreNotUtf8IsTypedToItsEnd) {
    // A byte that can never start a sequence, a lead byte cut off by the end, and a cut three-byte
    // sequence followed by a stray continuation byte. The character after each hex escape must not
    // be a hex digit, or the compiler would take it into the escape.
    for (const char* text : {"\xFFHello world", "ab\xC3", "\xE2\x82x\x80y"}) {
        SCOPED_TRACE(text);
        auto* go = GameObject::Create("text");
        go->SetActive(false);
        auto* tm = go->AddComponent<TextMesh>();
        tm->SetText(text);
        auto* tw = go->AddComponent<MUI_TypewriterEffect>();
        tw->playSnd = false;
        go->SetActive(true);
        // The limit of 400 frames ends the loop when typing gets stuck, and the comparison below
        // then fails.
        for (int i = 0; i < 400 && tm->text() != Utf8::Sanitize(text); ++i) RunFrames(1);
        EXPECT_EQ(tm->text(), Utf8::Sanitize(text));
        Object::Destroy(go);
        RunFrames(1);
    }
}

TEST_F(MUI_TypewriterEffectTest, ColourAndBoldCloseInReverseOrder) {
    auto* go = GameObject::Create("text");
    auto* tm = go->AddComponent<TextMesh>();
    auto* tw = go->AddComponent<MUI_TypewriterEffect>();
    tw->playSnd = false;
    tm->SetText("<color=#ff0000><b>ab</b></color>");
    // The object was active before it had this text, so typing is started by hand from what the
    // mesh holds now.
    tw->Launch();
    RunFrames(1);
    UntilChange(tm);
    EXPECT_EQ(tm->text(), "<color=#ff0000><b>a</b></color>");
}

TEST_F(MUI_TypewriterEffectTest, ThirtyLinesMakeThreePagesWithTheirButtons) {
    auto* go = GameObject::Create("pages");
    auto* tm = go->AddComponent<TextMesh>();
    // Wide enough that no line wraps, so the page breaks depend on the newlines alone.
    go->AddComponent<MUI_setup_LineBreak>()->wantedWidth = 1000;
    auto* pages = go->AddComponent<MUI_multipage_text>();
    auto* next = GameObject::Create("next");
    auto* prev = GameObject::Create("prev");
    auto* close = GameObject::Create("close");
    pages->buttonNext = next;
    pages->buttonPrev = prev;
    pages->buttonClose = close;
    pages->text = tm;
    pages->closeOnEnd = true;
    std::string text;  // 30 lines; line 12 is blank
    for (int i = 0; i < 30; ++i) text += (i ? "\n" : "") + (i == 12 ? std::string("  ") : "l" + std::to_string(i));
    pages->PrepareText(text);
    EXPECT_EQ(tm->text().substr(0, 6), "l0\nl1\n");
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(prev->activeSelf());
    EXPECT_FALSE(close->activeSelf());
    pages->Next();
    EXPECT_EQ(tm->text().substr(0, 4), "l13\n");  // the blank first line of the page is left out
    EXPECT_TRUE(prev->activeSelf());
    pages->Next();
    EXPECT_EQ(tm->text().substr(0, 4), "l24\n");
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(close->activeSelf());
    pages->Prev();
    EXPECT_EQ(tm->text().substr(0, 4), "l13\n");
    pages->Next();
    // On the last page Next has nowhere to go, and closeOnEnd makes it switch the object off.
    pages->Next();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(MUI_TypewriterEffectTest, UpperCaseFollowsTheLanguageRules) {
    auto* go = GameObject::Create("title");
    auto* tm = go->AddComponent<TextMesh>();
    tm->SetText("istanbul");
    UppercaseText::currentCultureInfo = *Culture::FromName("tr-TR");
    go->AddComponent<UppercaseText>();
    RunFrames(1);
    EXPECT_EQ(tm->text(), "\u0130STANBUL");
    UppercaseText::currentCultureInfo = Culture::Invariant();
    tm->SetText("istanbul");
    RunFrames(1);
    EXPECT_EQ(tm->text(), "ISTANBUL");
}
