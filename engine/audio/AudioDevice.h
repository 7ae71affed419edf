// The OpenAL output device and context: a real device, or OpenAL Soft's null backend where none exists.
#pragma once
#include <string>

namespace eng {

class AudioDevice {
public:
    /// Opens the device on first use; false when no output (not even the null backend) could be opened.
    static bool Open();
    static bool IsOpen();
    /// True when sound goes to OpenAL Soft's null backend (no sound card, CI).
    static bool IsNullBackend();
    /// Asks for the null backend; only effective before the first Open (tests, headless runs).
    static void UseNullBackend();
    static std::string DeviceName();
    /// Closes the context and device (end of the program).
    static void Close();
};

}  // namespace eng
