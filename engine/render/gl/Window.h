// The game window: SDL2 with an OpenGL 3.3 core context, resizable, vertical sync and frame-rate cap.
#pragma once
#include <string>

struct SDL_Window;

namespace eng {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window and its context (current on return), shrunk to fit the display when larger;
    /// false with error() when it can't, or when there is no display to show it on.
    bool Open(const std::string& title, int width, int height, bool resizable = true);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    /// Drawable size in pixels (follows resizes).
    int width() const { return width_; }
    int height() const { return height_; }
    /// Resizes the window (the drawable follows on the next event).
    void SetSize(int width, int height);
    void SetTitle(const std::string& title);
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    /// Screen dots per inch (96 when the display doesn't say).
    float dpi() const;

    /// Swaps buffers with vSyncCount (0: off); the frame loop holds the frame-rate cap.
    void Present(int vSyncCount);
    /// Re-reads the drawable size; called from the SDL event watch on resizes.
    void RefreshSize();

    SDL_Window* sdlWindow() const { return window_; }
    /// The open window, if any.
    static Window* current();

private:
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    int width_ = 0, height_ = 0;
    int swapInterval_ = -100;
    bool fullscreen_ = false;
    std::string error_;
};

}  // namespace eng
