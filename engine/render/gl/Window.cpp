/*
 * Owns one SDL window and its OpenGL context, and keeps a cached drawable size in step with them.
 * Open takes a hold on SDL's video subsystem that Close gives back, and the failing paths in Open
 * after that point release it themselves. While the window is open, an SDL event watch feeds size
 * changes to RefreshSize, which the size and fullscreen setters also call. A null window_ means
 * closed, and the window operations then do nothing.
 */
#include "engine/render/gl/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Does not own the window. The latest successful Open takes it over, so closing an older window
// leaves a newer one in place.
Window* gCurrent = nullptr;

// Sees every event as SDL queues it, whoever polls the queue (the input service does).
int EventWatch(void* user, SDL_Event* e) {
    auto* w = static_cast<Window*>(user);
    if (e->type == SDL_WINDOWEVENT &&
        (e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e->window.event == SDL_WINDOWEVENT_RESIZED)) {
        // The size carried by the event is in window units, so the drawable is asked for its
        // pixels instead.
        w->RefreshSize();
    }
    return 0;
}

}  // namespace

Window::~Window() { Close(); }

Window* Window::current() { return gCurrent; }

bool Window::Open(const std::string& title, int width, int height, bool resizable) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // SDL's stand-in drivers show nothing: without a display there is no window, unless asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as not asking.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) && !(asked && *asked)) {
        error_ = "no display to open a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // A size larger than the display it opens on shrinks, keeping its shape, to leave room for the frame.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
        // The tighter side decides: 2000x1000 on a usable 1366x728 gives min(0.6147, 0.6552), so
        // the window becomes 1229x614. The floor of 1 keeps a very thin window from rounding to
        // zero.
        const double scale = std::min(0.9 * usable.w / width, 0.9 * usable.h / height);
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    if (!window_) {
        // Copied before the cleanup, which may replace SDL's error text.
        error_ = std::string("SDL window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        error_ = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_MakeCurrent(window_, glContext_);
    // Added once nothing can fail any more, so the error paths need not remove it. Size events
    // from before this point were not seen, hence the direct read that follows.
    SDL_AddEventWatch(EventWatch, this);
    RefreshSize();
    gCurrent = this;
    SDL_DisplayMode desktop{};
    std::string on;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) == 0)
        on = " on a " + std::to_string(desktop.w) + "x" + std::to_string(desktop.h) + " display";
    Log::Info("Window: " + std::to_string(width_) + "x" + std::to_string(height_) + on + " (" + (driver ? driver : "no driver name") + ")");
    return true;
}

void Window::Close() {
    if (!window_) return;
    // The watch holds this pointer, so it goes first; the context goes before the window it draws
    // to.
    SDL_DelEventWatch(EventWatch, this);
    if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    glContext_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (gCurrent == this) gCurrent = nullptr;
}

void Window::RefreshSize() {
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

void Window::SetSize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    RefreshSize();
}

void Window::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void Window::SetFullscreen(bool fullscreen) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        // Changes only when SDL accepts the switch, so the flag reports the real mode.
        fullscreen_ = fullscreen;
    }
    RefreshSize();
}

float Window::dpi() const {
    float ddpi = 0;
    if (window_ && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0) {
        return ddpi;
    }
    return 96.0f;
}

void Window::Present(int vSyncCount) {
    if (!window_) return;
    int interval = vSyncCount > 0 ? (vSyncCount > 1 ? 2 : 1) : 0;
    // The field starts at -100, which no interval equals, so the first Present sets it.
    if (interval != swapInterval_) {
        if (SDL_GL_SetSwapInterval(interval) != 0 && interval == 2) SDL_GL_SetSwapInterval(1);
        // Stores the interval asked for, even when 2 was refused and 1 tried, so a refusal is not
        // repeated each frame.
        swapInterval_ = interval;
    }
    SDL_GL_SwapWindow(window_);
}

}  // namespace eng
