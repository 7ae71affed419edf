// Text fields fed as a player feeds them: typed text, pasted text, editing keys and the on-screen
// keyboard's characters, frame by frame. The first byte: bit 0 a password field, bit 1 an e-mail field,
// bit 2 a narrow field (the shown text scrolls). The rest is split at NUL bytes; a piece starting with
// 1 is pasted, with 2 is keys (each byte one of the editing keys), with 3 goes through the on-screen
// keyboard, any other is typed.
#include "FuzzSupport.h"
#include "core/config/MUI_data.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "ui/text/ClipboardHelper.h"
#include "ui/text/MUI_InputText.h"
#include "ui/text/MUI_setup_TextArea.h"

namespace {

const eng::KeyCode kKeys[] = {eng::KeyCode::LeftArrow, eng::KeyCode::RightArrow, eng::KeyCode::UpArrow,
                              eng::KeyCode::DownArrow, eng::KeyCode::Home,       eng::KeyCode::End,
                              eng::KeyCode::Delete,    eng::KeyCode::Backspace,  eng::KeyCode::Insert,
                              eng::KeyCode::Tab,       eng::KeyCode::Return};

void Press(eng::KeyCode k) {
    eng::ScriptedInput::KeyDown(k);
    zelfuzz::Frames::Run(1);
    eng::ScriptedInput::KeyUp(k);
    zelfuzz::Frames::Run(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 1 || size > 4096) return 0;
    zelfuzz::Frames frames;
    MUI_data::Init();
    eng::InputSystem::Init();
    eng::InputSystem::Reset();
    auto* window = eng::GameObject::Create("window");
    auto* go = eng::GameObject::Create("field", window->transform());
    auto* textGo = eng::GameObject::Create("fieldText", go->transform());
    auto* tm = textGo->AddComponent<eng::TextMesh>();
    tm->SetCharacterSize(0.1f);
    textGo->AddComponent<MUI_setup_TextArea>()->W = (data[0] & 4) ? 2 : 100;
    auto* f = go->AddComponent<MUI_InputText>();
    f->textMesh = tm;
    f->passwordInput = data[0] & 1;
    f->emailInput = data[0] & 2;
    zelfuzz::Frames::Run(1);
    f->SetKeyboardInputActive(true);
    zelfuzz::Frames::Run(1);

    std::string pasted;
    ClipboardHelper::SetForTests([&pasted] { return pasted; });
    const std::string_view rest = zelfuzz::Text(data + 1, size - 1);
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t end = std::min(rest.find('\0', start), rest.size());
        const std::string_view piece = rest.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const std::string body(piece.substr(1));
        switch (piece[0]) {
            case 1:
                pasted = body;
                Press(eng::KeyCode::Insert);
                break;
            case 2:
                for (unsigned char k : body) Press(kKeys[k % (sizeof(kKeys) / sizeof(kKeys[0]))]);
                break;
            case 3:
                for (char32_t c : eng::Utf8::Decode(body)) f->AddScreenKeyboardInput(c);
                zelfuzz::Frames::Run(1);
                break;
            default:
                eng::ScriptedInput::Text(std::string(piece));
                zelfuzz::Frames::Run(1);
        }
        if (!f->selected) f->SetKeyboardInputActive(true);
    }
    zelfuzz::Frames::Run(2);
    // Whatever came in, the field holds whole text.
    if (!eng::Utf8::IsValid(f->text())) __builtin_trap();
    ClipboardHelper::SetForTests({});
    eng::InputSystem::Shutdown();
    return 0;
}
