// The input service's state between polls (internal to engine/input).
#pragma once
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace eng {

/// One change reported by a device or fed by a script.
struct InputEvent {
    // The type decides which of the fields below carry meaning; the others keep their defaults.
    enum Type {
        KeyChange, TextIn, MouseMove, MouseButton, MouseWheel, TouchBegin, TouchMove, TouchEnd, TouchCancel,
        Accel, Orientation, FocusChange, PadAdd, PadRemove, PadButton, PadAxis
    };
    Type type = KeyChange;
    KeyCode key = KeyCode::None;
    // Pressed, or for FocusChange whether the window has the focus.
    bool down = false;
    // Index of a mouse button, pad button or pad axis; PadAdd carries the motor count here and
    // Orientation the DeviceOrientation value.
    int button = 0;
    // Touch id, or the pad's id for the Pad events.
    int finger = 0;
    float value = 0;
    // Pointer or touch position in pixels; for MouseWheel the scroll amount.
    Vector2 pos;
    Vector3 accel;
    std::string text;
    GamepadKind padKind = GamepadKind::Other;

    static InputEvent Key(KeyCode k, bool d) { InputEvent e; e.type = KeyChange; e.key = k; e.down = d; return e; }
    static InputEvent Chars(std::string t) { InputEvent e; e.type = TextIn; e.text = std::move(t); return e; }
    static InputEvent Mouse(Vector2 p) { InputEvent e; e.type = MouseMove; e.pos = p; return e; }
    static InputEvent Button(int b, bool d) { InputEvent e; e.type = MouseButton; e.button = b; e.down = d; return e; }
    static InputEvent Wheel(Vector2 d) { InputEvent e; e.type = MouseWheel; e.pos = d; return e; }
    static InputEvent Focus(bool f) { InputEvent e; e.type = FocusChange; e.down = f; return e; }
    static InputEvent TouchAt(Type t, int id, Vector2 p) { InputEvent e; e.type = t; e.finger = id; e.pos = p; return e; }
};

// Held state such as keys and mouseHeld outlives a poll, while the Down and Up flags, text and
// scroll are cleared by BeginFrame.
struct InputState {
    static InputState& Instance();
    static void NotifyPad(const Gamepad& pad, bool connected);

    void BeginFrame();
    void Apply(const InputEvent& e);
    Touch* FindTouch(int id);

    static constexpr int kMouseButtons = 5;
    std::bitset<static_cast<size_t>(KeyCode::Count)> keys, keysDown, keysUp;
    std::string text;
    Vector2 mouse;
    bool mousePresent = false;
    bool mouseHeld[kMouseButtons] = {};
    bool mouseDown[kMouseButtons] = {};
    bool mouseUp[kMouseButtons] = {};
    Vector2 scroll;
    std::vector<Touch> touches;
    // Events that Apply put off to the next frame, in arrival order: touch ends, and also key and
    // mouse button changes.
    std::vector<InputEvent> deferredEnds;
    // SDL's finger id to the small id used in Touch, kept until the finger lifts.
    std::map<int64_t, int> sdlFingerIds;
    bool touchSupported = false;
    Vector3 acceleration;
    DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
    ScreenOrientation screenOrientation = ScreenOrientation::LandscapeLeft;
    // An SDL_Sensor, opened by Init and closed by Shutdown; null without an accelerometer.
    void* accelSensor = nullptr;
    bool focused = true;

    CursorLockMode lockMode = CursorLockMode::None;
    bool cursorVisible = true;
    bool cursorDirty = false;

    int screenW = 1920, screenH = 1080;
    float dpi = 0;
    // Answered only while safeAreaSet is true.
    Rect safeArea;
    bool safeAreaSet = false;

    std::vector<std::shared_ptr<Gamepad>> pads;
    // Shared by SDL and scripted pads and not set back by Reset, which keeps ids unique within a
    // run.
    int nextPadId = 1;
    std::map<int, std::function<void(const Gamepad&, bool)>> padListeners;
    int nextListenerId = 1;

    std::vector<InputEvent> scripted;
    /// Run at the end of every poll (the action map reads the devices here).
    std::map<int, std::function<void()>> postPoll;
    int nextPostPollId = 1;
};

}  // namespace eng
