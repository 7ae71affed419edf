// The control-remapping screen: opens, listens for the next key or button for an action, stores
// the changed binding and tells its listeners when it closes. It draws nothing itself; the menus
// show its state.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/ActionMap.h"
#include "engine/scene/Component.h"

namespace eng {

/// The screen's texts and the names it shows for elements and modifier keys. A game replaces it
/// with a translated copy and may override the two name operations.
class RemapLanguage {
public:
    RemapLanguage();
    virtual ~RemapLanguage() = default;
    RemapLanguage(const RemapLanguage&) = default;

    /// The screen's texts by field name, in a fixed order ("title", "keyboard", ...).
    std::vector<std::pair<std::string, std::string>> texts;
    /// Names of the modifier keys by field name ("control", "alt", "shift", "command").
    std::vector<std::pair<std::string, std::string>> modifierKeys;

    std::string Text(const std::string& field) const;
    bool SetText(const std::string& field, const std::string& value);
    /// The shown name of a binding's element, with its modifiers ("Control + A").
    virtual std::string GetElementIdentifierName(const ActionElementMap& m) const;
    virtual std::string GetModifierKeyText(ModifierKey k) const;
};

class RemapScreen : public Component {
    ZEL_COMPONENT(RemapScreen, Component)
public:
    bool showKeyboard = true;
    bool showMouse = true;
    bool showJoystick = true;
    int playerId = 0;

    bool isOpen() const { return open_; }
    void Open();
    /// Closes, stores changed bindings and runs the closed listeners.
    void Close();
    int AddScreenClosedListener(std::function<void()> fn);
    void RemoveScreenClosedListener(int id);

    const std::shared_ptr<RemapLanguage>& language() const { return language_; }
    void SetLanguage(std::shared_ptr<RemapLanguage> l) { language_ = l ? std::move(l) : std::make_shared<RemapLanguage>(); }

    /// Waits for the next pressed key, mouse button or gamepad element of the controller type and
    /// binds it to the action's pole (in the action's category). Escape cancels.
    void BeginListening(const std::string& action, ControllerType type, Pole pole = Pole::Positive);
    bool isListening() const { return listening_.has_value(); }
    void CancelListening() { listening_.reset(); }

    void Update() override;

private:
    struct Listen {
        std::string action;
        ControllerType type;
        Pole pole;
        int frames = 0;
    };
    bool open_ = false;
    std::optional<Listen> listening_;
    std::shared_ptr<RemapLanguage> language_ = std::make_shared<RemapLanguage>();
    std::map<int, std::function<void()>> closed_;
    int nextId_ = 1;
};

}  // namespace eng
