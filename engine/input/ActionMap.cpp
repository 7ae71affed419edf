/*
 * Turns a JSON description of actions and controller maps into per-player action values that game
 * code queries by name. LoadJson rebuilds the shared state behind M() and registers Update as a
 * post-poll callback; Update hands the pads to the first player and has each player run Evaluate,
 * which keeps the strongest binding per action and moves the old value to prev. Queries read those
 * stored results and do not touch the devices. Rebind edits one player's maps and records the
 * change in a list, which SaveBindings stores and Load replays over the defaults. An action's
 * index in the shared list is also its slot in each player's states_, so the two must stay in
 * step.
 */
#include "engine/input/ActionMap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/io/JsonNumber.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"

namespace eng {

namespace {

// Mouse buttons use ids 0 to 4 and mouse axes start at kMouseX, so one comparison tells them
// apart. kAxisBase is added to a pad axis when it is resolved and subtracted when it is read.
constexpr int kMouseX = 10, kMouseY = 11, kMouseWheel = 12, kAxisBase = 100;
constexpr const char* kStoreKey = "InputBindings";

// State shared by the functions here. Clear resets just the loaded content; the id counters,
// persist, provider and postPollId outlive a reload.
struct MapState {
    std::vector<InputAction> actions;
    std::vector<std::unique_ptr<InputPlayer>> players;
    std::string source;
    bool loaded = false;
    // Gates both directions: the replay of stored rebinds in Load and the write in SaveBindings.
    bool persist = true;
    int nextElementId = 1;
    int nextMapId = 1;
    Vector2 lastMouse;
    bool haveMouse = false;
    // Changes made through Rebind, in order, not the full maps.
    nlohmann::json rebinds = nlohmann::json::array();
    std::shared_ptr<LocalizedStringProvider> provider;
    // 0 until Update is registered; kept across reloads so that it is registered once.
    int postPollId = 0;
};

// Created on first use and never deleted, so it stays valid while other static objects are being
// destroyed at exit.
MapState& M() {
    static auto* m = new MapState();
    return *m;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Case-sensitive, unlike the controller and mouse element names. The result also indexes states_
// and the scratch vectors in Evaluate; -1 means unknown.
int ActionIndex(const std::string& name) {
    auto& a = M().actions;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SplitCamel(std::string_view id) {
    std::string out;
    for (size_t i = 0; i < id.size(); ++i) {
        // A space goes in only where a capital follows a lower-case letter: "LeftStick" becomes
        // "Left Stick", while "DPadUp" becomes "DPad Up" because the P follows another capital.
        if (i > 0 && std::isupper(static_cast<unsigned char>(id[i])) && std::islower(static_cast<unsigned char>(id[i - 1])))
            out += ' ';
        out += id[i];
    }
    return out;
}

std::optional<ControllerType> ControllerFromName(std::string_view n) {
    for (auto t : {ControllerType::Keyboard, ControllerType::Mouse, ControllerType::Joystick, ControllerType::Custom})
        if (SameNoCase(ControllerTypeName(t), n)) return t;
    return std::nullopt;
}

constexpr std::pair<std::string_view, int> kMouseElements[] = {
    {"LeftButton", 0}, {"RightButton", 1}, {"MiddleButton", 2}, {"Button3", 3}, {"Button4", 4},
    {"MouseX", kMouseX}, {"MouseY", kMouseY}, {"Wheel", kMouseWheel}};

std::string MouseDisplayName(int id) {
    switch (id) {
        case 0: return "Left Mouse Button";
        case 1: return "Right Mouse Button";
        case 2: return "Middle Mouse Button";
        case 3: return "Mouse Button 4";
        case 4: return "Mouse Button 5";
        case kMouseX: return "Mouse Horizontal";
        case kMouseY: return "Mouse Vertical";
        default: return "Mouse Wheel";
    }
}

/// Resolves an element name of a controller type into the binding's element fields.
bool ResolveElement(ControllerType type, const std::string& element, ActionElementMap& m) {
    if (type == ControllerType::Keyboard) {
        auto k = KeyCodeFromName(element);
        if (!k || *k == KeyCode::None) return false;
        m.elementType = ElementType::Button;
        m.elementIdentifierId = static_cast<int>(*k);
        // The name is looked up under the canonical spelling, not the one in the file, so
        // differences in the file's spelling do not change the localization key.
        m.elementIdentifierName = ActionMap::ElementName(type, std::string(KeyCodeName(*k)), KeyDisplayName(*k));
        return true;
    }
    if (type == ControllerType::Mouse) {
        for (auto& [n, id] : kMouseElements)
            if (SameNoCase(n, element)) {
                m.elementType = id >= kMouseX ? ElementType::Axis : ElementType::Button;
                m.elementIdentifierId = id;
                m.elementIdentifierName = ActionMap::ElementName(type, std::string(n), MouseDisplayName(id));
                return true;
            }
        return false;
    }
    if (type == ControllerType::Joystick) {
        // Button names are tried before axis names, so a name known to both would resolve as a
        // button.
        if (auto b = GamepadButtonFromName(element)) {
            m.elementType = ElementType::Button;
            m.elementIdentifierId = static_cast<int>(*b);
            m.elementIdentifierName = ActionMap::ElementName(type, std::string(GamepadButtonName(*b)),
                                                             SplitCamel(GamepadButtonName(*b)));
            return true;
        }
        if (auto a = GamepadAxisFromName(element)) {
            m.elementType = ElementType::Axis;
            m.elementIdentifierId = kAxisBase + static_cast<int>(*a);
            m.elementIdentifierName = ActionMap::ElementName(type, std::string(GamepadAxisName(*a)),
                                                             SplitCamel(GamepadAxisName(*a)));
            return true;
        }
    }
    // Custom ends here as well: it has no elements to bind, and reaches an action only as the
    // source of a scripted value.
    return false;
}

std::optional<ModifierKey> ModifierFromName(std::string_view n) {
    if (SameNoCase(n, "Ctrl") || SameNoCase(n, "Control")) return ModifierKey::Control;
    if (SameNoCase(n, "Alt")) return ModifierKey::Alt;
    if (SameNoCase(n, "Shift")) return ModifierKey::Shift;
    if (SameNoCase(n, "Command") || SameNoCase(n, "Cmd")) return ModifierKey::Command;
    return std::nullopt;
}

bool ModifierHeld(ModifierKey k) {
    switch (k) {
        case ModifierKey::Control: return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
        case ModifierKey::Alt: return Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
        case ModifierKey::Shift: return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        case ModifierKey::Command: return Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand);
        // A value outside the four modifiers counts as held, so it does not block its binding.
        default: return true;
    }
}

// Rescales what lies beyond the dead zone so that the output starts at 0 at its edge and still
// reaches 1. With dz 0.15, an input of 0.575 gives 0.425 / 0.85 = 0.5, and -0.575 gives -0.5.
float ApplyDeadZone(float v, float dz) {
    if (std::fabs(v) <= dz) return 0;
    // Keeps the divisor 1 - dz above zero for a reading beyond a dead zone of 1 or more.
    if (dz >= 1) return 0;
    return v > 0 ? (v - dz) / (1 - dz) : (v + dz) / (1 - dz);
}

/// The element's reading, before the pole of a button is applied.
float ReadElement(const ActionElementMap& m, const ControllerMap& map, const Gamepad* pad, Vector2 mouseDelta) {
    switch (m.controllerType) {
        case ControllerType::Keyboard: {
            if (!Input::GetKey(m.keyCode())) return 0;
            // Each listed modifier must be held, by either its left or right key. Other modifiers
            // that happen to be down do not block the binding.
            for (ModifierKey k : m.modifierKeys)
                if (!ModifierHeld(k)) return 0;
            return 1;
        }
        case ControllerType::Mouse:
            if (m.elementIdentifierId < kMouseX) return Input::GetMouseButton(m.elementIdentifierId) ? 1.0f : 0.0f;
            // Movement is scaled first and limited afterwards: with scale 0.05, a move of 10 gives
            // 0.5 and a move of 40 gives 1, not 2.
            if (m.elementIdentifierId == kMouseX) return std::clamp(mouseDelta.x * m.scale, -1.0f, 1.0f);
            if (m.elementIdentifierId == kMouseY) return std::clamp(mouseDelta.y * m.scale, -1.0f, 1.0f);
            return std::clamp(Input::mouseScrollDelta().y * m.scale, -1.0f, 1.0f);
        case ControllerType::Joystick: {
            if (!pad) return 0;
            if (m.elementType == ElementType::Button)
                return pad->GetButton(static_cast<GamepadButton>(m.elementIdentifierId)) ? 1.0f : 0.0f;
            // The dead zone applies to the raw axis, before scale, so changing the scale does not
            // shift its edge. There is no clamp here; Evaluate clamps the total for axis actions.
            float v = ApplyDeadZone(pad->GetAxis(static_cast<GamepadAxis>(m.elementIdentifierId - kAxisBase)), map.deadZone);
            return v * m.scale;
        }
        default: return 0;
    }
}

/// What the binding adds to its action (signed for axis actions).
float Contribution(const ActionElementMap& m, float raw, InputActionType actionType) {
    // A half range keeps one side of the axis and makes it positive; the contribution then decides
    // the sign. For a raw -0.6, range Negative gives 0.6, or -0.6 with a negative contribution,
    // while range Positive gives 0. A full range ignores the contribution and only invert flips
    // it.
    if (m.elementType == ElementType::Axis) {
        if (m.axisRange == AxisRange::Positive) raw = std::max(raw, 0.0f);
        if (m.axisRange == AxisRange::Negative) raw = std::max(-raw, 0.0f);
        if (m.invert) raw = -raw;
        if (m.axisRange != AxisRange::Full && m.axisContribution == Pole::Negative) raw = -raw;
        return raw;
    }
    if (raw == 0) return 0;
    // A key bound to the negative pole gives -1 on an axis action; a button action ignores the
    // pole and gets 1.
    return actionType == InputActionType::Axis && m.axisContribution == Pole::Negative ? -raw : raw;
}

// Adds one binding to the map, or logs and returns false, which costs only that binding. It needs
// b to be an object and the actions to be loaded already. A text or flag field of the wrong JSON
// type throws, and Load then drops the whole file.
bool ParseBinding(const nlohmann::json& b, ControllerMap& map, const std::string& src) {
    ActionElementMap m;
    std::string action = b.value("action", "");
    int ai = ActionIndex(action);
    if (ai < 0) {
        Log::Error("ActionMap: " + src + ": binding for unknown action \"" + action + "\"");
        return false;
    }
    // "key" takes precedence whenever it is present, even if it is empty.
    std::string element = b.contains("key") ? b.value("key", "") : b.value("element", "");
    if (!ResolveElement(map.controllerType, element, m)) {
        Log::Error("ActionMap: " + src + ": unknown " + std::string(ControllerTypeName(map.controllerType)) +
                   " element \"" + element + "\"");
        return false;
    }
    m.id = M().nextElementId++;
    m.controllerType = map.controllerType;
    m.categoryId = map.categoryId;
    m.actionId = M().actions[ai].id;
    m.actionName = action;
    std::string c = b.value("contribution", "+");
    m.axisContribution = c == "-" ? Pole::Negative : Pole::Positive;
    std::string r = b.value("range", "full");
    // Text other than "+" or "-" means the full range.
    m.axisRange = r == "+" ? AxisRange::Positive : r == "-" ? AxisRange::Negative : AxisRange::Full;
    m.invert = b.value("invert", false);
    m.scale = JsonNumber::Member(b, "scale", 1.0f, "ActionMap: " + src);
    if (b.contains("modifiers") && b["modifiers"].is_array())
        for (auto& mk : b["modifiers"])
            if (mk.is_string())
                if (auto k = ModifierFromName(mk.get<std::string>())) m.modifierKeys.push_back(*k);
    map.elements.push_back(std::move(m));
    return true;
}

// Replays one stored entry through Rebind, which records it again in the list that LoadJson has
// just emptied. That is how old changes survive the next SaveBindings; an entry refused for an
// unknown player, action or element drops out of it.
void ApplyRebind(const nlohmann::json& r) {
    auto type = ControllerFromName(r.value("controller", ""));
    if (!type) return;
    auto kind = GamepadKindFromName(r.value("kind", "Other")).value_or(GamepadKind::Other);
    // A number that is there but no int can hold makes the whole entry unreadable (the caller skips it).
    auto whole = [&r](const char* key) {
        auto it = r.find(key);
        if (it == r.end()) return 0;
        if (auto v = JsonNumber::As<int>(*it)) return *v;
        throw std::range_error(std::string("\"") + key + "\": " + JsonNumber::Describe(*it));
    };
    ActionMap::Rebind(whole("player"), *type, whole("category"), r.value("action", ""),
                      r.value("pole", "+") == "-" ? Pole::Negative : Pole::Positive, r.value("element", ""), kind);
}

}  // namespace

// These names are read from the map file, written into stored rebinds and used as localization key
// prefixes. Renaming one makes existing data for that controller unreadable.
std::string_view ControllerTypeName(ControllerType t) {
    switch (t) {
        case ControllerType::Keyboard: return "Keyboard";
        case ControllerType::Mouse: return "Mouse";
        case ControllerType::Joystick: return "Joystick";
        default: return "Custom";
    }
}

// ---- InputPlayer ----

const InputPlayer::ActionState* InputPlayer::StateOf(const std::string& action) const {
    // Returns null for an unknown action or a slot not sized yet, which the queries turn into
    // false, 0 or no source.
    int i = ActionIndex(action);
    return i >= 0 && i < static_cast<int>(states_.size()) ? &states_[i] : nullptr;
}

bool InputPlayer::GetButton(const std::string& a) const {
    auto* s = StateOf(a);
    // A nonzero value counts as pressed, negative ones included, so an axis action at -0.3 is down
    // too.
    return s && s->value != 0;
}
bool InputPlayer::GetButtonDown(const std::string& a) const {
    auto* s = StateOf(a);
    // Compares the last two evaluations, so the answer stays true until the next Update. An axis
    // action that jumps from 1 to -1 reports neither down nor up, as neither value is 0.
    return s && s->value != 0 && s->prev == 0;
}
bool InputPlayer::GetButtonUp(const std::string& a) const {
    auto* s = StateOf(a);
    return s && s->value == 0 && s->prev != 0;
}
float InputPlayer::GetAxis(const std::string& a) const {
    auto* s = StateOf(a);
    return s ? s->value : 0.0f;
}
float InputPlayer::GetAxisPrev(const std::string& a) const {
    auto* s = StateOf(a);
    return s ? s->prev : 0.0f;
}
std::optional<ControllerType> InputPlayer::CurrentSource(const std::string& a) const {
    auto* s = StateOf(a);
    return s ? s->source : std::nullopt;
}
std::optional<ControllerType> InputPlayer::LastActiveSource(const std::string& a) const {
    auto* s = StateOf(a);
    // Unlike the current source, this one is kept after the action returns to 0.
    return s ? s->lastSource : std::nullopt;
}

// The map's flag is the one Evaluate tests; the element flags are kept equal so that copies from
// ElementMapsWithAction show the right state. For joysticks this covers the maps of each pad kind
// in the category.
void InputPlayer::SetMapsEnabled(bool on, ControllerType type, int categoryId) {
    for (auto& m : maps_)
        if (m.controllerType == type && m.categoryId == categoryId) {
            m.enabled = on;
            for (auto& e : m.elements) e.enabled = on;
        }
}

bool InputPlayer::MapsEnabled(ControllerType type, int categoryId) const {
    for (auto& m : maps_)
        if (m.controllerType == type && m.categoryId == categoryId && m.enabled) return true;
    return false;
}

// A map made for the pad's kind wins wherever it stands in the list; otherwise the first map
// without a kind serves. The result points into maps_, so a Rebind that adds a map can invalidate
// it.
const ControllerMap* InputPlayer::JoystickMapFor(const Gamepad& pad, int categoryId) const {
    const ControllerMap* any = nullptr;
    for (auto& m : maps_) {
        if (m.controllerType != ControllerType::Joystick || m.categoryId != categoryId) continue;
        if (m.kind && *m.kind == pad.kind()) return &m;
        if (!m.kind && !any) any = &m;
    }
    return any;
}

// Returns copies, keyboard and mouse bindings first, then those of each connected pad. A joystick
// binding therefore appears once per pad and not at all when the player has none.
std::vector<ActionElementMap> InputPlayer::ElementMapsWithAction(const std::string& action, bool skipDisabled) const {
    std::vector<ActionElementMap> out;
    // Collects the distinct categories, since the joystick map is chosen separately for each one.
    std::vector<int> categories;
    for (auto& m : maps_)
        if (std::find(categories.begin(), categories.end(), m.categoryId) == categories.end())
            categories.push_back(m.categoryId);
    for (auto& m : maps_) {
        if (m.controllerType == ControllerType::Joystick) continue;
        if (skipDisabled && !m.enabled) continue;
        for (auto& e : m.elements)
            if (e.actionName == action) out.push_back(e);
    }
    for (int padId : joysticks_) {
        const Gamepad* pad = Gamepads::ById(padId);
        // The ids date from the last Update, so a pad may have gone since.
        if (!pad) continue;
        for (int cat : categories) {
            const ControllerMap* m = JoystickMapFor(*pad, cat);
            if (!m || (skipDisabled && !m->enabled)) continue;
            for (auto e : m->elements)
                if (e.actionName == action) {
                    // Set on the copy: the stored map serves several pads and belongs to none of
                    // them.
                    e.controllerId = padId;
                    out.push_back(std::move(e));
                }
        }
    }
    return out;
}

void InputPlayer::SetVibration(int motor, float level, float seconds, bool stopOtherMotors) {
    for (int padId : joysticks_)
        if (Gamepad* pad = Gamepads::ById(padId)) {
            // Has to come before SetVibration, or it would cancel the level being set.
            if (stopOtherMotors) pad->StopVibration();
            pad->SetVibration(motor, level, seconds);
        }
}

void InputPlayer::StopVibration() {
    for (int padId : joysticks_)
        if (Gamepad* pad = Gamepads::ById(padId)) pad->StopVibration();
}

// Overrides the devices from the next Evaluate until it is cleared. A scripted 0 is an override
// too: it holds the action at 0 even while a bound key is down.
void InputPlayer::SetScriptedValue(const std::string& action, float value, ControllerType source) {
    int i = ActionIndex(action);
    if (i < 0 || i >= static_cast<int>(states_.size())) {
        Log::Error("ActionMap: scripted value for unknown action \"" + action + "\"");
        return;
    }
    states_[i].scripted = true;
    states_[i].scriptedValue = value;
    states_[i].scriptedSource = source;
}

void InputPlayer::ClearScriptedValue(const std::string& action) {
    int i = ActionIndex(action);
    // Drops the override but leaves the current value, so the next Evaluate can still report the
    // release through GetButtonUp.
    if (i >= 0 && i < static_cast<int>(states_.size())) states_[i].scripted = false;
}

// Computes one value per action for this player. Bindings compete and are not summed: a key at 1
// beats a stick at -0.4, and the result is 1.
void InputPlayer::Evaluate() {
    auto& st = M();
    states_.resize(st.actions.size());
    Vector3 mp = Input::mousePosition();
    // Without an earlier position the movement is zero, so the first update after a load does not
    // jump.
    Vector2 mouseDelta = st.haveMouse ? Vector2(mp.x - st.lastMouse.x, mp.y - st.lastMouse.y) : Vector2();
    std::vector<float> best(st.actions.size(), 0.0f);
    std::vector<std::optional<ControllerType>> src(st.actions.size());
    auto consider = [&](const ActionElementMap& e, const ControllerMap& map, const Gamepad* pad) {
        int ai = ActionIndex(e.actionName);
        if (ai < 0) return;
        float v = Contribution(e, ReadElement(e, map, pad, mouseDelta), st.actions[ai].type);
        // The strict comparison lets the first of two equal readings win. With keys for 1 and -1
        // both held, the one listed first decides; keyboard and mouse maps come before pads.
        if (std::fabs(v) > std::fabs(best[ai])) {
            best[ai] = v;
            src[ai] = e.controllerType;
        }
    };
    for (auto& m : maps_) {
        if (!m.enabled) continue;
        if (m.controllerType == ControllerType::Keyboard && !hasKeyboard_) continue;
        if (m.controllerType == ControllerType::Mouse && !hasMouse_) continue;
        if (m.controllerType == ControllerType::Joystick) continue;
        for (auto& e : m.elements) consider(e, m, nullptr);
    }
    std::vector<int> categories;
    for (auto& m : maps_)
        if (std::find(categories.begin(), categories.end(), m.categoryId) == categories.end()) categories.push_back(m.categoryId);
    for (int padId : joysticks_) {
        const Gamepad* pad = Gamepads::ById(padId);
        if (!pad) continue;
        // One map is chosen per category before its enabled flag is tested. A disabled map for the
        // pad's kind therefore silences that category and does not fall back to the general map.
        for (int cat : categories)
            if (const ControllerMap* m = JoystickMapFor(*pad, cat); m && m->enabled)
                for (auto& e : m->elements) consider(e, *m, pad);
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        auto& s = states_[i];
        // Must run before value is overwritten, since the down and up queries depend on the
        // difference.
        s.prev = s.value;
        if (s.scripted) {
            // Replaces the device result whatever its strength. The clamp below still applies, so
            // a scripted 3 becomes 1 on an axis action but stays 3 on a button action.
            best[i] = s.scriptedValue;
            src[i] = s.scriptedValue != 0 ? std::optional(s.scriptedSource) : std::nullopt;
        }
        if (st.actions[i].type == InputActionType::Axis) best[i] = std::clamp(best[i], -1.0f, 1.0f);
        s.value = best[i];
        s.source = best[i] != 0 ? src[i] : std::nullopt;
        if (s.source) s.lastSource = s.source;
    }
}

// ---- ActionMap ----

bool ActionMap::Load(const std::string& resourcePath) {
    auto j = Resources::LoadJson(resourcePath);
    if (!j) {
        Clear();
        return false;
    }
    try {
        if (!LoadJson(*j, resourcePath)) return false;
    } catch (const std::exception& e) {  // a value of the wrong kind in the file
        // The failure may have come halfway through, with some actions already added, so the
        // partial state is removed.
        Log::Error("ActionMap: " + resourcePath + " cannot be read: " + e.what());
        Clear();
        return false;
    }
    if (M().persist) {
        auto saved = PlainStore::Instance().GetString(kStoreKey, "");
        if (!saved.empty()) {
            // With exceptions off, bad text yields a discarded value, which is not an array and so
            // reaches the log line below.
            auto r = nlohmann::json::parse(saved, nullptr, false);
            if (r.is_array()) {
                for (auto& e : r) {
                    if (!e.is_object()) continue;
                    try {
                        ApplyRebind(e);
                    } catch (const std::exception& ex) {  // one bad entry costs only itself
                        Log::Error(std::string("ActionMap: a stored binding cannot be read: ") + ex.what());
                    }
                }
            } else {
                Log::Error("ActionMap: stored bindings cannot be read; the defaults stand");
            }
        }
    }
    return true;
}

// Replaces the current set of actions and players, which are gone even if the new data is refused.
// Stored rebinds are not applied here, only in Load, and a field of the wrong type throws to the
// caller.
bool ActionMap::LoadJson(const nlohmann::json& data, const std::string& source) {
    Clear();
    auto& st = M();
    st.source = source;
    if (!data.is_object() || !data.contains("actions") || !data["actions"].is_array()) {
        Log::Error("ActionMap: " + source + " has no \"actions\" list; no actions are defined");
        return false;
    }
    // Actions come first because ParseBinding looks them up by name.
    for (auto& a : data["actions"]) {
        if (!a.is_object() || !a.value("name", std::string()).size()) continue;
        InputAction act;
        const std::string where = "ActionMap: " + source;
        // The default id is the number of actions accepted so far: the third accepted one gets 2,
        // and skipped entries do not count.
        act.id = JsonNumber::Member(a, "id", static_cast<int>(st.actions.size()), where);
        act.name = a.value("name", "");
        act.type = a.value("type", "button") == "axis" ? InputActionType::Axis : InputActionType::Button;
        act.categoryId = JsonNumber::Member(a, "category", 0, where);
        act.descriptiveName = a.value("displayName", act.name);
        act.positiveDescriptiveName = a.value("positiveName", "");
        act.negativeDescriptiveName = a.value("negativeName", "");
        // The first definition stays, as lookups by name would find that one anyway.
        if (ActionIndex(act.name) >= 0) {
            Log::Error("ActionMap: " + source + ": action \"" + act.name + "\" defined twice");
            continue;
        }
        st.actions.push_back(std::move(act));
    }
    std::vector<ControllerMap> maps;
    if (data.contains("maps") && data["maps"].is_array())
        for (auto& m : data["maps"]) {
            if (!m.is_object()) continue;
            auto type = ControllerFromName(m.value("controller", ""));
            if (!type) {
                Log::Error("ActionMap: " + source + ": map with unknown controller \"" + m.value("controller", "") + "\"");
                continue;
            }
            ControllerMap cm;
            cm.id = st.nextMapId++;
            cm.controllerType = *type;
            cm.categoryId = JsonNumber::Member(m, "category", 0, "ActionMap: " + source);
            cm.enabled = m.value("enabled", true);
            // The upper limit of 0.95 keeps the divisor in ApplyDeadZone at 0.05 or more.
            cm.deadZone = std::clamp(JsonNumber::Member(m, "deadZone", 0.15f, "ActionMap: " + source), 0.0f, 0.95f);
            std::string kind = m.value("kind", "any");
            if (kind != "any") cm.kind = GamepadKindFromName(kind);
            if (m.contains("bindings") && m["bindings"].is_array())
                for (auto& b : m["bindings"])
                    if (b.is_object()) ParseBinding(b, cm, source);
            for (auto& e : cm.elements) e.enabled = cm.enabled;
            maps.push_back(std::move(cm));
        }
    std::vector<std::pair<int, std::string>> players;
    if (data.contains("players") && data["players"].is_array())
        for (auto& p : data["players"])
            if (p.is_object())
                players.emplace_back(JsonNumber::Member(p, "id", 0, "ActionMap: " + source), p.value("name", "Player"));
    // Without a player list there is still one player with id 0, which is also the id a stored
    // rebind without a "player" field refers to.
    if (players.empty()) players.emplace_back(0, "Player0");
    for (auto& [id, name] : players) {
        auto pl = std::make_unique<InputPlayer>();
        pl->id_ = id;
        pl->name_ = name;
        // Each player gets its own copy of the maps, so a rebind for one leaves the others alone.
        pl->maps_ = maps;
        pl->states_.resize(st.actions.size());
        st.players.push_back(std::move(pl));
    }
    st.loaded = true;
    // The callback stays registered through Clear and later loads; Update returns early while
    // nothing is loaded.
    if (!st.postPollId) {
        st.postPollId = InputState::Instance().nextPostPollId++;
        InputState::Instance().postPoll[st.postPollId] = [] { ActionMap::Update(); };
    }
    return true;
}

bool ActionMap::loaded() { return M().loaded; }
const std::string& ActionMap::source() { return M().source; }

// The state owns the player, and a reload destroys it, so callers should not keep the pointer
// across Load or Clear. An unknown id gives null.
InputPlayer* ActionMap::GetPlayer(int id) {
    for (auto& p : M().players)
        if (p->id() == id) return p.get();
    return nullptr;
}

std::vector<InputPlayer*> ActionMap::players() {
    std::vector<InputPlayer*> out;
    for (auto& p : M().players) out.push_back(p.get());
    return out;
}

const std::vector<InputAction>& ActionMap::actions() { return M().actions; }

InputAction* ActionMap::FindAction(const std::string& name) {
    int i = ActionIndex(name);
    return i >= 0 ? &M().actions[i] : nullptr;
}

// Meant to run once per poll. A second run on unchanged input would make prev equal to value and
// so erase the down and up edges.
void ActionMap::Update() {
    auto& st = M();
    if (!st.loaded || st.players.empty()) return;
    std::vector<int> pads;
    for (Gamepad* p : Gamepads::All()) pads.push_back(p->id());
    // The first player receives the full pad list anew each time, overwriting whatever it held.
    st.players.front()->joysticks_ = pads;
    for (auto& p : st.players) p->Evaluate();
    Vector3 mp = Input::mousePosition();
    // Stored after the loop so that each player sees the same mouse movement.
    st.lastMouse = Vector2(mp.x, mp.y);
    st.haveMouse = true;
}

// Replaces the binding of an action in one player's map and records the change; storing it takes a
// separate SaveBindings. The checks come before any edit, so a refused call leaves the old binding
// in place.
bool ActionMap::Rebind(int playerId, ControllerType type, int categoryId, const std::string& action, Pole pole,
                       const std::string& element, GamepadKind kind) {
    InputPlayer* p = GetPlayer(playerId);
    int ai = ActionIndex(action);
    if (!p || ai < 0) {
        Log::Error("ActionMap.Rebind: unknown player or action \"" + action + "\"");
        return false;
    }
    ActionElementMap m;
    if (!ResolveElement(type, element, m)) {
        Log::Error("ActionMap.Rebind: unknown element \"" + element + "\"");
        return false;
    }
    ControllerMap* target = nullptr;
    for (auto& cm : p->maps_) {
        if (cm.controllerType != type || cm.categoryId != categoryId) continue;
        // For joysticks a map of the exact kind is preferred and ends the search. The first map
        // without a kind is remembered as a fallback, and the search goes on past it.
        if (type == ControllerType::Joystick && cm.kind && *cm.kind != kind) continue;
        if (type == ControllerType::Joystick && !cm.kind && target) continue;
        target = &cm;
        if (type != ControllerType::Joystick || cm.kind) break;
    }
    if (!target) {
        ControllerMap cm;
        cm.id = M().nextMapId++;
        cm.controllerType = type;
        cm.categoryId = categoryId;
        p->maps_.push_back(std::move(cm));
        // Taken after the push_back, which may move the maps to new memory.
        target = &p->maps_.back();
    }
    bool axisAction = M().actions[ai].type == InputActionType::Axis;
    auto& els = target->elements;
    // An axis action loses only the bindings of the same pole: with A on the negative and D on the
    // positive side, rebinding the negative one to Q leaves D. A button action loses all its
    // bindings in this map.
    els.erase(std::remove_if(els.begin(), els.end(),
                             [&](const ActionElementMap& e) {
                                 return e.actionName == action && (!axisAction || e.axisContribution == pole);
                             }),
              els.end());
    m.id = M().nextElementId++;
    m.controllerType = type;
    m.categoryId = categoryId;
    m.actionId = M().actions[ai].id;
    m.actionName = action;
    m.axisContribution = pole;
    // A whole axis bound to an axis action drives both directions, and the pole then has no effect
    // on the value.
    if (m.elementType == ElementType::Axis && axisAction) m.axisRange = AxisRange::Full;
    m.enabled = target->enabled;
    els.push_back(std::move(m));
    nlohmann::json r = {{"player", playerId}, {"controller", ControllerTypeName(type)}, {"category", categoryId},
                        {"action", action}, {"pole", pole == Pole::Negative ? "-" : "+"}, {"element", element},
                        {"kind", GamepadKindName(kind)}};
    // Entries that agree in everything but the element are replaced, so the list holds one choice
    // per slot and does not grow when the same control is rebound repeatedly.
    auto& list = M().rebinds;
    for (auto it = list.begin(); it != list.end();)
        if ((*it)["player"] == r["player"] && (*it)["controller"] == r["controller"] && (*it)["category"] == r["category"] &&
            (*it)["action"] == r["action"] && (*it)["pole"] == r["pole"] && (*it)["kind"] == r["kind"])
            it = list.erase(it);
        else
            ++it;
    list.push_back(r);
    return true;
}

// Writes just the recorded changes, so actions the player did not rebind keep following the map
// file. With persistence off, what is already stored stays untouched.
void ActionMap::SaveBindings() {
    if (!M().persist) return;
    auto& store = PlainStore::Instance();
    store.SetString(kStoreKey, M().rebinds.dump());
    store.Flush();
}

// Has to be called before Load to keep stored rebinds from being applied.
void ActionMap::SetPersistBindings(bool on) { M().persist = on; }


// Names are resolved when a binding is made, so a provider set later affects only bindings created
// after it.
void ActionMap::SetLocalizedStringProvider(std::shared_ptr<LocalizedStringProvider> p) { M().provider = std::move(p); }
LocalizedStringProvider* ActionMap::localizedStringProvider() { return M().provider.get(); }

// Looks up a key such as "Mouse/LeftButton", initializing the provider on first need. A missing or
// empty text gives the fallback.
std::string ActionMap::ElementName(ControllerType type, const std::string& elementId, const std::string& fallback) {
    auto* p = M().provider.get();
    if (!p) return fallback;
    if (!p->initialized()) p->Initialize();
    std::string out;
    if (p->TryGetLocalizedString(std::string(ControllerTypeName(type)) + "/" + elementId, out) && !out.empty()) return out;
    return fallback;
}

// Destroys the players, so pointers from GetPlayer end here. Rebinds are emptied in memory only;
// the stored copy remains for the next Load.
void ActionMap::Clear() {
    auto& st = M();
    st.actions.clear();
    st.players.clear();
    st.loaded = false;
    st.source.clear();
    st.haveMouse = false;
    st.rebinds = nlohmann::json::array();
}

}  // namespace eng
