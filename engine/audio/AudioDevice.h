// The OpenAL output device and context: a real device, or OpenAL Soft's null backend where none exists.
#pragma once
#include <string>

namespace eng {

class AudioDevice {
public:
    /// Opens the device on first use; false when no output (not even the null backend) could be opened.
    static bool Open();
    static bool IsOpen();
    /// True when sound goes to no speaker: OpenAL Soft's null backend (no sound card, CI), or the
    /// frame-clocked mixer.
    static bool IsNullBackend();
    /// Asks for the null backend; only effective before the first Open (tests, headless runs).
    static void UseNullBackend();
    /// Headless runs with a fixed frame length: sound is mixed into nothing a frame's length at a time,
    /// so playback keeps step with the frames however fast they run, and a run repeats itself. Falls
    /// back to the null backend where the library cannot mix on demand. Only before the first Open.
    static void UseFrameClock(bool on = true);
    /// True when playback follows the frames (see UseFrameClock).
    static bool IsFrameClocked();
    static std::string DeviceName();
    /// Closes the context and device (end of the program).
    static void Close();
};

}  // namespace eng
