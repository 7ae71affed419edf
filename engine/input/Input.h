// Keyboard, mouse, touch and accelerometer as read during a frame; the state changes only at the
// frame's input poll.
#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// How the device is held; a desktop always reports Unknown.
enum class DeviceOrientation { Unknown = 0, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
/// The orientation the screen is drawn in.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Touch {
    int fingerId = 0;
    /// Pixels, origin bottom left.
    Vector2 position;
    /// Movement since the previous frame, pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static bool GetKey(KeyCode k);
    /// Went down during this frame.
    static bool GetKeyDown(KeyCode k);
    /// Went up during this frame.
    static bool GetKeyUp(KeyCode k);
    static bool anyKey();
    static bool anyKeyDown();
    /// Characters typed during this frame (UTF-8); "\b" for backspace, "\n" for return.
    static const std::string& inputString();

    /// Pointer position in pixels, origin bottom left (z is 0).
    static Vector3 mousePosition();
    static bool mousePresent();
    /// 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Wheel movement this frame (y > 0 away from the user).
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();

    /// Device acceleration in g; zero where there is no accelerometer.
    static Vector3 acceleration();
    static DeviceOrientation deviceOrientation();
    /// The window has the keyboard focus (always true headless).
    static bool focused();
};

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool on);
};

class Screen {
public:
    static int width();
    static int height();
    /// Dots per inch; 0 when the display does not say.
    static float dpi();
    /// The part of the screen not covered by notches and rounded corners (pixels, origin bottom left).
    static Rect safeArea();
    /// The window (or the headless run) reports its size here; the safe area follows unless set.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    /// Back to following the screen size.
    static void ClearSafeArea();
    /// A desktop window keeps its orientation; the value asked for is kept and answered.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
};

}  // namespace eng
