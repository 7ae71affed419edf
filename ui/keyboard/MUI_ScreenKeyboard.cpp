/*
 * Turns presses of named key objects into characters for an input line of its own and hands the
 * result to another field on closing. The four layers share one index per physical key, so a key
 * is found by its base character and then read from the layer that symMode and shiftMode select.
 * Show remembers the target field and the screen to hide. CloseKeyboard copies the text back,
 * CancelKeyboard does not, and both end in OnDisable, which restores what was hidden.
 */
#include "ui/keyboard/MUI_ScreenKeyboard.h"

#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "ui/text/MUI_InputText.h"

using namespace eng;

ZEL_REGISTER(MUI_ScreenKeyboard) {
    r.Field("inputLabel", &MUI_ScreenKeyboard::inputLabel);
    r.Field("inputText", &MUI_ScreenKeyboard::inputText);
    r.Field("hideShowWindows", &MUI_ScreenKeyboard::hideShowWindows);
    r.Field("errorMissingButtons", &MUI_ScreenKeyboard::errorMissingButtons);
    r.Message("OnKeyPressed", &MUI_ScreenKeyboard::OnKeyPressed);
    r.Message("OnInputEnter", &MUI_ScreenKeyboard::OnInputEnter);
    r.Message("CloseKeyboard", &MUI_ScreenKeyboard::CloseKeyboard);
    r.Message("CancelKeyboard", &MUI_ScreenKeyboard::CancelKeyboard);
}
ZEL_REGISTER(MUI_Show_ScreenKeyboard) {
    r.Field("keyboard", &MUI_Show_ScreenKeyboard::keyboard);
    r.Field("inputField", &MUI_Show_ScreenKeyboard::inputField);
    r.Field("inputLabel", &MUI_Show_ScreenKeyboard::inputLabel);
    r.Field("hideScreen", &MUI_Show_ScreenKeyboard::hideScreen);
    r.Message("Click", &MUI_Show_ScreenKeyboard::Click);
}

// A blank key of the second symbol page holds a space and types nothing.
const MUI_ScreenKeyboard::Layer MUI_ScreenKeyboard::baseKeys = {
    U'q', U'w', U'e', U'r', U't', U'y', U'u', U'i', U'o', U'p', U'a', U's', U'd', U'f', U'g',
    U'h', U'j', U'k', U'l', U'z', U'x', U'c', U'v', U'b', U'n', U'm', U'@', U' ', U'.'};
// Positions must match baseKeys in every layer: index 10 is the key "a", which types 'A' here, '_'
// on the first symbol page and '$' on the second.
const MUI_ScreenKeyboard::Layer MUI_ScreenKeyboard::shiftKeys = {
    U'Q', U'W', U'E', U'R', U'T', U'Y', U'U', U'I', U'O', U'P', U'A', U'S', U'D', U'F', U'G',
    U'H', U'J', U'K', U'L', U'Z', U'X', U'C', U'V', U'B', U'N', U'M', U'@', U' ', U'.'};
const MUI_ScreenKeyboard::Layer MUI_ScreenKeyboard::sym1Keys = {
    U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'0', U'_', U'&', U'%', U'=', U'+',
    U'-', U'*', U'(', U')', U'!', U'?', U'\'', U'"', U':', U';', U',', U'@', U' ', U'.'};
const MUI_ScreenKeyboard::Layer MUI_ScreenKeyboard::sym2Keys = {
    U'#', U'/', U'\\', U'[', U']', U'{', U'}', U'<', U'>', U'|', U'$', U'~', U'^', U'`', U' ',
    U' ', U' ', U' ', U' ', U' ', U' ', U' ', U' ', U' ', U' ', U' ', U'@', U' ', U'.'};

int MUI_ScreenKeyboard::FindKeyIndex(const std::string& keyName) {
    if (keyName.empty()) return -1;
    // Only the first character counts, and only the base layer is searched, because key objects
    // keep their base name whatever their label shows. "a" gives 10; an empty or unknown name
    // gives -1.
    const char32_t c = Utf8::At(keyName, 0);
    for (int i = 0; i < kKeys; ++i)
        if (baseKeys[i] == c) return i;
    return -1;
}

char32_t MUI_ScreenKeyboard::GetCurrentKey(int i) const {
    // The symbol pages take precedence over shift. shiftMode is left as it was, so returning to
    // the letters brings back the same case. The index must lie in 0..kKeys-1.
    if (symMode == 1) return sym1Keys[i];
    if (symMode == 2) return sym2Keys[i];
    return shiftMode ? shiftKeys[i] : baseKeys[i];
}

GameObject* MUI_ScreenKeyboard::FindObject(GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    Transform* t = parent->transform();
    // Depth-first search: a child is tested before its own descendants, the first match wins, and
    // the parent itself is not tested.
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name) return child;
        if (GameObject* found = FindObject(child, name)) return found;
    }
    return nullptr;
}

void MUI_ScreenKeyboard::InitTextKeys() {
    // A key that is not found leaves an empty slot, which keeps the indices aligned with the
    // layers; FillTextKeys skips it.
    textKeys.assign(kKeys, nullptr);
    for (int i = 0; i < kKeys; ++i) {
        std::string name;
        Utf8::Append(name, baseKeys[i]);
        GameObject* key = FindObject(gameObject(), name);
        if (key) textKeys[i] = key->GetComponentInChildren<TextMesh>(true);
        else if (errorMissingButtons) Log::Error("Can't find key button for key " + name);
    }
    if (GameObject* shift = FindObject(gameObject(), "SHIFT")) {
        Transform* t = shift->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            GameObject* child = t->GetChild(i)->gameObject();
            // The children of SHIFT are told apart by their components: one with a TextMesh is the
            // label, one without is the icon.
            if (auto* tm = child->GetComponent<TextMesh>()) textSHIFT = tm;
            else iconSHIFT = child;
        }
    } else {
        Log::Error("Can't find key button for key SHIFT");
    }
    GameObject* sym = FindObject(gameObject(), "SYMBOLS");
    if (TextMesh* tm = sym ? sym->GetComponentInChildren<TextMesh>(true) : nullptr) textSYMBOLS = tm;
    else Log::Error("Can't find key button for key SYMBOLS");
}

void MUI_ScreenKeyboard::Initialize() {
    // Both Start and OnEnable call this, so the flag makes the search for the keys run only once.
    if (initialized) return;
    initialized = true;
    InitTextKeys();
    FillTextKeys();
    if (MUI_InputText* in = inputText.get()) in->SetIsInputOfScreenKeyboard(this);
    else Log::Error("inputText missing");
}

void MUI_ScreenKeyboard::FillTextKeys() {
    for (int i = 0; i < static_cast<int>(textKeys.size()); ++i) {
        if (TextMesh* tm = textKeys[i].get()) {
            std::string s;
            Utf8::Append(s, GetCurrentKey(i));
            tm->SetText(s);
        }
    }
    // The labels name the page a press leads to, not the current one: SYMBOLS shows "aB" on the
    // symbol pages, and SHIFT shows "#/" on page 1 and "12" on page 2. Among the letters SHIFT
    // shows its icon instead.
    if (TextMesh* tm = textSYMBOLS.get()) tm->SetText(symMode != 0 ? "aB" : "#12");
    if (GameObject* icon = iconSHIFT.get()) icon->SetActive(symMode == 0);
    if (TextMesh* tm = textSHIFT.get()) {
        tm->gameObject()->SetActive(symMode != 0);
        tm->SetText(symMode == 1 ? "#/" : "12");
    }
}

void MUI_ScreenKeyboard::OnEnable() {
    Initialize();
    for (auto& h : hideShowWindows)
        if (GameObject* go = h.get()) go->SetActive(false);
    // Each opening starts with small letters, whatever page was left last time. The labels are
    // then redrawn to match.
    shiftMode = false;
    symMode = 0;
    FillTextKeys();
}

void MUI_ScreenKeyboard::OnDisable() {
    // Every way of closing passes through here, so the input line is closed and the hidden windows
    // return even after a cancel.
    if (MUI_InputText* in = inputText.get()) in->CloseKeyboard();
    if (GameObject* s = hideScreen.get()) s->SetActive(true);
    for (auto& h : hideShowWindows)
        if (GameObject* go = h.get()) go->SetActive(true);
}

void MUI_ScreenKeyboard::OnKeyPressed(std::string name) {
    MUI_InputText* in = inputText.get();
    if (name == "SHIFT") {
        if (symMode == 1) symMode = 2;
        else if (symMode == 2) symMode = 1;
        else shiftMode = !shiftMode;
        FillTextKeys();
    } else if (name == "SYMBOLS") {
        symMode = symMode == 0 ? 1 : 0;
        FillTextKeys();
    } else if (name == "BACKSPACE") {
        if (in) in->AddScreenKeyboardInput(U'\b');
    } else if (name == "ENTER") {
        CloseKeyboard();
    } else {
        const int i = FindKeyIndex(name);
        if (i < 0) {
            Log::Error("Unknown key");
            return;
        }
        const char32_t c = GetCurrentKey(i);
        // A space from a key whose base character is not a space is a blank key: index 14, the key
        // "g", is blank on the second symbol page. The real space bar at index 27 has a space in
        // the base layer too and passes.
        if (c == U' ' && baseKeys[i] != U' ') return;
        if (in) in->AddScreenKeyboardInput(c);
    }
}

void MUI_ScreenKeyboard::Show(MUI_InputText* fill, const std::string& label, GameObject* screen) {
    gameObject()->SetActive(true);
    fillInput = fill;
    hideScreen = screen;
    if (MUI_InputText* in = inputText.get()) {
        // Without a target field the line opens empty and unmasked, and CloseKeyboard has nowhere
        // to copy the text.
        in->passwordInput = fill && fill->passwordInput;
        in->SetText(fill ? fill->textVal : std::string(), -1);
    }
    if (TextMesh* l = inputLabel.get()) l->SetText(label);
    if (MUI_InputText* in = inputText.get(); in && !in->selected) in->SetKeyboardInputActive(true);
    if (screen) screen->SetActive(false);
}

std::string MUI_ScreenKeyboard::TrimEndLineCharacters(const std::string& text) {
    // Line ends are cut at both ends only; spaces and inner breaks stay. "\nab c\r\n" becomes "ab
    // c", and a text of nothing but line ends becomes empty.
    const size_t first = text.find_first_not_of("\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of("\r\n");
    return text.substr(first, last - first + 1);
}

void MUI_ScreenKeyboard::CloseKeyboard() {
    if (GameObject* s = hideScreen.get()) s->SetActive(true);
    MUI_InputText* in = inputText.get();
    // The text is copied before the object is deactivated, because OnDisable closes the input
    // line. If the target field is gone, nothing is copied.
    if (MUI_InputText* fill = fillInput.get(); fill && in) fill->SetText(TrimEndLineCharacters(in->textVal), -1);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void MUI_ScreenKeyboard::CancelKeyboard() { gameObject()->SetActive(false); }

void MUI_Show_ScreenKeyboard::Click() {
    MUI_ScreenKeyboard* kb = keyboard.get();
    if (!kb) return;
    // The field's own keyboard input ends before this keyboard takes over the editing.
    if (MUI_InputText* f = inputField.get()) f->CloseKeyboard();
    kb->Show(inputField.get(), inputLabel.empty() ? std::string() : Trl::Get(inputLabel), hideScreen.get());
}
