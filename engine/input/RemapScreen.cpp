/*
 * Keeps the remapping state between frames: BeginListening arms a request, Update polls input
 * until an element answers it, and Close saves the bindings and calls the listeners. The optional
 * request is the only sign of listening, so opening, closing, cancelling or finishing simply
 * resets it. RemapLanguage supplies the shown texts from small ordered tables searched by field
 * name.
 */
#include "engine/input/RemapScreen.h"

#include "engine/base/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(RemapScreen) {
    r.Field("showKeyboard", &RemapScreen::showKeyboard);
    r.Field("showMouse", &RemapScreen::showMouse);
    r.Field("showJoystick", &RemapScreen::showJoystick);
    r.Field("playerId", &RemapScreen::playerId);
}

// The modifier field names must match the strings GetModifierKeyText looks up, or a modifier shows
// as empty text.
RemapLanguage::RemapLanguage()
    : texts{{"title", "Controls"},
            {"keyboard", "Keyboard"},
            {"mouse", "Mouse"},
            {"joystick", "Gamepad"},
            {"assign", "Assign"},
            {"pressAnyKey", "Press a key or button"},
            {"cancel", "Cancel"},
            {"done", "Done"},
            {"restoreDefaults", "Restore defaults"},
            {"none", "None"}},
      modifierKeys{{"control", "Control"}, {"alt", "Alt"}, {"shift", "Shift"}, {"command", "Command"}} {}

std::string RemapLanguage::Text(const std::string& field) const {
    for (auto& [k, v] : texts)
        if (k == field) return v;
    return "";
}

// Changes existing fields only; an unknown name returns false and adds nothing.
bool RemapLanguage::SetText(const std::string& field, const std::string& value) {
    for (auto& [k, v] : texts)
        if (k == field) {
            v = value;
            return true;
        }
    return false;
}

std::string RemapLanguage::GetModifierKeyText(ModifierKey k) const {
    const char* field = k == ModifierKey::Control ? "control" : k == ModifierKey::Alt ? "alt"
                      : k == ModifierKey::Shift   ? "shift"
                      : k == ModifierKey::Command ? "command" : "";
    for (auto& [f, v] : modifierKeys)
        if (f == field) return v;
    return "";
}

// Asks GetModifierKeyText for each modifier, so overriding that one method changes these names
// too. Control and Shift on A give "Control + Shift + A".
std::string RemapLanguage::GetElementIdentifierName(const ActionElementMap& m) const {
    std::string out;
    for (ModifierKey k : m.modifierKeys) out += GetModifierKeyText(k) + " + ";
    return out + m.elementIdentifierName;
}

void RemapScreen::Open() {
    open_ = true;
    listening_.reset();
}

// A second Close returns at once, so bindings are saved and listeners called once per opening. The
// state is cleared first, so a listener sees a closed screen and may open it again.
void RemapScreen::Close() {
    if (!open_) return;
    open_ = false;
    listening_.reset();
    ActionMap::SaveBindings();
    auto listeners = closed_;  // a listener may unsubscribe itself
    for (auto& [id, fn] : listeners) fn();
}

int RemapScreen::AddScreenClosedListener(std::function<void()> fn) {
    int id = nextId_++;
    closed_[id] = std::move(fn);
    return id;
}

void RemapScreen::RemoveScreenClosedListener(int id) { closed_.erase(id); }

// Ignored while the screen is closed or for an unknown action; otherwise it replaces any request
// still waiting.
void RemapScreen::BeginListening(const std::string& action, ControllerType type, Pole pole) {
    if (!open_ || !ActionMap::FindAction(action)) return;
    listening_ = Listen{action, type, pole, 0};
}

void RemapScreen::Update() {
    if (!open_ || !listening_) return;
    // The press that started listening is not taken as the new binding.
    if (listening_->frames++ == 0) return;
    // Tested before the controller type, so Escape cancels mouse and gamepad listening too and is
    // never bound here.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        listening_.reset();
        return;
    }
    auto* act = ActionMap::FindAction(listening_->action);
    if (!act) {
        listening_.reset();
        return;
    }
    std::string element;
    GamepadKind kind = GamepadKind::Other;
    if (listening_->type == ControllerType::Keyboard) {
        // Starts at 1 to skip None and stops before Mouse0, which follows the keys in the enum. If
        // A and B go down in one frame, the later one, B, wins.
        for (int k = 1; k < static_cast<int>(KeyCode::Mouse0); ++k)
            if (Input::GetKeyDown(static_cast<KeyCode>(k))) element = std::string(KeyCodeName(static_cast<KeyCode>(k)));
    } else if (listening_->type == ControllerType::Mouse) {
        const char* names[] = {"LeftButton", "RightButton", "MiddleButton", "Button3", "Button4"};
        for (int b = 0; b < 5 && element.empty(); ++b)
            if (Input::GetMouseButtonDown(b)) element = names[b];
    } else if (listening_->type == ControllerType::Joystick) {
        for (Gamepad* pad : Gamepads::All()) {
            for (int b = 0; b < static_cast<int>(GamepadButton::Count) && element.empty(); ++b)
                if (pad->GetButtonDown(static_cast<GamepadButton>(b))) element = std::string(GamepadButtonName(static_cast<GamepadButton>(b)));
            // Axes count only when no button answered. The sign is dropped: -0.8 and 0.8 both name
            // the axis, while the pole comes from the request.
            for (int a = 0; a < static_cast<int>(GamepadAxis::Count) && element.empty(); ++a)
                if (std::abs(pad->GetAxis(static_cast<GamepadAxis>(a))) > 0.7f) element = std::string(GamepadAxisName(static_cast<GamepadAxis>(a)));
            if (!element.empty()) {
                kind = pad->kind();
                break;
            }
        }
    }
    if (element.empty()) return;
    // Listening ends whether or not the rebind succeeds; only success is logged.
    if (ActionMap::Rebind(playerId, listening_->type, act->categoryId, listening_->action, listening_->pole, element, kind))
        Log::Info("RemapScreen: " + listening_->action + " bound to " + element);
    listening_.reset();
}

}  // namespace eng
