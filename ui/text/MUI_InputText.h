// The kit's one-line text field: shows its value on a 3D text through a scrolling window with a
// blinking cursor, bullets for passwords and a hint while empty. Typed on the device's on-screen
// keyboard, a hardware keyboard with the editing keys, or the in-game keyboard. One field is edited
// at a time. Its timing runs on unscaled time, so it works in the pause menu.
#pragma once
#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace eng { class TextMesh; class Renderer; }
class MUI_ScreenKeyboard;
class MUI_Show_ScreenKeyboard;

class MUI_InputText : public eng::Component {
    ZEL_COMPONENT(MUI_InputText, eng::Component)
public:
    eng::Handle<eng::TextMesh> textMesh;
    eng::Handle<eng::TextMesh> emptyTextTip;
    bool onlySoftwareKeyboard = false;
    bool emailInput = false;
    bool passwordInput = false;
    bool hideTouchScreenKbdInput = false;
    std::string touchScreenKbdPlaceholderText;
    eng::Renderer* tmr = nullptr;
    eng::Handle<MUI_ScreenKeyboard> screenKeyboardOwner;
    bool allowInputInScreenKeyboard = false;
    std::u32string screenKeyboardInput;
    float cursorBlinkOnTime = 0.8f;
    float cursorBlinkOffTime = 0.6f;
    /// Repeat interval of a held arrow key.
    float scrollSpeed = 0.15f;
    std::string textVal;
    std::u32string textBeforeCursor, textAfterCursor;
    bool initialized = false;
    int initializeDelay = 1;
    bool selected = false;
    int updatesSinceClick = 0;
    /// A device keyboard is open for this field.
    bool touchKeyboard = false;
    float textMeshFieldWidth = 10;
    eng::Handle<eng::GameObject> textMeshCursor;
    float cursorSize = 0;
    std::unordered_map<char32_t, float> dictCharWidth;
    /// Unscaled times.
    float cursorSetBlinkTime = 0;
    float lastScrollKeyTime = 0;
    int firstVisibleTextIndex = 0;
    float setClickCursorPos = -1;
    float showTime = 0;

    /// The field being edited, or none.
    static inline eng::Handle<MUI_InputText> currentInputOwner;

    const std::string& text() const { return textVal; }
    const std::string& GetText() const { return textVal; }
    void SetText(const std::string& t) { SetText(t, -1); }
    /// Stores the value and redraws it with the cursor at cursorPos (-1: the end).
    void SetText(const std::string& t, int cursorPos);
    void UpdateText();
    void SetKeyboardInputActive(bool active);
    void Click() { DoClick(false); }
    void ControllerClick() { DoClick(true); }
    void Down() { updatesSinceClick = 0; }
    void CloseKeyboard();
    void SetIsInputOfScreenKeyboard(MUI_ScreenKeyboard* owner);
    void SetAllowInputInScreenKeyboard() { allowInputInScreenKeyboard = true; }
    void AddScreenKeyboardInput(char32_t c);
    static bool TouchScreenKeyboardSupported();
    float GetCharWidth(char32_t c, bool restoreOldText);
    float GetTextWidth(const std::u32string& t, bool restoreOldText);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { CloseKeyboard(); }
    void OnDestroy() override { CloseKeyboard(); }
    void Update() override;

    std::u32string FilterUnsupportedCharacters(const std::u32string& t) const;
    MUI_InputText* FindNextInputText() const;

private:
    void Initialize();
    void TakeTextMesh();
    void DoClick(bool fromController);
    void CreateCursor();
    void DestroyCursor();
    void SetTextMesh(const std::string& t);
    MUI_Show_ScreenKeyboard* GetShowKbdComponent() const;
    std::u32string GetKbdInputString() const;
    std::u32string GetPastedClipboardText() const;
    void Blink();
    void Redraw();
    eng::Routine Edit(int start);

    bool stopRequested_ = false;
    std::string oldValue_;
    eng::RoutineHandle edit_;
};
