// The stored screen settings (full-screen mode, size, monitor, quality level) in the plain store, and
// their checked use at start: a size the display cannot show is not applied.
#pragma once

namespace eng {

class DisplayService;
class KeyValueStore;

struct ScreenSettings {
    /// Full-screen modes as stored: a full-screen window, or a window.
    static constexpr int fullScreenWindow = 1, windowed = 3;
    static constexpr const char* keyMode = "Screen_FullScreenMode";
    static constexpr const char* keyWidth = "Screen_Width";
    static constexpr const char* keyHeight = "Screen_Height";
    static constexpr const char* keyMonitor = "Screen_Monitor";
    static constexpr const char* keyQuality = "Screen_QualityLevel";

    int fullScreenMode = windowed;
    int width = 0, height = 0;
    int monitor = 0;
    int quality = -1;

    bool fullScreen() const { return fullScreenMode == fullScreenWindow; }
    /// What the store holds; -1 quality and a 0 size where nothing is stored.
    static ScreenSettings Load(const KeyValueStore& store);
    /// Writes every field (the caller flushes).
    void Save(KeyValueStore& store) const;
    /// Sets the stored size on the display when it fits its largest mode; whether it did. A monitor
    /// outside the displays reads as 0; the size stays the default window's otherwise.
    static bool ApplyAtStart(const KeyValueStore& store, DisplayService& display);
};

}  // namespace eng
