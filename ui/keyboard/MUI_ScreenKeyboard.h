// The kit's own on-screen keyboard: four layers of 29 keys (letters, shifted letters, two symbol
// pages), SHIFT, SYMBOLS, BACKSPACE and ENTER, a label and its own input line. ENTER copies the
// typed text back into the field it was opened for.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng { class TextMesh; }
class MUI_InputText;

class MUI_ScreenKeyboard : public eng::Component {
    ZEL_COMPONENT(MUI_ScreenKeyboard, eng::Component)
public:
    static constexpr int kKeys = 29;
    using Layer = std::array<char32_t, kKeys>;
    static const Layer baseKeys, shiftKeys, sym1Keys, sym2Keys;

    eng::Handle<eng::TextMesh> inputLabel;
    eng::Handle<MUI_InputText> inputText;
    std::vector<eng::Handle<eng::GameObject>> hideShowWindows;
    bool errorMissingButtons = true;
    eng::Handle<MUI_InputText> fillInput;
    eng::Handle<eng::GameObject> hideScreen;
    bool shiftMode = false;
    /// 0 letters, 1 first symbol page, 2 second symbol page.
    int symMode = 0;
    std::vector<eng::Handle<eng::TextMesh>> textKeys;
    eng::Handle<eng::TextMesh> textSHIFT;
    eng::Handle<eng::GameObject> iconSHIFT;
    eng::Handle<eng::TextMesh> textSYMBOLS;
    bool initialized = false;

    void Start() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

    void Show(MUI_InputText* fill, const std::string& label, eng::GameObject* screen);
    void OnKeyPressed(std::string keyName);
    void OnInputEnter() { OnKeyPressed("ENTER"); }
    void CloseKeyboard();
    void CancelKeyboard();

    static int FindKeyIndex(const std::string& keyName);
    char32_t GetCurrentKey(int i) const;
    static eng::GameObject* FindObject(eng::GameObject* parent, const std::string& name);
    void FillTextKeys();
    void InitTextKeys();
    void Initialize();
    static std::string TrimEndLineCharacters(const std::string& text);
};

/// Opens the in-game keyboard for a text field.
class MUI_Show_ScreenKeyboard : public eng::Component {
    ZEL_COMPONENT(MUI_Show_ScreenKeyboard, eng::Component)
public:
    eng::Handle<MUI_ScreenKeyboard> keyboard;
    eng::Handle<MUI_InputText> inputField;
    std::string inputLabel;
    eng::Handle<eng::GameObject> hideScreen;
    void Click();
};
