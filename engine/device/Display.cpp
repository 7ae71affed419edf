/*
 * Reports displays, modes and window state and changes the window's size, either through SDL or
 * from plain fields of a fake. Callers get a service from Display::Instance, which prefers an
 * installed one and otherwise looks at whether SDL's video is running. The SDL service keeps no
 * copy of what it reports: each query asks SDL again about the window that was set or, failing
 * that, the current OpenGL window.
 */
#include "engine/device/Display.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"

namespace eng {

std::vector<DisplayMode> DisplayService::Resolutions() const {
    // The index is checked because the list can be empty while currentDisplay still answers 0, as
    // it does without video.
    auto all = Displays();
    int i = currentDisplay();
    return i >= 0 && i < static_cast<int>(all.size()) ? all[static_cast<size_t>(i)].modes : std::vector<DisplayMode>{};
}

SDL_Window* SdlDisplayService::Window() const { return window_ ? window_ : SDL_GL_GetCurrentWindow(); }

std::vector<DisplayInfo> SdlDisplayService::Displays() const {
    std::vector<DisplayInfo> out;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return out;
    // SDL returns a negative count on failure; the loop then does not run and the list stays
    // empty.
    int count = SDL_GetNumVideoDisplays();
    for (int d = 0; d < count; ++d) {
        DisplayInfo info;
        const char* name = SDL_GetDisplayName(d);
        // SDL counts from 0 but the made-up name counts from 1, so the first unnamed display is
        // "Display 1".
        info.name = name ? name : "Display " + std::to_string(d + 1);
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(d, &desktop) == 0) {
            info.nativeWidth = desktop.w;
            info.nativeHeight = desktop.h;
        }
        int modes = SDL_GetNumDisplayModes(d);
        for (int m = 0; m < modes; ++m) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(d, m, &mode) != 0) continue;
            DisplayMode dm{mode.w, mode.h, mode.refresh_rate};
            // SDL can list a mode once per pixel format, which DisplayMode does not hold. Two
            // entries of 1920×1080 at 60 Hz therefore compare equal and are kept once, in SDL's
            // order.
            if (std::find(info.modes.begin(), info.modes.end(), dm) == info.modes.end()) info.modes.push_back(dm);
        }
        out.push_back(std::move(info));
    }
    return out;
}

int SdlDisplayService::currentDisplay() const {
    SDL_Window* w = Window();
    // No window, or a failed lookup, counts as the first display, so the index is never negative.
    int i = w ? SDL_GetWindowDisplayIndex(w) : 0;
    return i < 0 ? 0 : i;
}

DisplayMode SdlDisplayService::CurrentResolution() const {
    SDL_DisplayMode mode{};
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(currentDisplay(), &mode) != 0) return {};
    return {mode.w, mode.h, mode.refresh_rate};
}

int SdlDisplayService::width() const {
    int w = 0, h = 0;
    if (SDL_Window* win = Window()) SDL_GetWindowSize(win, &w, &h);
    return w;
}

int SdlDisplayService::height() const {
    int w = 0, h = 0;
    if (SDL_Window* win = Window()) SDL_GetWindowSize(win, &w, &h);
    return h;
}

bool SdlDisplayService::fullScreen() const {
    SDL_Window* win = Window();
    // SDL's desktop full-screen flag contains this bit too, so both kinds of full screen count.
    return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlDisplayService::SetResolution(int width, int height, bool full, int refreshRate) {
    SDL_Window* win = Window();
    // A missing window and a size of zero or below both end here, with nothing changed.
    if (!win || width <= 0 || height <= 0) {
        Log::Error("Display: no window to set the resolution of");
        return;
    }
    if (full) {
        SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, refreshRate, nullptr}, got{};
        // The mode is set before the switch because SDL uses the window's stored mode on entering
        // full screen. A refresh rate of 0 lets SDL go by the desktop's. If no mode fits, the
        // switch still happens with the mode stored earlier.
        if (SDL_GetClosestDisplayMode(currentDisplay(), &want, &got)) SDL_SetWindowDisplayMode(win, &got);
        if (SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN) != 0)
            Log::Error(std::string("Display: full screen failed: ") + SDL_GetError());
    } else {
        // Full screen is left first, so that the new size applies to an ordinary window.
        SDL_SetWindowFullscreen(win, 0);
        SDL_SetWindowSize(win, width, height);
    }
}

FakeDisplayService::FakeDisplayService() {
    displays.push_back({"Headless", 1280, 720, {{1280, 720, 60}}});
}

DisplayMode FakeDisplayService::CurrentResolution() const {
    if (current < 0 || current >= static_cast<int>(displays.size())) return {};
    const auto& d = displays[static_cast<size_t>(current)];
    // The size is the native one and the rate comes from the first mode, so SetResolution does not
    // alter this answer.
    int hz = d.modes.empty() ? 0 : d.modes.front().refreshRate;
    return {d.nativeWidth, d.nativeHeight, hz};
}

void FakeDisplayService::SetResolution(int width, int height, bool full, int refreshRate) {
    // Recorded before the check, so a refused call such as 0×600 still shows in the list while the
    // window fields stay as they were.
    requested.push_back({width, height, refreshRate});
    if (width <= 0 || height <= 0) return;
    windowWidth = width;
    windowHeight = height;
    isFullScreen = full;
}

namespace {
std::mutex gMutex;
std::shared_ptr<DisplayService> gInstalled;
}  // namespace

DisplayService& Display::Instance() {
    std::lock_guard lock(gMutex);
    if (gInstalled) return *gInstalled;
    static SdlDisplayService sdl;
    static FakeDisplayService headless;
    // Chosen anew at each call: a caller gets the headless fake before SDL's video starts and the
    // SDL service afterwards. Both are static, so fields set on the fake last for the whole run.
    return SDL_WasInit(SDL_INIT_VIDEO) ? static_cast<DisplayService&>(sdl) : headless;
}

// Null brings back the automatic choice. Replacing a service may destroy the old one, so
// references obtained earlier must not be used unless someone else still owns it.
void Display::Install(std::shared_ptr<DisplayService> service) {
    std::lock_guard lock(gMutex);
    gInstalled = std::move(service);
}

}  // namespace eng
