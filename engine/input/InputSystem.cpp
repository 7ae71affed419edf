/*
 * Collects SDL events, controller and accelerometer readings and scripted events once per frame
 * into the single InputState, which the Input, Cursor, Screen and Gamepads calls read.
 * InputSystem::Init hooks Update into the engine's input phase; Update lets BeginFrame clear last
 * frame's edges, feeds SDL events through GamepadDriver, samples the controllers, applies the
 * scripted queue, and finishes with rumble, cursor and the post-poll callbacks. Key, mouse and
 * touch changes from both sources meet in InputState::Apply, so the rules for edges and deferral
 * sit in one place.
 */
#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <variant>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Engine.h"

namespace eng {

// Allocated on first use and not deleted, so the state can still be reached while other static
// objects are being destroyed.
InputState& InputState::Instance() {
    static auto* s = new InputState();
    return *s;
}

namespace {

bool gInit = false;
// Set when SDL's controller subsystem came up. Update then polls SDL even without video, and Reset
// and Shutdown use it to decide whether there are controllers to reopen or a subsystem to quit.
bool gSdlControllers = false;
int gHookId = -1;
int gNextListener = 1;
// Keyed by rising id, so listeners run in the order they were added.
std::map<int, std::function<void(const SDL_Event&)>> gListeners;

InputState& S() { return InputState::Instance(); }

// ---- SDL codes to ours ----

KeyCode FromSdl(const SDL_Keysym& ks) {
    SDL_Keycode sym = ks.sym;
    // Letters and digits go by keycode, which follows the user's keyboard layout, while the keys
    // in the switch go by scancode, the physical position. The offsets need KeyCode to list A to Z
    // and Alpha0 to Alpha9 without gaps: SDLK_c is 2 past SDLK_a, so it becomes KeyCode::A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (ks.scancode) {
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_1: return KeyCode::Keypad1;
        case SDL_SCANCODE_KP_2: return KeyCode::Keypad2;
        case SDL_SCANCODE_KP_3: return KeyCode::Keypad3;
        case SDL_SCANCODE_KP_4: return KeyCode::Keypad4;
        case SDL_SCANCODE_KP_5: return KeyCode::Keypad5;
        case SDL_SCANCODE_KP_6: return KeyCode::Keypad6;
        case SDL_SCANCODE_KP_7: return KeyCode::Keypad7;
        case SDL_SCANCODE_KP_8: return KeyCode::Keypad8;
        case SDL_SCANCODE_KP_9: return KeyCode::Keypad9;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
        case SDL_SCANCODE_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDL_SCANCODE_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
        case SDL_SCANCODE_PRINTSCREEN: return KeyCode::Print;
        case SDL_SCANCODE_APPLICATION: return KeyCode::Menu;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_LGUI: return KeyCode::LeftCommand;
        case SDL_SCANCODE_RGUI: return KeyCode::RightCommand;
        default: break;
    }
    // SDL numbers the scancodes F1 to F12 in one run, so the distance from F1 carries over.
    if (ks.scancode >= SDL_SCANCODE_F1 && ks.scancode <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (ks.scancode - SDL_SCANCODE_F1));
    // InputState::Apply drops None, so an unmapped key changes no state.
    return KeyCode::None;
}

// SDL counts left 1, middle 2, right 3, whereas the engine has right at 1 and middle at 2. Other
// buttons give -1, which HandleSdlEvent leaves out.
int MouseButtonFromSdl(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

// Types without a case become Unknown, which makes KindOf fall back on the vendor id.
GamepadModel ModelFromSdl(SDL_GameControllerType t) {
    switch (t) {
        case SDL_CONTROLLER_TYPE_XBOX360: return GamepadModel::Xbox360;
        case SDL_CONTROLLER_TYPE_XBOXONE: return GamepadModel::XboxOne;
        case SDL_CONTROLLER_TYPE_PS3: return GamepadModel::PS3;
        case SDL_CONTROLLER_TYPE_PS4: return GamepadModel::PS4;
        case SDL_CONTROLLER_TYPE_PS5: return GamepadModel::PS5;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return GamepadModel::SwitchPro;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT: return GamepadModel::JoyConLeft;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT: return GamepadModel::JoyConRight;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return GamepadModel::JoyConPair;
        case SDL_CONTROLLER_TYPE_VIRTUAL: return GamepadModel::Virtual;
        default: return GamepadModel::Unknown;
    }
}

// A listed model decides alone; Unknown and Virtual fall out of the switch to the vendor test, and
// a vendor not tested for gives Other.
GamepadKind KindOf(GamepadModel m, uint16_t vendor) {
    switch (m) {
        case GamepadModel::Xbox360:
        case GamepadModel::XboxOne: return GamepadKind::Xbox;
        case GamepadModel::PS3:
        case GamepadModel::PS4:
        case GamepadModel::PS5: return GamepadKind::PlayStation;
        case GamepadModel::SwitchPro:
        case GamepadModel::JoyConLeft:
        case GamepadModel::JoyConRight:
        case GamepadModel::JoyConPair: return GamepadKind::Nintendo;
        default: break;
    }
    // Unknown models: the maker decides the family.
    if (vendor == 0x045e) return GamepadKind::Xbox;
    if (vendor == 0x054c) return GamepadKind::PlayStation;
    if (vendor == 0x057e) return GamepadKind::Nintendo;
    return GamepadKind::Other;
}

// Gives a finger the smallest id that no other tracked finger holds and remembers it until
// ReleaseFinger. With 0 and 2 taken, a new finger gets 1.
int SmallFingerId(int64_t sdlFinger) {
    auto& ids = S().sdlFingerIds;
    if (auto it = ids.find(sdlFinger); it != ids.end()) return it->second;
    int id = 0;
    for (bool used = true; used; ++id) {
        used = false;
        for (auto& [k, v] : ids)
            if (v == id) used = true;
        // Leaving by break skips the loop's increment, so id still holds the free number
        // afterwards.
        if (!used) break;
    }
    ids[sdlFinger] = id;
    return id;
}

void ReleaseFinger(int64_t sdlFinger) { S().sdlFingerIds.erase(sdlFinger); }

}  // namespace

// Gamepad declares this struct a friend, and that is what lets these functions write its private
// fields.
struct GamepadDriver {
static void OpenController(int deviceIndex) {
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::Error(std::string("Input: cannot open game controller: ") + SDL_GetError());
        return;
    }
    SDL_Joystick* js = SDL_GameControllerGetJoystick(gc);
    int inst = SDL_JoystickInstanceID(js);
    for (auto& p : S().pads)
        if (p->sdlInstance_ == inst) {
            // SDL counts opens of the same controller, so this close only undoes the open above
            // and the known pad keeps working.
            SDL_GameControllerClose(gc);  // already known (added at start-up and by event)
            return;
        }
    auto pad = std::make_shared<Gamepad>();
    // Scripted pads draw from the same counter, so the two kinds cannot share an id.
    pad->id_ = S().nextPadId++;
    pad->sdlInstance_ = inst;
    pad->sdlController_ = gc;
    const char* nm = SDL_GameControllerName(gc);
    // SDL may answer null here, and a std::string must not be built from that.
    pad->name_ = nm ? nm : "Game Controller";
    char guid[64] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(js), guid, sizeof guid);
    pad->guid_ = guid;
    pad->vendor_ = SDL_GameControllerGetVendor(gc);
    pad->product_ = SDL_GameControllerGetProduct(gc);
    pad->model_ = ModelFromSdl(SDL_GameControllerGetType(gc));
    pad->kind_ = KindOf(pad->model_, pad->vendor_);
    // SDL's rumble call drives two motors together, so a controller has both or none.
    pad->motors_ = SDL_GameControllerHasRumble(gc) ? 2 : 0;
    // The pad joins the list before the listeners hear of it, so they can already look it up by
    // id.
    S().pads.push_back(pad);
    Log::Info("Input: controller connected: " + pad->name_);
    InputState::NotifyPad(*pad, true);
}

static void CloseController(int instance) {
    auto& pads = S().pads;
    for (auto it = pads.begin(); it != pads.end(); ++it) {
        if ((*it)->sdlInstance_ != instance) continue;
        // This reference keeps the pad alive past the erase, since it is still closed, logged and
        // passed to the listeners, who find it already gone from the list. The return at the end
        // matters too, because the erase has invalidated the iterator.
        auto pad = *it;
        pads.erase(it);
        if (pad->sdlController_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->sdlController_));
        pad->sdlController_ = nullptr;
        Log::Info("Input: controller disconnected: " + pad->name_);
        InputState::NotifyPad(*pad, false);
        return;
    }
}

static void HandleSdlEvent(const SDL_Event& e) {
    auto& st = S();
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat makes no key change, but the lines below still run for it, so a held
            // Backspace keeps adding "\b" to the text.
            if (!e.key.repeat) st.Apply(InputEvent::Key(FromSdl(e.key.keysym), true));
            // SDL sends no text event for Backspace or Enter, so their characters are added by
            // hand.
            if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) st.Apply(InputEvent::Chars("\b"));
            if (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)
                st.Apply(InputEvent::Chars("\n"));
            break;
        case SDL_KEYUP: st.Apply(InputEvent::Key(FromSdl(e.key.keysym), false)); break;
        case SDL_TEXTINPUT: st.Apply(InputEvent::Chars(e.text.text)); break;
        case SDL_MOUSEMOTION:
            st.mousePresent = true;
            // SDL measures y from the top: with a screen height of 1080, its y of 100 becomes 980.
            st.Apply(InputEvent::Mouse(Vector2(static_cast<float>(e.motion.x),
                                               static_cast<float>(st.screenH - e.motion.y))));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = MouseButtonFromSdl(e.button.button);
            st.mousePresent = true;
            // The position is applied before the button, so a press is read at the place where it
            // happened even if no motion event came first.
            st.Apply(InputEvent::Mouse(
                Vector2(static_cast<float>(e.button.x), static_cast<float>(st.screenH - e.button.y))));
            if (b >= 0) st.Apply(InputEvent::Button(b, e.type == SDL_MOUSEBUTTONDOWN));
            break;
        }
        case SDL_MOUSEWHEEL: {
            // SDL reverses the wheel values under natural scrolling and marks them as flipped; the
            // factor of -1 restores the usual sign.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            st.Apply(InputEvent::Wheel(Vector2(dir * e.wheel.x, dir * e.wheel.y)));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions arrive as fractions of the window with y downwards: (0.5, 0.25) on
            // 1920 x 1080 becomes (960, 810).
            Vector2 p(e.tfinger.x * st.screenW, (1.0f - e.tfinger.y) * st.screenH);
            int id = SmallFingerId(e.tfinger.fingerId);
            st.touchSupported = true;
            if (e.type == SDL_FINGERDOWN) st.Apply(InputEvent::TouchAt(InputEvent::TouchBegin, id, p));
            if (e.type == SDL_FINGERMOTION) st.Apply(InputEvent::TouchAt(InputEvent::TouchMove, id, p));
            if (e.type == SDL_FINGERUP) {
                // Apply ignores the position of an end, so a move goes first to bring the last
                // stretch into position and deltaPosition.
                st.Apply(InputEvent::TouchAt(InputEvent::TouchMove, id, p));
                st.Apply(InputEvent::TouchAt(InputEvent::TouchEnd, id, p));
                ReleaseFinger(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) st.Apply(InputEvent::Focus(true));
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) st.Apply(InputEvent::Focus(false));
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(e.window.data1, e.window.data2);
            // A minimised window is the desktop's form of the application going to the background.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                static bool minimized = false;
                const bool now = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
                // Only a real change is passed on: SDL also reports a restore when a maximised
                // window returns to normal size, and that must not look like a resume. Before the
                // engine is initialised nothing is sent or remembered.
                if (now != minimized && Engine::initialized()) {
                    minimized = now;
                    Engine::SendApplicationPause(now);
                }
            }
            break;
        // For this event the number is a device index, for the removal below it is the instance
        // id; the two are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED: GamepadDriver::OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        case SDL_SENSORUPDATE:
            if (st.accelSensor && e.sensor.which == SDL_SensorGetInstanceID(static_cast<SDL_Sensor*>(st.accelSensor))) {
                // m/s² to g; SDL's device axes: x right, y up, z out of the screen.
                constexpr float g = 9.80665f;
                // A reading of (0, 0, 9.80665) becomes (0, 0, -1). The value is stored directly,
                // without passing through Apply.
                st.acceleration = Vector3(e.sensor.data[0] / g, e.sensor.data[1] / g, -e.sensor.data[2] / g);
            }
            break;
        case SDL_QUIT: Application::Quit(); break;
        default: break;
    }
}

// Samples the current state instead of following SDL's button and axis events. Casting the loop
// index requires GamepadButton and GamepadAxis to keep SDL's order; reordering either would
// silently swap controls.
static void ReadControllers() {
    for (auto& p : S().pads) {
        auto* gc = static_cast<SDL_GameController*>(p->sdlController_);
        // Scripted pads have no SDL handle; skipping them keeps the buttons and axes that Apply
        // set.
        if (!gc) continue;
        for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
            p->buttons_[b] = SDL_GameControllerGetButton(gc, static_cast<SDL_GameControllerButton>(b)) != 0;
        for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
            // SDL's axes run from -32768 to 32767, so the lowest value divides to slightly below
            // -1 and needs the clamp.
            float v = SDL_GameControllerGetAxis(gc, static_cast<SDL_GameControllerAxis>(a)) / 32767.0f;
            v = std::clamp(v, -1.0f, 1.0f);
            // SDL's stick y grows downwards; ours grows upwards.
            if (a == static_cast<int>(GamepadAxis::LeftStickY) || a == static_cast<int>(GamepadAxis::RightStickY)) v = -v;
            p->axes_[a] = v;
        }
    }
}

};

namespace {

// Locked uses SDL's relative mouse mode and Confined a window grab; None asks for both to be off.
// A locked cursor stays hidden whatever cursorVisible says.
void ApplyCursor() {
    auto& st = S();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetRelativeMouseMode(st.lockMode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    if (SDL_Window* w = SDL_GetKeyboardFocus())
        SDL_SetWindowGrab(w, st.lockMode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(st.cursorVisible && st.lockMode != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

// ---- InputState ----

void InputState::NotifyPad(const Gamepad& pad, bool connected) {
    // Because of the copy, a listener added during the call first hears of the next change.
    auto listeners = Instance().padListeners;  // a listener may remove itself
    for (auto& [id, fn] : listeners) fn(pad, connected);
}

// Has to run before the new poll's events are applied, since it wipes the edge flags, text and
// scroll that those events write. Held keys and buttons, the pointer and live touches carry over.
void InputState::BeginFrame() {
    keysDown.reset();
    keysUp.reset();
    text.clear();
    scroll = Vector2();
    for (auto& b : mouseDown) b = false;
    for (auto& b : mouseUp) b = false;
    // Finished touches leave here, after one frame in which they could be read. The deferred
    // events run later, so touches that those events end still get their own frame in the list.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                  touches.end());
    // The reset to Stationary must precede the deferred ends: Apply puts off an end while the
    // phase is Began, so with the old phase a short tap would be deferred again and again.
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    // Ends that arrived in the frame their touch began, and keys and mouse buttons that changed twice,
    // are seen one frame later.
    auto deferred = std::move(deferredEnds);
    // Apply may defer an event once more while the loop below runs, so the list is emptied first
    // and the loop walks its own copy. If a key is pressed, released and pressed within one frame,
    // the first press counts at once, the release in the next frame and the second press in the
    // one after.
    deferredEnds.clear();
    for (auto& e : deferred) Apply(e);
    // Copied before this poll writes new button values, so GetButtonDown and GetButtonUp compare
    // this poll with the previous one.
    for (auto& p : pads) p->prevButtons_ = p->buttons_;
}

// Points into the touches vector, so the result is valid only until a touch is added or removed.
Touch* InputState::FindTouch(int id) {
    for (auto& t : touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Applies one change to the state. Mouse button, pad button and pad axis numbers are range-checked
// here, and one out of range is ignored.
void InputState::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::KeyChange: {
            // Keeps the bit for None clear, so anyKey does not report unmapped keys.
            if (e.key == KeyCode::None) break;
            size_t k = static_cast<size_t>(e.key);
            // Like mouse buttons, a key changes once per frame: a tap shorter than a frame is held for
            // this frame and released in the next, so readers that compare held states see it.
            const bool waiting = std::any_of(deferredEnds.begin(), deferredEnds.end(), [&](const InputEvent& d) {
                return d.type == InputEvent::KeyChange && d.key == e.key;
            });
            // An event behind a deferred one for the same key must wait too, or it would overtake
            // it. Otherwise it waits when the key already has an edge this frame and the new state
            // differs from the held one; a repeat of the held state passes through and changes
            // nothing.
            if (waiting || ((keysDown[k] || keysUp[k]) && e.down != keys[k])) {
                deferredEnds.push_back(e);
                break;
            }
            // The edges come from the difference to the held state, so they are set before keys is
            // updated. A second down for a held key gives no new edge.
            if (e.down && !keys[k]) keysDown.set(k);
            if (!e.down && keys[k]) keysUp.set(k);
            keys.set(k, e.down);
            break;
        }
        case InputEvent::TextIn: text += e.text; break;
        case InputEvent::MouseMove: mouse = e.pos; break;
        case InputEvent::MouseButton: {
            if (e.button < 0 || e.button >= kMouseButtons) break;
            // One change per button and frame: a click shorter than a frame is pressed in this frame and
            // released in the next, so readers that handle a press or a release per frame see both.
            const bool waiting = std::any_of(deferredEnds.begin(), deferredEnds.end(), [&](const InputEvent& d) {
                return d.type == InputEvent::MouseButton && d.button == e.button;
            });
            if (waiting || ((mouseDown[e.button] || mouseUp[e.button]) && e.down != mouseHeld[e.button])) {
                deferredEnds.push_back(e);
                break;
            }
            if (e.down && !mouseHeld[e.button]) mouseDown[e.button] = true;
            if (!e.down && mouseHeld[e.button]) mouseUp[e.button] = true;
            mouseHeld[e.button] = e.down;
            // Mouse buttons are also keys, from KeyCode::Mouse0 on, so GetKey and anyKey see them;
            // this needs those codes to be consecutive. A deferred button event leaves before this
            // line, so its key change is held back with it.
            Apply(InputEvent::Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + e.button), e.down));
            break;
        }
        case InputEvent::MouseWheel: scroll += e.pos; break;
        case InputEvent::TouchBegin: {
            // A begin for a finger already in the list restarts that touch in place, which avoids
            // two entries with one id.
            if (Touch* t = FindTouch(e.finger)) {
                t->phase = TouchPhase::Began;
                t->position = e.pos;
                t->deltaPosition = Vector2();
            } else {
                Touch nt;
                nt.fingerId = e.finger;
                nt.position = e.pos;
                nt.phase = TouchPhase::Began;
                touches.push_back(nt);
            }
            break;
        }
        case InputEvent::TouchMove:
            // Moves add up within a frame: x going from 10 to 14 and on to 20 gives a delta of 10.
            // A touch that began this frame keeps the phase Began, so the move does not hide its
            // start. Moves of unknown fingers are ignored.
            if (Touch* t = FindTouch(e.finger)) {
                t->deltaPosition += e.pos - t->position;
                t->position = e.pos;
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            break;
        case InputEvent::TouchEnd:
        case InputEvent::TouchCancel:
            if (Touch* t = FindTouch(e.finger)) {
                // Ending the touch now would overwrite Began before a reader had seen it.
                if (t->phase == TouchPhase::Began) {
                    deferredEnds.push_back(e);
                } else {
                    t->phase = e.type == InputEvent::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
                }
            }
            break;
        case InputEvent::Accel: acceleration = e.accel; break;
        case InputEvent::Orientation: deviceOrientation = static_cast<DeviceOrientation>(e.button); break;
        case InputEvent::FocusChange:
            // A repeated report of the same focus does nothing, so the callbacks run once per
            // change.
            if (focused != e.down) {
                focused = e.down;
                if (!focused) {  // keys released while away would otherwise stay held
                    // The releases are taken from the held bits, so this loop must run before keys
                    // is reset. Readers see an ordinary release: GetKeyUp is true and GetKey
                    // false.
                    for (size_t k = 0; k < keys.size(); ++k)
                        if (keys[k]) keysUp.set(k);
                    keys.reset();
                    for (int b = 0; b < kMouseButtons; ++b) {
                        if (mouseHeld[b]) mouseUp[b] = true;
                        mouseHeld[b] = false;
                    }
                }
                // Stored before the callback, so code run by SendApplicationFocus already reads
                // the new value.
                Application::isFocused = focused;
                if (Engine::initialized()) Engine::SendApplicationFocus(focused);
            }
            break;
        case InputEvent::PadAdd: {
            auto pad = std::make_shared<Gamepad>();
            // ScriptedInput::AddGamepad drew this id earlier and has already returned it to its
            // caller.
            pad->id_ = e.finger;
            pad->scripted_ = true;
            pad->name_ = e.text;
            pad->kind_ = e.padKind;
            pad->motors_ = e.button;
            pads.push_back(pad);
            NotifyPad(*pad, true);
            break;
        }
        case InputEvent::PadRemove:
            // Matches scripted pads alone, so a script cannot take away a controller that SDL
            // holds open.
            for (auto it = pads.begin(); it != pads.end(); ++it)
                if ((*it)->id_ == e.finger && (*it)->scripted_) {
                    auto pad = *it;
                    pads.erase(it);
                    NotifyPad(*pad, false);
                    break;
                }
            break;
        case InputEvent::PadButton:
            // An id without a pad matches nothing and the event is dropped. On an SDL pad the
            // value lasts until ReadControllers samples the device in the next poll.
            for (auto& p : pads)
                if (p->id_ == e.finger && e.button >= 0 && e.button < static_cast<int>(GamepadButton::Count))
                    p->buttons_[e.button] = e.down;
            break;
        case InputEvent::PadAxis:
            for (auto& p : pads)
                if (p->id_ == e.finger && e.button >= 0 && e.button < static_cast<int>(GamepadAxis::Count))
                    p->axes_[e.button] = std::clamp(e.value, -1.0f, 1.0f);
            break;
    }
}

// ---- InputSystem ----

void InputSystem::Init() {
    // A repeated call returns at once, so several callers can ask for input without agreeing on
    // who goes first.
    if (gInit) return;
    gInit = true;
    // Lets controllers keep reporting while the window is in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse never fakes touches
    // Failure here is logged and not fatal; keyboard, mouse and scripted input do not depend on
    // it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        gSdlControllers = true;
    } else {
        Log::Info(std::string("Input: no game controller support: ") + SDL_GetError());
    }
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Takes the first accelerometer. Without one, acceleration stays zero unless a script sets
        // it.
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                S().accelSensor = SDL_SensorOpen(i);
                break;
            }
    }
    // The id is kept so that Shutdown can take the hook out again.
    gHookId = Engine::AddHook(FramePhase::Input, [] { Update(); }, -100);
}

bool InputSystem::initialized() { return gInit; }

void InputSystem::Update() {
    auto& st = S();
    st.BeginFrame();
    // A run with neither controllers nor video skips SDL; the scripted events below still work
    // there.
    if (gSdlControllers || SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e) == 1) {
            GamepadDriver::HandleSdlEvent(e);
            // Listeners run after the event has reached the state, and from a copy, so one may add
            // or remove listeners while it runs.
            auto listeners = gListeners;
            for (auto& [id, fn] : listeners) fn(e);
        }
        // Placed after the event loop, so a controller that was just opened is sampled in the same
        // poll.
        GamepadDriver::ReadControllers();
    }
    // Scripts come after the devices, so for the pointer position or a pad axis they have the last
    // word in a frame. The queue is moved out first: events that a callback queues during the loop
    // wait for the next poll.
    auto queued = std::move(st.scripted);
    st.scripted.clear();
    for (auto& e : queued) st.Apply(e);
    double now = Time::realtimeSinceStartup();
    for (auto& p : st.pads) p->UpdateVibration(now);
    // Cursor changes are gathered up to this point, so several calls in one frame reach SDL as
    // one.
    if (st.cursorDirty) {
        st.cursorDirty = false;
        ApplyCursor();
    }
    // Comes last, so the callbacks see the finished state of this poll.
    auto post = st.postPoll;
    for (auto& [id, fn] : post) fn();
}

// Clears held keys, touches, pads and the queued and deferred events. Pointer position, cursor
// settings, screen size, listeners and post-poll callbacks stay as they are.
void InputSystem::Reset() {
    auto& st = S();
    // Gamepad does not close its SDL handle when destroyed, so this has to happen before the list
    // is cleared.
    for (auto& p : st.pads)
        if (p->sdlController_) SDL_GameControllerClose(static_cast<SDL_GameController*>(p->sdlController_));
    st.pads.clear();
    st.keys.reset();
    st.keysDown.reset();
    st.keysUp.reset();
    st.text.clear();
    st.touches.clear();
    st.deferredEnds.clear();
    st.scripted.clear();
    st.sdlFingerIds.clear();
    for (int b = 0; b < InputState::kMouseButtons; ++b) st.mouseHeld[b] = st.mouseDown[b] = st.mouseUp[b] = false;
    st.scroll = Vector2();
    st.acceleration = Vector3();
    st.deviceOrientation = DeviceOrientation::Unknown;
    st.screenOrientation = ScreenOrientation::LandscapeLeft;
    st.focused = true;
    // Controllers still plugged in are announced again by the next poll.
    if (gSdlControllers) {
        // The range covers added, removed and remapped events, so stale ones do not reach the next
        // poll. The loop then opens what is plugged in now, under new ids, and the pad listeners
        // are told during this call.
        SDL_FlushEvents(SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i)) GamepadDriver::OpenController(i);
    }
}

void InputSystem::Shutdown() {
    Reset();
    auto& st = S();
    // Reset has just reopened the controllers that are plugged in, so their handles are closed
    // again before SDL's subsystem quits.
    for (auto& p : st.pads)
        if (p->sdlController_) SDL_GameControllerClose(static_cast<SDL_GameController*>(p->sdlController_));
    st.pads.clear();
    if (st.accelSensor) SDL_SensorClose(static_cast<SDL_Sensor*>(st.accelSensor));
    st.accelSensor = nullptr;
    if (gHookId >= 0) Engine::RemoveHook(gHookId);
    gHookId = -1;
    if (gSdlControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    gSdlControllers = false;
    // With the flag cleared, Init can start the system afresh.
    gInit = false;
}

int InputSystem::AddEventListener(std::function<void(const SDL_Event&)> fn) {
    // Ids count up and are not reused, so removing with an old id cannot hit another listener.
    int id = gNextListener++;
    gListeners[id] = std::move(fn);
    return id;
}

void InputSystem::RemoveEventListener(int id) { gListeners.erase(id); }

// ---- Gamepad ----

void Gamepad::SetVibration(int motor, float level, float seconds) {
    // A motor the pad lacks is ignored. The level is limited to 0..1, and a negative time counts
    // as 0, which leaves the motor off.
    if (motor < 0 || motor >= motors_ || motor >= 2) return;
    double now = Time::realtimeSinceStartup();
    motorLevel_[motor] = std::clamp(level, 0.0f, 1.0f);
    motorUntil_[motor] = now + std::max(seconds, 0.0f);
    SendRumble(now);
}

// With the end times at 0, SendRumble works out silence for both motors and passes it to SDL if a
// level was running.
void Gamepad::StopVibration() {
    motorLevel_ = {};
    motorUntil_ = {};
    SendRumble(Time::realtimeSinceStartup());
}

// Compares with the clock at the moment of the call, so it drops to 0 on time even before the next
// poll has stopped the motor.
float Gamepad::vibrationLevel(int motor) const {
    if (motor < 0 || motor >= 2) return 0;
    return Time::realtimeSinceStartup() < motorUntil_[motor] ? motorLevel_[motor] : 0.0f;
}

// Switches off motors whose time has run out. Testing for a level above 0 makes this happen once
// per run; without it, later polls would count as changes too.
void Gamepad::UpdateVibration(double now) {
    bool changed = false;
    for (int m = 0; m < 2; ++m)
        if (motorLevel_[m] > 0 && now >= motorUntil_[m]) {
            motorLevel_[m] = 0;
            changed = true;
        }
    if (changed) SendRumble(now);
}

// SDL takes one duration for both motors, so the later end is used. Motor 0 for 2 s and motor 1
// for 0.5 s go out together with 2000 ms; when 0.5 s have passed, UpdateVibration calls again and
// motor 0 is sent alone for the remaining 1500 ms.
void Gamepad::SendRumble(double now) {
    std::array<float, 2> lv{};
    double until = now;
    for (int m = 0; m < 2; ++m)
        if (now < motorUntil_[m]) {
            lv[m] = motorLevel_[m];
            until = std::max(until, motorUntil_[m]);
        }
    // Silence is sent once and then skipped. An unchanged level above 0 is sent again, because its
    // end time may have moved.
    if (lv == sentLevel_ && lv[0] == 0 && lv[1] == 0) return;
    sentLevel_ = lv;
    if (auto* gc = static_cast<SDL_GameController*>(sdlController_)) {
        // SDL ends the whole rumble at the given time; a shorter motor is re-sent when it ends.
        auto ms = static_cast<Uint32>(std::ceil((until - now) * 1000.0));
        // Levels scale to SDL's 16-bit range, so 0.5 becomes 32767. The time was rounded up, so a
        // remainder below 1 ms does not turn into 0.
        SDL_GameControllerRumble(gc, static_cast<Uint16>(lv[0] * 65535.0f), static_cast<Uint16>(lv[1] * 65535.0f), ms);
    }
}

// ---- Gamepads ----

int Gamepads::count() { return static_cast<int>(S().pads.size()); }

Gamepad* Gamepads::Get(int index) {
    auto& p = S().pads;
    return index >= 0 && index < static_cast<int>(p.size()) ? p[index].get() : nullptr;
}

// Null for an id that is not in the list, which includes a scripted pad whose add event has not
// been polled yet.
Gamepad* Gamepads::ById(int id) {
    for (auto& p : S().pads)
        if (p->id() == id) return p.get();
    return nullptr;
}

std::vector<Gamepad*> Gamepads::All() {
    std::vector<Gamepad*> out;
    for (auto& p : S().pads) out.push_back(p.get());
    return out;
}

int Gamepads::AddConnectionListener(std::function<void(const Gamepad&, bool)> fn) {
    int id = S().nextListenerId++;
    S().padListeners[id] = std::move(fn);
    return id;
}

void Gamepads::RemoveConnectionListener(int id) { S().padListeners.erase(id); }

// ---- ScriptedInput ----

void ScriptedInput::KeyDown(KeyCode k) { S().scripted.push_back(InputEvent::Key(k, true)); }
void ScriptedInput::KeyUp(KeyCode k) { S().scripted.push_back(InputEvent::Key(k, false)); }
// The pointer counts as present at once, while the move itself waits in the queue for the next
// poll.
void ScriptedInput::MouseMove(Vector2 p) {
    S().mousePresent = true;
    S().scripted.push_back(InputEvent::Mouse(p));
}
void ScriptedInput::MouseButton(int b, bool down) {
    S().mousePresent = true;
    S().scripted.push_back(InputEvent::Button(b, down));
}
void ScriptedInput::Scroll(Vector2 d) { S().scripted.push_back(InputEvent::Wheel(d)); }
void ScriptedInput::Text(const std::string& t) { S().scripted.push_back(InputEvent::Chars(t)); }
void ScriptedInput::TouchBegin(int id, Vector2 p) {
    S().touchSupported = true;
    S().scripted.push_back(InputEvent::TouchAt(InputEvent::TouchBegin, id, p));
}
void ScriptedInput::TouchMove(int id, Vector2 p) { S().scripted.push_back(InputEvent::TouchAt(InputEvent::TouchMove, id, p)); }
// Apply does not read the position of an end or a cancel, so an empty one is passed. To lift at a
// new place, queue a TouchMove first.
void ScriptedInput::TouchEnd(int id) { S().scripted.push_back(InputEvent::TouchAt(InputEvent::TouchEnd, id, {})); }
void ScriptedInput::TouchCancel(int id) { S().scripted.push_back(InputEvent::TouchAt(InputEvent::TouchCancel, id, {})); }
void ScriptedInput::SetAcceleration(Vector3 g) {
    InputEvent e;
    e.type = InputEvent::Accel;
    e.accel = g;
    S().scripted.push_back(e);
}
void ScriptedInput::SetDeviceOrientation(DeviceOrientation o) {
    InputEvent e;
    e.type = InputEvent::Orientation;
    e.button = static_cast<int>(o);
    S().scripted.push_back(e);
}
void ScriptedInput::SetFocus(bool f) { S().scripted.push_back(InputEvent::Focus(f)); }

// The id is reserved and returned now, though the pad joins the list at the next poll. Button and
// axis events queued for it straight afterwards work, since the queue keeps its order. The limit
// of 2 motors is the size of Gamepad's motor arrays.
int ScriptedInput::AddGamepad(GamepadKind kind, const std::string& name, int motors) {
    InputEvent e;
    e.type = InputEvent::PadAdd;
    e.finger = S().nextPadId++;
    e.padKind = kind;
    e.text = name;
    e.button = std::clamp(motors, 0, 2);
    S().scripted.push_back(e);
    return e.finger;
}

void ScriptedInput::RemoveGamepad(int id) {
    InputEvent e;
    e.type = InputEvent::PadRemove;
    e.finger = id;
    S().scripted.push_back(e);
}

void ScriptedInput::GamepadButtonState(int id, GamepadButton b, bool down) {
    InputEvent e;
    e.type = InputEvent::PadButton;
    e.finger = id;
    e.button = static_cast<int>(b);
    e.down = down;
    S().scripted.push_back(e);
}

void ScriptedInput::GamepadAxisValue(int id, GamepadAxis a, float v) {
    InputEvent e;
    e.type = InputEvent::PadAxis;
    e.finger = id;
    e.button = static_cast<int>(a);
    e.value = v;
    S().scripted.push_back(e);
}

// Drops events still waiting for a poll; what was already applied, such as a held key, stays in
// force.
void ScriptedInput::Clear() { S().scripted.clear(); }

// ---- Input, Cursor, Screen ----

bool Input::GetKey(KeyCode k) { return k != KeyCode::None && k < KeyCode::Count && S().keys[static_cast<size_t>(k)]; }
// The bitset's operator[] does no range check, so Count and above are refused first.
bool Input::GetKeyDown(KeyCode k) { return k != KeyCode::None && k < KeyCode::Count && S().keysDown[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return k != KeyCode::None && k < KeyCode::Count && S().keysUp[static_cast<size_t>(k)]; }
bool Input::anyKey() { return S().keys.any(); }
bool Input::anyKeyDown() { return S().keysDown.any(); }
const std::string& Input::inputString() { return S().text; }
Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }
bool Input::mousePresent() { return S().mousePresent; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < InputState::kMouseButtons && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < InputState::kMouseButtons && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < InputState::kMouseButtons && S().mouseUp[b]; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// Returns a copy, which the caller may keep across polls. A bad index yields a default Touch with
// finger 0 and phase Began, which looks like a real one, so test touchCount first.
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    if (i < 0 || i >= static_cast<int>(t.size())) {
        Log::Error("Input.GetTouch: index out of range");
        return Touch{};
    }
    return t[i];
}
// Refers to the live list, which the next poll changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::touchSupported() { return S().touchSupported; }
Vector3 Input::acceleration() { return S().acceleration; }
DeviceOrientation Input::deviceOrientation() { return S().deviceOrientation; }
bool Input::focused() { return S().focused; }

CursorLockMode Cursor::lockState() { return S().lockMode; }
// Recorded now and handed to SDL during the next poll, so lockState can be ahead of the real
// cursor.
void Cursor::SetLockState(CursorLockMode m) {
    S().lockMode = m;
    S().cursorDirty = true;
}
bool Cursor::visible() { return S().cursorVisible; }
void Cursor::SetVisible(bool on) {
    S().cursorVisible = on;
    S().cursorDirty = true;
}

int Screen::width() { return S().screenW; }
int Screen::height() { return S().screenH; }
float Screen::dpi() { return S().dpi; }
// Without an area of its own, the answer is worked out from the current size at each call, so a
// resize needs no update here.
Rect Screen::safeArea() {
    auto& st = S();
    return st.safeAreaSet ? st.safeArea : Rect(0, 0, static_cast<float>(st.screenW), static_cast<float>(st.screenH));
}
// A zero or negative size is ignored and the last one kept, since mouse and touch positions are
// converted with it.
void Screen::SetSize(int w, int h) {
    if (w <= 0 || h <= 0) return;
    S().screenW = w;
    S().screenH = h;
}
void Screen::SetDpi(float d) { S().dpi = d > 0 ? d : 0; }
void Screen::SetSafeArea(const Rect& r) {
    S().safeArea = r;
    S().safeAreaSet = true;
}
// The stored rectangle remains but is no longer answered.
void Screen::ClearSafeArea() { S().safeAreaSet = false; }
ScreenOrientation Screen::orientation() { return S().screenOrientation; }
void Screen::SetOrientation(ScreenOrientation o) { S().screenOrientation = o; }

}  // namespace eng
