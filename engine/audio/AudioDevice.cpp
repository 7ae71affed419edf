/*
 * Opens the program's one OpenAL device and context and closes them again. The output is a real
 * device, the null backend, or a loopback device whose sound is rendered by a hook at the end of
 * each frame, so sources advance with frame time. UseNullBackend and UseFrameClock only note a
 * wish and must come before Open. Open tries once and repeats that answer until Close.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glob.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {

ALCdevice* gDevice = nullptr;
ALCcontext* gContext = nullptr;
// Set by the first Open even if it fails, so later calls do not try the device again.
bool gTried = false;
bool gNull = false;
bool gForceNull = false;
bool gWantFrameClock = false;
std::mutex gMutex;

// The frame-clocked mixer: a loopback device rendered by hand after each frame.
constexpr int kFrameClockRate = 22050;
LPALCRENDERSAMPLESSOFT gRender = nullptr;
// Negative means no hook is installed, which is also how IsFrameClocked tells the modes apart.
int gRenderHook = -1;
double gSamplesOwed = 0;
std::array<ALshort, 2048> gScratch{};

// Renders what the frame's time is worth and carries the fraction over: at 60 frames a second
// about 367.5 samples are due, so 367 are followed by 368. Long frames go in pieces: one second is
// ten blocks of 2048 and one of 1570. The samples are thrown away.
void RenderFrame() {
    if (!gDevice || !gRender) return;
    gSamplesOwed += static_cast<double>(Time::unscaledDeltaTime()) * kFrameClockRate;
    int n = static_cast<int>(gSamplesOwed);
    gSamplesOwed -= n;
    while (n > 0) {
        const int k = std::min(n, static_cast<int>(gScratch.size()));
        gRender(gDevice, gScratch.data(), k);
        n -= k;
    }
}

// Roll-off is chosen per voice.
void UseVoiceDistanceModels() {
    // With the extension each source uses its own distance model; without it all share the one set
    // below.
    if (alIsExtensionPresent("AL_EXT_SOURCE_DISTANCE_MODEL")) alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

// A mono loopback device at a low rate: nobody listens, only the sources' clocks matter.
bool OpenFrameClocked() {
    // These are extension functions, looked up at run time and null where the library lacks them.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    gRender = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !gRender) return false;
    gDevice = open(nullptr);
    if (!gDevice) return false;
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                            ALC_FREQUENCY, kFrameClockRate, 0};
    gContext = alcCreateContext(gDevice, attrs);
    if (!gContext || !alcMakeContextCurrent(gContext)) {
        // Undoes everything, so that Open can go on with an ordinary device.
        if (gContext) alcDestroyContext(gContext);
        alcCloseDevice(gDevice);
        gContext = nullptr;
        gDevice = nullptr;
        return false;
    }
    gSamplesOwed = 0;
    gRenderHook = Engine::AddHook(FramePhase::EndOfFrame, RenderFrame);
    return true;
}

bool FileExists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// OpenAL Soft picks its backend once, at the first call, and a failed default device cannot fall
// back afterwards. So decide before that call whether any output can exist here at all.
bool AnyOutputLikely() {
    if (const char* s = std::getenv("PULSE_SERVER"); s && *s) return true;
    if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt) {
        std::string dir = rt;
        if (FileExists(dir + "/pulse/native") || FileExists(dir + "/pipewire-0")) return true;
    }
    // Looks for ALSA playback nodes, whose names end in p; capture-only hardware does not count.
    glob_t g{};
    bool found = ::glob("/dev/snd/pcmC*D*p", 0, nullptr, &g) == 0 && g.gl_pathc > 0;
    globfree(&g);
    return found;
}

}  // namespace

void AudioDevice::UseNullBackend() {
    std::lock_guard lock(gMutex);
    // Ignored once Open has run, since the backend is settled by then.
    if (!gTried) gForceNull = true;
}

void AudioDevice::UseFrameClock(bool on) {
    std::lock_guard lock(gMutex);
    if (!gTried) gWantFrameClock = on;
}

bool AudioDevice::IsFrameClocked() { return gContext != nullptr && gRenderHook >= 0; }

bool AudioDevice::Open() {
    std::lock_guard lock(gMutex);
    if (gTried) return gContext != nullptr;
    gTried = true;
    // A driver list set by the user outranks the guess about missing outputs, but not an explicit
    // wish for the null backend or the frame clock, which overwrites it.
    const char* userDrivers = std::getenv("ALSOFT_DRIVERS");
    // The frame clock's fallback is the null backend, and the library picks its backend at its
    // first call, which the loopback device is.
    if (gForceNull || gWantFrameClock || (!userDrivers && !AnyOutputLikely())) ::setenv("ALSOFT_DRIVERS", "null", 1);
    if (gWantFrameClock) {
        if (OpenFrameClocked()) {
            gNull = true;
            UseVoiceDistanceModels();
            Log::Info("Audio: opened the null output, mixed in step with the frames");
            return true;
        }
        Log::Info("Audio: no mixing on demand here; the null output runs on the real clock");
    }
    // Read again because the variable may have just been set. Only exactly "null" counts as the
    // null output.
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    gNull = drivers && std::string(drivers) == "null";

    gDevice = alcOpenDevice(nullptr);
    if (!gDevice) {
        Log::Error("Audio: no output device could be opened; sound is off");
        return false;
    }
    gContext = alcCreateContext(gDevice, nullptr);
    if (!gContext || !alcMakeContextCurrent(gContext)) {
        Log::Error("Audio: could not create an OpenAL context; sound is off");
        if (gContext) alcDestroyContext(gContext);
        alcCloseDevice(gDevice);
        gContext = nullptr;
        gDevice = nullptr;
        return false;
    }
    UseVoiceDistanceModels();
    // DeviceName takes no lock; if it did, this call would deadlock, as gMutex is already held.
    Log::Info(std::string("Audio: opened ") + (gNull ? "the null output" : DeviceName()));
    return true;
}

bool AudioDevice::IsOpen() { return gContext != nullptr; }
bool AudioDevice::IsNullBackend() { return gContext != nullptr && gNull; }

std::string AudioDevice::DeviceName() {
    if (!gDevice) return "";
    const char* s = alcGetString(gDevice, ALC_DEVICE_SPECIFIER);
    return s ? s : "";
}

void AudioDevice::Close() {
    std::lock_guard lock(gMutex);
    // The hook goes first, so that no frame renders from a closed device.
    if (gRenderHook >= 0) Engine::RemoveHook(gRenderHook);
    gRenderHook = -1;
    gRender = nullptr;
    if (gContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(gContext);
    }
    if (gDevice) alcCloseDevice(gDevice);
    gContext = nullptr;
    gDevice = nullptr;
    // Lets Open try again. The noted wishes and a changed ALSOFT_DRIVERS stay in force.
    gTried = false;
}

}  // namespace eng
