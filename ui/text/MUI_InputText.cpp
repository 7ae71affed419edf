/*
 * Edits a string split at the cursor into textBeforeCursor and textAfterCursor, and draws the part
 * that fits the field's width. A click starts the Edit coroutine, which each frame gathers input
 * from the device, hardware or in-game keyboard, changes the two halves and calls Redraw when they
 * differ. Redraw joins them and goes through SetText, which stores the value, scrolls the visible
 * window and places the cursor. CloseKeyboard ends an edit by clearing selected, which Edit checks
 * at the top of its loop. The field's width is known only after Initialize has run from Update, so
 * SetText just stores the value until then.
 */
#include "ui/text/MUI_InputText.h"

#include <algorithm>

#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/PlatformServices.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "ui/input/MUI_Input.h"
#include "ui/keyboard/MUI_ScreenKeyboard.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/text/ClipboardHelper.h"
#include "ui/text/MUI_setup_TextArea.h"
#include "ui/text/TextSize.h"

using namespace eng;

ZEL_REGISTER(MUI_InputText) {
    r.Field("textMesh", &MUI_InputText::textMesh);
    r.Field("emptyTextTip", &MUI_InputText::emptyTextTip);
    r.Field("onlySoftwareKeyboard", &MUI_InputText::onlySoftwareKeyboard);
    r.Field("emailInput", &MUI_InputText::emailInput);
    r.Field("passwordInput", &MUI_InputText::passwordInput);
    r.Field("hideTouchScreenKbdInput", &MUI_InputText::hideTouchScreenKbdInput);
    r.Field("touchScreenKbdPlaceholderText", &MUI_InputText::touchScreenKbdPlaceholderText);
    r.Field("cursorBlinkOnTime", &MUI_InputText::cursorBlinkOnTime);
    r.Field("cursorBlinkOffTime", &MUI_InputText::cursorBlinkOffTime);
    r.Field("scrollSpeed", &MUI_InputText::scrollSpeed);
    r.Field("textVal", &MUI_InputText::textVal);
    r.Message("Click", &MUI_InputText::Click);
    r.Message("ControllerClick", &MUI_InputText::ControllerClick);
    r.Message("Down", &MUI_InputText::Down);
}

namespace {
constexpr char32_t kBullet = U'\u2022';
ScreenKeyboardService& DeviceKeyboard() { return PlatformServices::ScreenKeyboard(); }
float Now() { return Time::unscaledTime(); }
}  // namespace

bool MUI_InputText::TouchScreenKeyboardSupported() {
    if (Platform::winStore()) return false;
    return DeviceKeyboard().IsSupported();
}

void MUI_InputText::Awake() { TakeTextMesh(); }

// Runs from both Awake and Start; once tmr is set, further calls do nothing. The text area is only
// disabled, not removed, because Initialize still reads its width.
void MUI_InputText::TakeTextMesh() {
    TextMesh* tm = textMesh.get();
    if (!tm || tmr) return;
    tmr = tm->gameObject()->GetComponent<Renderer>();
    if (auto* area = tm->gameObject()->GetComponent<MUI_setup_TextArea>()) area->SetEnabled(false);
    else Log::Error("MUI_setup_TextArea required for text size");
}

void MUI_InputText::Start() {
    TakeTextMesh();  // a field built at run time gets its text after creation
    if (TextMesh* tm = textMesh.get())
        if (tm->alignment() != TextAlignment::Left)
            Log::Error("textMesh - Alignment - supportowany tylko Left, inne nie mają sensu");
}

void MUI_InputText::OnEnable() { showTime = Now(); }

void MUI_InputText::Initialize() {
    initialized = true;
    TextMesh* tm = textMesh.get();
    auto* area = tm ? tm->gameObject()->GetComponent<MUI_setup_TextArea>() : nullptr;
    if (area) textMeshFieldWidth = area->W * MUI_ClippedScroll::Scale(tm->gameObject(), false).x;
    else Log::Error("MUI_setup_TextArea required for text size");
    SetText(textVal, -1);
}

void MUI_InputText::Update() {
    if (!initialized) {
        if (--initializeDelay <= 0) Initialize();
    }
    // Closes the field on a press elsewhere. Down and DoClick zero the counter, which keeps a
    // press on this field from closing it. A field owned by the in-game keyboard stays open, since
    // its keys are pressed outside the field.
    if (selected && MUI_Input::lastUpdateClickDown && updatesSinceClick > 3 && !screenKeyboardOwner.get())
        CloseKeyboard();
    Blink();
    ++updatesSinceClick;
}

// Measuring may change the mesh's text. Callers that pass false for restoreOldText must write the
// mesh themselves afterwards, as SetText does at its end.
float MUI_InputText::GetCharWidth(char32_t c, bool restoreOldText) {
    TextMesh* tm = textMesh.get();
    if (!tm) return 0;
    const std::string old = restoreOldText ? tm->text() : std::string();
    const float w = TextSize::MeasureChar(tm, dictCharWidth, c);
    if (restoreOldText && tm->text() != old) tm->SetText(old);
    return w;
}

// Adds up single character widths and restores the old text once after the loop, not once per
// character.
float MUI_InputText::GetTextWidth(const std::u32string& t, bool restoreOldText) {
    TextMesh* tm = textMesh.get();
    if (!tm) return 0;
    const std::string old = restoreOldText ? tm->text() : std::string();
    float w = 0;
    for (char32_t c : t) w += GetCharWidth(c, false);
    if (restoreOldText && tm->text() != old) tm->SetText(old);
    return w;
}

void MUI_InputText::SetTextMesh(const std::string& t) {
    if (TextMesh* tm = textMesh.get()) tm->SetText(t);
}

// Works in code points, not bytes, so the cursor cannot land inside a character. An out-of-range
// cursorPos, -1 included, means the end.
void MUI_InputText::SetText(const std::string& t, int cursorPos) {
    textVal = t;
    if (!initialized) return;
    const std::u32string value = Utf8::Decode(t);
    // One bullet per code point keeps cursor indexes the same in the value and in what is shown.
    const std::u32string shown = passwordInput ? std::u32string(value.size(), kBullet) : value;
    const int len = static_cast<int>(value.size());
    if (cursorPos < 0 || cursorPos > len) cursorPos = len;
    textBeforeCursor = value.substr(0, cursorPos);
    textAfterCursor = value.substr(cursorPos);
    const int shownLen = static_cast<int>(shown.size());
    // A shorter value can leave the window's start past the end, where substr would throw.
    firstVisibleTextIndex = std::clamp(firstVisibleTextIndex, 0, shownLen);
    // With characters 1 wide, a field 10 wide and both window start and cursor at 8, the start
    // goes back to 3, so five characters to the left of the cursor come into view.
    if (firstVisibleTextIndex >= cursorPos) {
        if (cursorPos <= 0) {
            firstVisibleTextIndex = cursorPos;
        } else {
            // Jump back about half a field when the cursor reaches the left edge.
            float added = 0;
            while (firstVisibleTextIndex > 0 && added < textMeshFieldWidth / 2) {
                --firstVisibleTextIndex;
                added += GetCharWidth(shown[firstVisibleTextIndex], false);
            }
        }
    }
    std::u32string visible = shown.substr(firstVisibleTextIndex);
    // The window scrolls right only while a cursor exists, that is, during an edit. With
    // characters 1 wide, a field 10 wide and the cursor at 13, x starts at 13; three characters
    // are dropped from the front, the window starts at 3 and the cursor stands at 10.
    if (GameObject* cursor = textMeshCursor.get()) {
        const int k = std::clamp(cursorPos - firstVisibleTextIndex, 0, static_cast<int>(visible.size()));
        float x = GetTextWidth(visible.substr(0, k), false);
        while (x > textMeshFieldWidth && !visible.empty()) {
            x -= GetCharWidth(visible.front(), false);
            visible.erase(0, 1);
            ++firstVisibleTextIndex;
        }
        Transform* tt = textMesh->transform();
        // x is measured from the text's origin, which holds only for left-aligned text; Start logs
        // an error for other alignments. Half the bar's width is taken off to centre it between
        // two characters.
        cursor->transform()->SetPosition(tt->position() + tt->right() * (x - cursorSize / 2));
    }
    while (!visible.empty() && GetTextWidth(visible, false) > textMeshFieldWidth) visible.pop_back();
    // Must follow the measuring above, which may have left other text in the mesh.
    SetTextMesh(Utf8::Encode(visible));
    if (TextMesh* tip = emptyTextTip.get()) tip->gameObject()->SetActive(visible.empty());
}

void MUI_InputText::Redraw() {
    SetText(Utf8::Encode(textBeforeCursor + textAfterCursor), static_cast<int>(textBeforeCursor.size()));
}

void MUI_InputText::UpdateText() { Redraw(); }

void MUI_InputText::SetKeyboardInputActive(bool active) {
    if (!active) CloseKeyboard();
    else if (!selected) DoClick(false);
}

// Looks among this object's direct children first, then among its siblings, and returns null when
// neither has one.
MUI_Show_ScreenKeyboard* MUI_InputText::GetShowKbdComponent() const {
    auto onChildren = [](Transform* t) -> MUI_Show_ScreenKeyboard* {
        if (!t) return nullptr;
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* s = t->GetChild(i)->gameObject()->GetComponent<MUI_Show_ScreenKeyboard>()) return s;
        return nullptr;
    };
    if (auto* s = onChildren(transform())) return s;
    return onChildren(transform()->parent());
}

void MUI_InputText::DoClick(bool fromController) {
    updatesSinceClick = 0;
    // A controller click on a field already being edited starts over; a pointer click there only
    // moves the cursor.
    if (!selected || fromController) {
        if (onlySoftwareKeyboard && (TouchScreenKeyboardSupported() || fromController)) {
            if (MUI_Show_ScreenKeyboard* show = GetShowKbdComponent()) {
                show->Click();
                return;
            }
        }
        if (selected) CloseKeyboard();
        // The start position counts code points: "café" gives 4, although it takes 5 bytes.
        edit_ = StartRoutine(Edit(static_cast<int>(Utf8::Length(textVal))));
        return;
    }
    if (TextMesh* tm = textMesh.get()) {
        Transform* tt = tm->transform();
        // Projecting on the text's right axis gives the distance along the line even when the text
        // is rotated. Edit turns it into a cursor index on a later pass.
        setClickCursorPos = Vector3::Dot(MUI_Input::hitPointMUI - tt->position(), tt->right());
    }
}

// The cursor is a clone of the text object showing a bar, so it has the same font and size. It
// hangs beside the text, not under it, and is measured before being hidden; Blink shows it.
void MUI_InputText::CreateCursor() {
    DestroyCursor();
    TextMesh* tm = textMesh.get();
    if (!tm) return;
    Transform* tt = tm->transform();
    GameObject* c = GameObject::Instantiate(tm->gameObject(), tt->position(), tt->rotation(), tt->parent());
    c->SetName("Cursor");
    c->transform()->SetLocalScale(tt->localScale());
    auto* ct = c->GetComponent<TextMesh>();
    ct->SetText("|");
    cursorSize = ct->bounds().size().x;
    c->SetActive(false);
    textMeshCursor = c;
}

void MUI_InputText::DestroyCursor() {
    if (GameObject* c = textMeshCursor.get()) Object::Destroy(c);
    textMeshCursor = nullptr;
}

void MUI_InputText::Blink() {
    GameObject* c = textMeshCursor.get();
    if (!c) return;
    // For two repeat intervals after an arrow key, 0.3 s by default, the cursor stays lit so that
    // it can be followed while it moves.
    const bool recent = Now() - lastScrollKeyTime < 2 * scrollSpeed;
    if (recent || Now() > cursorSetBlinkTime) {
        const bool show = !c->activeSelf() || recent;
        c->SetActive(show);
        cursorSetBlinkTime = Now() + (show ? cursorBlinkOnTime : cursorBlinkOffTime);
    }
}

// Does nothing unless an edit is running, so OnDisable, OnDestroy and Edit can all call it. The
// typed value stays, because each Redraw has already stored it.
void MUI_InputText::CloseKeyboard() {
    if (!selected) return;
    if (touchKeyboard) {
        DeviceKeyboard().Close();
        touchKeyboard = false;
    }
    selected = false;
    // The cursor goes before the redraw: without it SetText does not scroll right, and a long
    // value shows its beginning again.
    DestroyCursor();
    firstVisibleTextIndex = 0;
    SetText(textVal, -1);
    // Another field may own the input by now, and its claim must not be cleared.
    if (currentInputOwner.get() == this) currentInputOwner = nullptr;
}

void MUI_InputText::SetIsInputOfScreenKeyboard(MUI_ScreenKeyboard* owner) { screenKeyboardOwner = owner; }

// Characters wait in a queue until Edit's loop takes them on its next pass.
void MUI_InputText::AddScreenKeyboardInput(char32_t c) {
    if (!screenKeyboardOwner.get()) Log::Error("AddScreenKeyboardInput - only for InputOfScreenKeyboard");
    screenKeyboardInput += c;
}

// Keeps the characters the text's font has; without a text mesh the result is empty.
std::u32string MUI_InputText::FilterUnsupportedCharacters(const std::u32string& t) const {
    std::u32string out;
    TextMesh* tm = textMesh.get();
    for (size_t i = 0; i < t.size(); ++i) {
        // A lone high surrogate (text handed over as UTF-16 units) goes with the unit after it.
        if (t[i] >= 0xD800 && t[i] <= 0xDBFF && i + 1 < t.size()) {
            ++i;
            continue;
        }
        if (tm && tm->HasCharacter(t[i])) out += t[i];
    }
    return out;
}

// Searches under the grandparent, in hierarchy order, and wraps round. With fields A, B (disabled)
// and C, A leads to C and C leads to A; a lone field gives null.
MUI_InputText* MUI_InputText::FindNextInputText() const {
    Transform* parent = transform()->parent();
    Transform* grand = parent ? parent->parent() : nullptr;
    if (!grand) return nullptr;
    std::vector<MUI_InputText*> fields = grand->gameObject()->GetComponentsInChildren<MUI_InputText>(false);
    auto self = std::find(fields.begin(), fields.end(), this);
    if (self == fields.end()) return nullptr;
    for (auto it = self + 1; it != fields.end(); ++it)
        if ((*it)->enabled()) return *it;
    for (auto it = fields.begin(); it != self; ++it)
        if ((*it)->enabled()) return *it;
    return nullptr;
}

std::u32string MUI_InputText::GetKbdInputString() const { return Utf8::Decode(Input::inputString()); }

std::u32string MUI_InputText::GetPastedClipboardText() const { return Utf8::Decode(ClipboardHelper::clipBoard()); }

Routine MUI_InputText::Edit(int start) {
    // The other field is closed before this one claims currentInputOwner, so there are never two
    // owners.
    if (MUI_InputText* other = currentInputOwner.get(); other && other != this) other->CloseKeyboard();
    oldValue_ = textVal;
    selected = true;
    stopRequested_ = false;
    currentInputOwner = this;
    // Needed before SetText, which scrolls to the end only when there is a cursor.
    CreateCursor();
    const std::u32string value = Utf8::Decode(textVal);
    start = std::clamp(start, 0, static_cast<int>(value.size()));
    firstVisibleTextIndex = 0;
    SetText(textVal, -1);
    // SetText has just put the split at the end, so the requested start is applied after it.
    textBeforeCursor = value.substr(0, start);
    textAfterCursor = value.substr(start);

    if ((!screenKeyboardOwner.get() || allowInputInScreenKeyboard) && TouchScreenKeyboardSupported()) {
        std::string placeholder;
        if (!touchScreenKbdPlaceholderText.empty()) placeholder = Trl::Get(touchScreenKbdPlaceholderText);
        DeviceKeyboard().Open(Utf8::Encode(textBeforeCursor), emailInput ? 1 : 0, passwordInput, placeholder);
        touchKeyboard = true;
    }

    if (touchKeyboard && !hideTouchScreenKbdInput) {
        // The device keyboard shows its own line: take its text once it is finished.
        while (selected && DeviceKeyboard().active()) co_await NextFrame();
        // Any other ending leaves textVal as it was, since nothing was written during the wait.
        if (selected && DeviceKeyboard().status() == ScreenKeyboardStatus::Done) {
            SetText(Utf8::Encode(FilterUnsupportedCharacters(Utf8::Decode(DeviceKeyboard().text()))), -1);
            if (MUI_ScreenKeyboard* owner = screenKeyboardOwner.get()) owner->OnInputEnter();
        }
        CloseKeyboard();
        co_return;
    }

    for (;;) {
        if (!selected || stopRequested_ || (touchKeyboard && !DeviceKeyboard().active())) {
            // With the keyboard's own line hidden, typing has been changing textVal all along, so
            // a cancel must put the old value back, and do so before CloseKeyboard redraws from
            // textVal.
            if (selected && touchKeyboard && DeviceKeyboard().status() == ScreenKeyboardStatus::Canceled) {
                const std::string old = oldValue_;
                textVal = old;
                SetText(old, -1);
            }
            CloseKeyboard();
            co_return;
        }
        // Compared at the end of the pass, so an idle frame costs no redraw.
        const std::u32string before = textBeforeCursor, after = textAfterCursor;
        if (touchKeyboard) {
            const std::u32string typed = Utf8::Decode(DeviceKeyboard().text());
            // If the font lacks a typed character, the two differ on every frame, but filtering
            // gives the same result again and no redraw follows.
            if (typed != textBeforeCursor) textBeforeCursor = FilterUnsupportedCharacters(typed);
        } else {
            std::u32string input;
            if (screenKeyboardOwner.get()) {
                input += screenKeyboardInput;
                screenKeyboardInput.clear();
            }
            if (!screenKeyboardOwner.get() || allowInputInScreenKeyboard) input += GetKbdInputString();
            if (Input::GetKeyDown(KeyCode::Insert)) input += GetPastedClipboardText();
            for (char32_t c : input) {
                // A backquote typed within 0.2 s of the field being enabled is dropped: enabled at
                // 10.0, one at 10.1 is ignored and one at 10.3 is typed.
                if (c == U'`' && Now() - showTime < 0.2f) continue;
                if (c == U'\b') {
                    if (!textBeforeCursor.empty()) textBeforeCursor.pop_back();
                } else if ((c == U'\n' || c == U'\r') && !screenKeyboardOwner.get()) {
                    // The rest of this input is discarded. The pass still finishes, so text typed
                    // before the Enter is stored, and the next pass closes the field.
                    stopRequested_ = true;
                    break;
                } else {
                    textBeforeCursor += c;
                }
            }
        }
        auto arrow = [&](KeyCode k) {
            // Moves at once on the press, then repeats while held: pressed at 1.00, the next step
            // comes after 1.15 with the default scrollSpeed.
            return Input::GetKeyDown(k) || (Input::GetKey(k) && Now() - lastScrollKeyTime > scrollSpeed);
        };
        if (arrow(KeyCode::LeftArrow)) {
            if (!textBeforeCursor.empty()) {
                // Moving the cursor carries one code point across the split; the joined value
                // stays the same.
                textAfterCursor.insert(textAfterCursor.begin(), textBeforeCursor.back());
                textBeforeCursor.pop_back();
            }
            lastScrollKeyTime = Now();
        } else if (arrow(KeyCode::RightArrow)) {
            if (!textAfterCursor.empty()) {
                textBeforeCursor += textAfterCursor.front();
                textAfterCursor.erase(0, 1);
            }
            lastScrollKeyTime = Now();
        } else if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::Home)) {
            textAfterCursor = textBeforeCursor + textAfterCursor;
            textBeforeCursor.clear();
        } else if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::End)) {
            textBeforeCursor += textAfterCursor;
            textAfterCursor.clear();
        } else if (Input::GetKeyDown(KeyCode::Delete)) {
            if (!textAfterCursor.empty()) textAfterCursor.erase(0, 1);
        } else if (Input::GetKeyDown(KeyCode::Return)) {
            if (MUI_ScreenKeyboard* owner = screenKeyboardOwner.get()) owner->OnInputEnter();
        } else if (Input::GetKeyDown(KeyCode::Tab)) {
            if (MUI_InputText* next = FindNextInputText()) {
                // The field may be destroyed during the wait, and a raw pointer would then dangle.
                Handle<MUI_InputText> nextH(next);
                // Unscaled: Tab works in the pause menu too.
                co_await WaitForSecondsRealtime(0.1f);
                stopRequested_ = true;
                if (MUI_InputText* n = nextH.get(); n && !n->selected) n->SetKeyboardInputActive(true);
            }
        }
        // Finds the character gap nearest the click. With widths of 1, a click at 2.4 stops at n 2
        // because it lies left of that character's middle, 2.5, while 2.6 gives n 3. With the
        // window starting at 3, n 2 means index 5 in the whole value.
        if (setClickCursorPos >= 0) {
            const std::u32string all = textBeforeCursor + textAfterCursor;
            const std::u32string shown = passwordInput ? std::u32string(all.size(), kBullet) : all;
            const std::u32string visible = shown.substr(std::min<size_t>(firstVisibleTextIndex, shown.size()));
            size_t n = 0;
            float s = 0;
            for (; n < visible.size(); ++n) {
                const float w = GetCharWidth(visible[n], false);
                if (s >= setClickCursorPos || setClickCursorPos <= s + w / 2) break;
                s += w;
            }
            const size_t idx = std::min(all.size(), n + firstVisibleTextIndex);
            textBeforeCursor = all.substr(0, idx);
            textAfterCursor = all.substr(idx);
            // Back to -1, meaning no click is pending.
            setClickCursorPos = -1;
            // Needed even when the split did not move, because measuring may have changed the
            // mesh's text.
            Redraw();
        }
        if (before != textBeforeCursor || after != textAfterCursor) Redraw();
        co_await NextFrame();
    }
}
