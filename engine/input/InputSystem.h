// The input service: the frame's poll of SDL events and scripted input, gamepad hot-plug and rumble.
#pragma once
#include <functional>

union SDL_Event;

namespace eng {

class InputSystem {
public:
    /// Opens SDL's game controller layer and registers the frame's input poll; safe to call again.
    /// Without a window only controllers are polled.
    static void Init();
    static bool initialized();
    /// The frame's poll (the Input phase runs it; tests without the frame loop call it directly).
    static void Update();
    /// Forgets every key, button, touch and scripted pad; closes controllers (tests, shutdown).
    static void Reset();
    static void Shutdown();
    /// Sees every SDL event the poll takes (the window's owner uses it for window events).
    static int AddEventListener(std::function<void(const SDL_Event&)> fn);
    static void RemoveEventListener(int id);
};

}  // namespace eng
