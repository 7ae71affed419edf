// Displays and resolutions: SDL on a desktop, a scriptable fake when there is no video (headless).
#pragma once
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

struct DisplayMode {
    int width = 0, height = 0;
    int refreshRate = 0;  // Hz, 0 when unknown
    bool operator==(const DisplayMode&) const = default;
};

struct DisplayInfo {
    std::string name;
    int nativeWidth = 0, nativeHeight = 0;
    std::vector<DisplayMode> modes;  // largest first
};

class DisplayService {
public:
    virtual ~DisplayService() = default;
    virtual std::vector<DisplayInfo> Displays() const = 0;
    /// The display the game's window is on.
    virtual int currentDisplay() const = 0;
    /// The modes of the current display.
    std::vector<DisplayMode> Resolutions() const;
    /// The desktop mode of the current display.
    virtual DisplayMode CurrentResolution() const = 0;
    /// The window's size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool fullScreen() const = 0;
    /// Resizes the window, or switches to full screen in the closest mode.
    virtual void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0) = 0;
};

/// The real displays through SDL's video subsystem; the window is the one rendering set.
class SdlDisplayService : public DisplayService {
public:
    void SetWindow(SDL_Window* window) { window_ = window; }
    std::vector<DisplayInfo> Displays() const override;
    int currentDisplay() const override;
    DisplayMode CurrentResolution() const override;
    int width() const override;
    int height() const override;
    bool fullScreen() const override;
    void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0) override;

private:
    SDL_Window* Window() const;
    SDL_Window* window_ = nullptr;
};

/// Displays made up by a test (or one 1280×720 display at 60 Hz when headless).
class FakeDisplayService : public DisplayService {
public:
    FakeDisplayService();
    std::vector<DisplayInfo> displays;
    int current = 0;
    int windowWidth = 1280, windowHeight = 720;
    bool isFullScreen = false;
    /// Every SetResolution call, in order.
    std::vector<DisplayMode> requested;

    std::vector<DisplayInfo> Displays() const override { return displays; }
    int currentDisplay() const override { return current; }
    DisplayMode CurrentResolution() const override;
    int width() const override { return windowWidth; }
    int height() const override { return windowHeight; }
    bool fullScreen() const override { return isFullScreen; }
    void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0) override;
};

class Display {
public:
    /// The installed service; without one, SDL's when its video runs, else a headless fake.
    static DisplayService& Instance();
    static void Install(std::shared_ptr<DisplayService> service);
};

}  // namespace eng
