// The action map: named actions and axes read from keyboard, mouse and gamepads through bindings
// loaded from a data file (format in engine/input/README.md), per player, with maps by controller
// type and category that are switched on and off.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace eng {

enum class ControllerType { Keyboard, Mouse, Joystick, Custom };
enum class InputActionType { Button, Axis };
enum class ElementType { Button, Axis };
/// Which half of an axis element counts (for an axis bound to a button or a direction).
enum class AxisRange { Full, Positive, Negative };
/// Direction a button drives an axis action.
enum class Pole { Positive, Negative };
enum class ModifierKey { None, Control, Alt, Shift, Command };

std::string_view ControllerTypeName(ControllerType t);

struct InputAction {
    int id = 0;
    std::string name;
    InputActionType type = InputActionType::Button;
    int categoryId = 0;
    std::string descriptiveName;
    std::string positiveDescriptiveName;
    std::string negativeDescriptiveName;
};

/// One binding of a controller element to an action.
struct ActionElementMap {
    int id = 0;
    ControllerType controllerType = ControllerType::Keyboard;
    /// The gamepad's id for joystick bindings; 0 for keyboard and mouse.
    int controllerId = 0;
    int categoryId = 0;
    int actionId = 0;
    std::string actionName;
    ElementType elementType = ElementType::Button;
    /// Keyboard: the KeyCode value. Mouse: 0-4 buttons, 10 X, 11 Y, 12 wheel. Gamepad: the
    /// GamepadButton value, or 100 + the GamepadAxis value.
    int elementIdentifierId = 0;
    /// The element's display name ("Left Shift", "A", "Left Stick X").
    std::string elementIdentifierName;
    AxisRange axisRange = AxisRange::Full;
    Pole axisContribution = Pole::Positive;
    bool invert = false;
    float scale = 1;
    std::vector<ModifierKey> modifierKeys;
    /// Its map is switched on.
    bool enabled = true;
    KeyCode keyCode() const {
        return controllerType == ControllerType::Keyboard ? static_cast<KeyCode>(elementIdentifierId) : KeyCode::None;
    }
};

/// The bindings of one controller type in one category.
struct ControllerMap {
    int id = 0;
    ControllerType controllerType = ControllerType::Keyboard;
    int categoryId = 0;
    /// Joystick maps: the gamepad family they are for (none: any family without its own map).
    std::optional<GamepadKind> kind;
    bool enabled = true;
    /// Joystick axes: values within it read 0, beyond it are stretched back to the full range.
    float deadZone = 0.15f;
    std::vector<ActionElementMap> elements;
};

/// Answers localized names of controller elements; asked with "<Controller>/<Element>" (for
/// example "Keyboard/LeftShift", "Joystick/A", "Mouse/LeftButton").
class LocalizedStringProvider {
public:
    virtual ~LocalizedStringProvider() = default;
    virtual bool initialized() const = 0;
    virtual bool Initialize() = 0;
    virtual bool TryGetLocalizedString(const std::string& key, std::string& out) = 0;
};

class InputPlayer {
public:
    int id() const { return id_; }
    const std::string& name() const { return name_; }

    bool GetButton(const std::string& action) const;
    bool GetButtonDown(const std::string& action) const;
    bool GetButtonUp(const std::string& action) const;
    /// -1..1 for axes; 0 or 1 for buttons.
    float GetAxis(const std::string& action) const;
    float GetAxisPrev(const std::string& action) const;
    /// The controller type that gave the action its value this frame; none while it is at rest.
    std::optional<ControllerType> CurrentSource(const std::string& action) const;
    /// The controller type that moved the action last (none before any use).
    std::optional<ControllerType> LastActiveSource(const std::string& action) const;

    bool hasKeyboard() const { return hasKeyboard_; }
    void SetHasKeyboard(bool on) { hasKeyboard_ = on; }
    bool hasMouse() const { return hasMouse_; }
    void SetHasMouse(bool on) { hasMouse_ = on; }
    /// Ids of the gamepads assigned to this player (every connected one goes to the first player).
    const std::vector<int>& joysticks() const { return joysticks_; }
    int joystickCount() const { return static_cast<int>(joysticks_.size()); }

    /// Switches every map of the controller type and category on or off.
    void SetMapsEnabled(bool on, ControllerType type, int categoryId);
    bool MapsEnabled(ControllerType type, int categoryId) const;
    const std::vector<ControllerMap>& maps() const { return maps_; }
    /// Every binding of the action across the player's controllers (joystick bindings once per
    /// assigned gamepad, with its id), in map order.
    std::vector<ActionElementMap> ElementMapsWithAction(const std::string& action, bool skipDisabled = true) const;

    /// Runs a motor of every assigned gamepad (see Gamepad::SetVibration).
    void SetVibration(int motor, float level, float seconds, bool stopOtherMotors = false);
    void StopVibration();

    /// Holds an action at a value from a script (source as given) until cleared.
    void SetScriptedValue(const std::string& action, float value, ControllerType source = ControllerType::Keyboard);
    void ClearScriptedValue(const std::string& action);

private:
    friend class ActionMap;
    struct ActionState {
        float value = 0, prev = 0;
        std::optional<ControllerType> source, lastSource;
        bool scripted = false;
        float scriptedValue = 0;
        ControllerType scriptedSource = ControllerType::Keyboard;
    };
    const ActionState* StateOf(const std::string& action) const;
    const ControllerMap* JoystickMapFor(const Gamepad& pad, int categoryId) const;
    void Evaluate();

    int id_ = 0;
    std::string name_;
    bool hasKeyboard_ = true, hasMouse_ = true;
    std::vector<int> joysticks_;
    std::vector<ControllerMap> maps_;
    std::vector<ActionState> states_;  // by action index
};

class ActionMap {
public:
    /// Loads the actions, players and default bindings from a resource (the game's "INPUT/ControllerInput").
    /// A bad file is logged and leaves the map empty (every read answers false or 0).
    static bool Load(const std::string& resourcePath);
    static bool LoadJson(const nlohmann::json& data, const std::string& source = "data");
    static bool loaded();
    /// The resource last loaded ("" when none).
    static const std::string& source();

    static InputPlayer* GetPlayer(int id);
    static std::vector<InputPlayer*> players();
    static const std::vector<InputAction>& actions();
    static InputAction* FindAction(const std::string& name);

    /// Reads the devices into the players' actions (every input poll runs it).
    static void Update();

    /// Changes one binding: the player's map of the controller type and category gets `element`
    /// (a key, mouse or gamepad element name) for the action and pole, replacing that pole's old
    /// binding. False (logged) for an unknown action or element.
    static bool Rebind(int playerId, ControllerType type, int categoryId, const std::string& action, Pole pole,
                       const std::string& element, GamepadKind kind = GamepadKind::Other);
    /// Writes changed bindings to the plain store ("InputBindings"); applied again by Load.
    static void SaveBindings();
    static void SetPersistBindings(bool on);

    static void SetLocalizedStringProvider(std::shared_ptr<LocalizedStringProvider> p);
    static LocalizedStringProvider* localizedStringProvider();
    /// The element's name for display: localized when the provider knows it.
    static std::string ElementName(ControllerType type, const std::string& elementId, const std::string& fallback);

    /// Empties the map (tests).
    static void Clear();
};

}  // namespace eng
