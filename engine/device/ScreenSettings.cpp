/*
 * Checks stored window settings against a display's modes before they are used. Load and Save are
 * a plain round trip over one set of keys, while ApplyAtStart reads through Load, measures the
 * chosen display and then either sets the resolution or leaves the window as it is.
 */
#include "engine/device/ScreenSettings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/io/KeyValueStore.h"

namespace eng {

ScreenSettings ScreenSettings::Load(const KeyValueStore& store) {
    ScreenSettings s;
    // Only 1 counts as full screen: a stored 0 or 2 reads as 3, and a Save of the result writes
    // that 3 back.
    s.fullScreenMode = store.GetInt(keyMode, windowed) == fullScreenWindow ? fullScreenWindow : windowed;
    s.width = store.GetInt(keyWidth, 0);
    s.height = store.GetInt(keyHeight, 0);
    s.monitor = store.GetInt(keyMonitor, 0);
    s.quality = store.GetInt(keyQuality, -1);
    return s;
}

void ScreenSettings::Save(KeyValueStore& store) const {
    store.SetInt(keyMode, fullScreenMode);
    store.SetInt(keyWidth, width);
    store.SetInt(keyHeight, height);
    store.SetInt(keyMonitor, monitor);
    store.SetInt(keyQuality, quality);
}

bool ScreenSettings::ApplyAtStart(const KeyValueStore& store, DisplayService& display) {
    if (!store.HasKey(keyWidth) || !store.HasKey(keyHeight)) return false;
    const ScreenSettings s = Load(store);
    const std::vector<DisplayInfo> displays = display.Displays();
    const int monitor = s.monitor >= 0 && s.monitor < static_cast<int>(displays.size()) ? s.monitor : 0;
    int maxW = 0, maxH = 0;
    if (monitor < static_cast<int>(displays.size())) {
        for (const DisplayMode& m : displays[static_cast<size_t>(monitor)].modes) {
            maxW = std::max(maxW, m.width);
            maxH = std::max(maxH, m.height);
        }
    }
    // With no display, or none of its modes known, both limits are still 0, so a stored 1280 x 720
    // is refused just like a zero size.
    if (s.width <= 0 || s.height <= 0 || s.width > maxW || s.height > maxH) {
        Log::Error("ScreenSettings: the stored size " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                   " does not fit the display, the default window stays");
        return false;
    }
    display.SetResolution(s.width, s.height, s.fullScreen());
    Log::Info("ScreenSettings: " + std::to_string(s.width) + " x " + std::to_string(s.height) +
              (s.fullScreen() ? " full screen" : " in a window"));
    return true;
}

}  // namespace eng
