// The text field: editing keys, Enter, Tab wrap (also paused), paste, bullets, the scrolling window,
// the device keyboard fake, and the in-game keyboard's layers and copy-back.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/device/PlatformServices.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Utf8.h"
#include "ui/keyboard/MUI_ScreenKeyboard.h"
#include "ui/text/ClipboardHelper.h"
#include "ui/text/MUI_InputText.h"
#include "ui/text/MUI_setup_TextArea.h"

using namespace eng;
using eng::ScriptedInput;

// Runs text fields against scripted input and checks the stored value, the displayed text and the
// focus after each simulated frame. A field is built under a shared window, given focus with
// SetKeyboardInputActive, and a frame must pass before typing reaches it. The device keyboard,
// clipboard, time scale and input owner are global state, so the fixture resets them around each
// test. The second fixture adds an in-game keyboard that edits its own line and copies the result
// to a target field on confirmation.
class MUI_InputTextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The owner is static, so a pointer left by an earlier test would make the new field start
        // out competing for focus.
        MUI_InputText::currentInputOwner = nullptr;
        window = GameObject::Create("window");
    }
    void TearDown() override {
        PlatformServices::InstallScreenKeyboard(nullptr);
        ClipboardHelper::SetForTests({});
        Time::SetTimeScale(1);
        MUI_InputText::currentInputOwner = nullptr;
        UiTest::TearDown();
    }
    /// A row under the window with the field and its 3D text of width w.
    MUI_InputText* Field(const std::string& name, float w = 100, Transform* under = nullptr) {
        auto* row = GameObject::Create(name + "Row", under ? under : window->transform());
        auto* go = GameObject::Create(name, row->transform());
        auto* textGo = GameObject::Create(name + "Text", go->transform());
        auto* tm = textGo->AddComponent<TextMesh>();
        tm->SetCharacterSize(0.1f);
        // The width is set before the first frame runs, so the field's initialisation already sees
        // it.
        textGo->AddComponent<MUI_setup_TextArea>()->W = w;
        auto* f = go->AddComponent<MUI_InputText>();
        f->textMesh = tm;
        RunFrames(1);  // start and initialisation
        return f;
    }
    static void Type(const std::string& s) {
        ScriptedInput::Text(s);
        RunFrames(1);
    }
    // Down and up fall in separate frames, so pressing the same key twice in a row registers as
    // two presses. A call therefore advances time by two frames.
    static void Press(KeyCode k) {
        ScriptedInput::KeyDown(k);
        RunFrames(1);
        ScriptedInput::KeyUp(k);
        RunFrames(1);
    }
    static std::string Shown(MUI_InputText* f) { return f->textMesh->text(); }

    GameObject* window = nullptr;
};

TEST_F(MUI_InputTextTest, EditingKeysMoveTheCursorInsertAndDelete) {
    MUI_InputText* f = Field("name");
    f->SetKeyboardInputActive(true);
    RunFrames(1);
    ASSERT_TRUE(f->selected);
    ASSERT_TRUE(f->textMeshCursor.get());
    Type("hello");
    // Two steps left from the end of "hello" put the cursor at 3, between the two l's, so X gives
    // "helXlo".
    Press(KeyCode::LeftArrow);
    Press(KeyCode::LeftArrow);
    Type("X");
    EXPECT_EQ(f->text(), "helXlo");
    Press(KeyCode::Home);
    Type("A");
    // Typing A at the start gave "AhelXlo" with the cursor at 1. Delete removes the character
    // after the cursor, the h, and leaves the A alone.
    Press(KeyCode::Delete);
    EXPECT_EQ(f->text(), "AelXlo");
    Press(KeyCode::End);
    Press(KeyCode::Delete);  // nothing after the cursor
    // Backspace and the exclamation mark arrive in the same frame and are handled in order: the o
    // goes first, then "!" takes its place.
    Type("\b!");
    EXPECT_EQ(f->text(), "AelXl!");
    // In this single-line field Up jumps to the start. One step right then puts the cursor at 1,
    // so the underscore lands after the A.
    Press(KeyCode::UpArrow);
    Press(KeyCode::RightArrow);
    Type("_");
    EXPECT_EQ(f->text(), "A_elXl!");
    // Enter ends editing, keeps the text and drops the rest of that frame's typing.
    Type("z\nqq");
    RunFrames(1);
    EXPECT_FALSE(f->selected);
    EXPECT_EQ(f->text(), "A_zelXl!");
    EXPECT_EQ(Shown(f), "A_zelXl!");
    EXPECT_FALSE(f->textMeshCursor.get());
    Type("more");
    EXPECT_EQ(f->text(), "A_zelXl!");
}

TEST_F(MUI_InputTextTest, TabWrapsToTheFirstFieldOfTheWindowAlsoWhilePaused) {
    MUI_InputText* first = Field("first");
    MUI_InputText* second = Field("second");
    // With scaled time stopped, a focus change that waited on game time would never finish. Tab
    // has to run on unscaled time to work in a paused menu.
    Time::SetTimeScale(0);
    second->SetKeyboardInputActive(true);
    RunFrames(1);
    // The second field is the last one in the window, so Tab wraps round to the first. The next
    // Tab goes forward again.
    Press(KeyCode::Tab);
    RunFrames(10);  // 0.1 s of unscaled time
    EXPECT_TRUE(first->selected);
    EXPECT_FALSE(second->selected);
    EXPECT_EQ(MUI_InputText::currentInputOwner.get(), first);
    Press(KeyCode::Tab);
    RunFrames(10);
    EXPECT_TRUE(second->selected);
}

TEST_F(MUI_InputTextTest, InsertPastesTheClipboardAtTheCursorAndABackquoteRightAfterEnablingIsIgnored) {
    // Replaces the system clipboard with a fixed string, so the result does not depend on the
    // machine running the test.
    ClipboardHelper::SetForTests([] { return std::string("pasted"); });
    MUI_InputText* f = Field("field");
    f->SetText("ab");
    f->SetKeyboardInputActive(true);
    RunFrames(1);
    // From the end of "ab" the cursor moves to 1, so the paste lands between the two letters.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Insert);
    EXPECT_EQ(f->text(), "apastedb");
    // Switching the object off and on restarts the short period in which a backquote is dropped.
    // After 15 more frames the same character is accepted.
    f->gameObject()->SetActive(false);
    f->gameObject()->SetActive(true);
    f->SetKeyboardInputActive(true);
    Type("`");
    EXPECT_EQ(f->text(), "apastedb");
    RunFrames(15);
    Type("`");
    EXPECT_EQ(f->text(), "apastedb`");
}

TEST_F(MUI_InputTextTest, APasswordShowsBulletsAndAnEmptyValueItsHint) {
    MUI_InputText* f = Field("password");
    auto* tipGo = GameObject::Create("tip", f->transform());
    f->emptyTextTip = tipGo->AddComponent<TextMesh>();
    // The flag is set before SetText, so the display built from the new value is already masked.
    // Only the shown text changes: text() still returns the real value.
    f->passwordInput = true;
    f->SetText("secret");
    EXPECT_EQ(Shown(f), "\u2022\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(f->text(), "secret");
    EXPECT_FALSE(tipGo->activeSelf());
    f->SetText("");
    EXPECT_TRUE(tipGo->activeSelf());
}

TEST_F(MUI_InputTextTest, AValueWiderThanTheFieldShowsAWindowThatFollowsTheCursor) {
    MUI_InputText* probe = Field("probe");
    const float w10 = probe->GetTextWidth(U"0123456789", true);
    // Five percent of slack fits ten digits but not an eleventh, which would need about ten
    // percent more.
    MUI_InputText* f = Field("narrow", w10 * 1.05f);
    f->SetText("01234567890123456789");
    EXPECT_EQ(Shown(f), "0123456789");  // cut at the field's width, from the start
    f->SetKeyboardInputActive(true);
    RunFrames(1);
    // With 20 characters and room for ten, the last window starts at 20 - 10 = 10. Both halves
    // hold the same digits, so only this index tells the start from the end.
    EXPECT_EQ(f->firstVisibleTextIndex, 10);  // the cursor at the end: the end shows
    EXPECT_EQ(Shown(f), "0123456789");
    Press(KeyCode::Home);
    EXPECT_EQ(f->firstVisibleTextIndex, 0);
    f->CloseKeyboard();
    EXPECT_EQ(Shown(f), "0123456789");
}

TEST_F(MUI_InputTextTest, TheDeviceKeyboardSetsTheValueOnDoneAndCancelKeepsOrRestoresIt) {
    auto kb = std::make_shared<FakeScreenKeyboard>();
    PlatformServices::InstallScreenKeyboard(kb);
    MUI_InputText* f = Field("mail");
    // The two flags reach the device keyboard separately: email selects the layout and password
    // turns on secure entry.
    f->emailInput = true;
    f->passwordInput = true;
    f->SetText("old");
    f->SetKeyboardInputActive(true);
    RunFrames(1);
    ASSERT_TRUE(kb->isActive);
    EXPECT_EQ(kb->layout, 1);
    EXPECT_TRUE(kb->secure);
    // The keyboard opens with the field's value and appends to it, so its own text becomes
    // "oldnew" while the field still holds "old".
    kb->Type("new");
    RunFrames(1);
    EXPECT_EQ(f->text(), "old");  // its own input line shows: the field waits
    kb->Finish(ScreenKeyboardStatus::Done);
    RunFrames(2);
    EXPECT_EQ(f->text(), "oldnew");
    EXPECT_FALSE(f->selected);

    f->SetKeyboardInputActive(true);
    RunFrames(1);
    kb->Type("x");
    // Cancel discards the typed x. The field never took it over, so there is nothing to undo here.
    kb->Finish(ScreenKeyboardStatus::Canceled);
    RunFrames(2);
    EXPECT_EQ(f->text(), "oldnew");

    // A hidden input line: the field follows each keystroke and cancel restores the old value.
    f->hideTouchScreenKbdInput = true;
    f->SetKeyboardInputActive(true);
    RunFrames(1);
    kb->Type("!!");
    RunFrames(1);
    EXPECT_EQ(f->text(), "oldnew!!");
    kb->Finish(ScreenKeyboardStatus::Canceled);
    RunFrames(2);
    EXPECT_EQ(f->text(), "oldnew");
}

class MUI_ScreenKeyboardTest : public MUI_InputTextTest {
protected:
    void SetUp() override {
        MUI_InputTextTest::SetUp();
        kbGo = GameObject::Create("keyboard");
        // The keyboard stays inactive until Show, so the keys and the input line are in place
        // before it first appears.
        kbGo->SetActive(false);
        for (int i = 0; i < MUI_ScreenKeyboard::kKeys; ++i) {
            std::string name;
            // A key object is named after its base-layer character in UTF-8. That name is what
            // OnKeyPressed receives on each layer, while the label child shows the character
            // currently typed.
            Utf8::Append(name, MUI_ScreenKeyboard::baseKeys[i]);
            auto* key = GameObject::Create(name, kbGo->transform());
            GameObject::Create("label", key->transform())->AddComponent<TextMesh>();
        }
        auto* shift = GameObject::Create("SHIFT", kbGo->transform());
        GameObject::Create("text", shift->transform())->AddComponent<TextMesh>();
        GameObject::Create("icon", shift->transform());
        auto* sym = GameObject::Create("SYMBOLS", kbGo->transform());
        GameObject::Create("text", sym->transform())->AddComponent<TextMesh>();
        // The editing line lives inside the keyboard and is hidden with it, while the target stays
        // under the window.
        line = Field("line", 100, kbGo->transform());
        kb = kbGo->AddComponent<MUI_ScreenKeyboard>();
        kb->inputText = line;
        target = Field("target");
    }
    std::string Label(int i) const { return kb->textKeys[i]->text(); }
    GameObject* kbGo = nullptr;
    MUI_ScreenKeyboard* kb = nullptr;
    MUI_InputText* line = nullptr;
    MUI_InputText* target = nullptr;
};

TEST_F(MUI_ScreenKeyboardTest, LayersTypeTheirCharactersAndBlanksTypeNothing) {
    target->SetText("pw");
    target->passwordInput = true;
    auto* screen = GameObject::Create("screen");
    // Show copies the target's value and password flag into the line and hides the given screen
    // until the keyboard closes.
    kb->Show(target, "Password", screen);
    RunFrames(1);
    EXPECT_TRUE(line->passwordInput);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(Label(0), "q");
    kb->OnKeyPressed("q");
    kb->OnKeyPressed("SHIFT");
    EXPECT_EQ(Label(0), "Q");
    kb->OnKeyPressed("w");
    kb->OnKeyPressed("e");  // shift stays on
    kb->OnKeyPressed("SYMBOLS");
    EXPECT_EQ(Label(0), "1");
    EXPECT_EQ(kb->textSYMBOLS->text(), "aB");
    EXPECT_EQ(kb->textSHIFT->text(), "#/");
    // The key keeps its base name q but types what its label shows on this page, a 1.
    kb->OnKeyPressed("q");
    kb->OnKeyPressed("SHIFT");  // to the second symbol page, shift untouched
    EXPECT_EQ(Label(0), "#");
    EXPECT_EQ(kb->textSHIFT->text(), "12");
    kb->OnKeyPressed("g");  // blank
    kb->OnKeyPressed("m");  // blank
    kb->OnKeyPressed("@");
    kb->OnKeyPressed(" ");
    kb->OnKeyPressed(".");
    // On this page y types an opening brace. The first one is removed by BACKSPACE and the second
    // stays as the last character.
    kb->OnKeyPressed("y");
    kb->OnKeyPressed("BACKSPACE");
    kb->OnKeyPressed("y");
    kb->OnKeyPressed("%");  // not a key: logged, ignored
    RunFrames(1);
    EXPECT_EQ(line->text(), "pwqWE1@ .{");
    // Leaving the symbols returns to the letter layer as it was left, so shift is still on.
    kb->OnKeyPressed("SYMBOLS");
    EXPECT_TRUE(kb->shiftMode);
    EXPECT_EQ(Label(0), "Q");
    // ENTER writes the line back to the target, closes the keyboard and brings the hidden screen
    // back.
    kb->OnKeyPressed("ENTER");
    RunFrames(1);
    EXPECT_EQ(target->text(), "pwqWE1@ .{");
    EXPECT_FALSE(kbGo->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
}

TEST_F(MUI_ScreenKeyboardTest, HardwareReturnConfirmsLineBreaksAreTrimmedAndCancelKeepsTheValue) {
    target->SetText("keep");
    // Lets the line accept hardware typing while the in-game keyboard is open.
    line->SetAllowInputInScreenKeyboard();
    kb->Show(target, "", nullptr);
    RunFrames(1);
    EXPECT_FALSE(kb->shiftMode);
    Type("ab\n");
    Press(KeyCode::Return);
    EXPECT_EQ(target->text(), "keepab");
    // Both kinds of line break are stripped from both ends, in whichever order they occur.
    EXPECT_EQ(MUI_ScreenKeyboard::TrimEndLineCharacters("\r\nab\n\r"), "ab");
    // Reopening starts from the stored "keepab". The typed "zz" exists only in the line, so
    // cancelling drops it.
    kb->Show(target, "", nullptr);
    RunFrames(1);
    Type("zz");
    kb->CancelKeyboard();
    EXPECT_EQ(target->text(), "keepab");
}
