// Input fed by tests and the headless runner: each call takes effect at the next input poll, in
// call order, exactly as if the devices had reported it.
#pragma once
#include <string>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace eng {

class ScriptedInput {
public:
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    /// Pointer position in pixels, origin bottom left.
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down);
    static void Scroll(Vector2 delta);
    /// Typed characters (UTF-8).
    static void Text(const std::string& text);
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId);
    static void TouchCancel(int fingerId);
    static void SetAcceleration(Vector3 g);
    static void SetDeviceOrientation(DeviceOrientation o);
    static void SetFocus(bool focused);
    /// Connects a scripted controller; answers its id (it appears at the next poll).
    static int AddGamepad(GamepadKind kind, const std::string& name = "Scripted Gamepad", int motors = 2);
    static void RemoveGamepad(int id);
    static void GamepadButtonState(int id, GamepadButton b, bool down);
    static void GamepadAxisValue(int id, GamepadAxis a, float value);
    /// Drops input that was fed but not yet polled.
    static void Clear();
};

}  // namespace eng
