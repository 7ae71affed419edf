#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glob.h>
#include <sys/stat.h>

#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"

namespace eng {

namespace {

ALCdevice* gDevice = nullptr;
ALCcontext* gContext = nullptr;
bool gTried = false;
bool gNull = false;
bool gForceNull = false;
std::mutex gMutex;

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
    glob_t g{};
    bool found = ::glob("/dev/snd/pcmC*D*p", 0, nullptr, &g) == 0 && g.gl_pathc > 0;
    globfree(&g);
    return found;
}

}  // namespace

void AudioDevice::UseNullBackend() {
    std::lock_guard lock(gMutex);
    if (!gTried) gForceNull = true;
}

bool AudioDevice::Open() {
    std::lock_guard lock(gMutex);
    if (gTried) return gContext != nullptr;
    gTried = true;
    const char* userDrivers = std::getenv("ALSOFT_DRIVERS");
    if (gForceNull || (!userDrivers && !AnyOutputLikely())) ::setenv("ALSOFT_DRIVERS", "null", 1);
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
    // Roll-off is chosen per voice.
    if (alIsExtensionPresent("AL_EXT_SOURCE_DISTANCE_MODEL")) alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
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
    if (gContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(gContext);
    }
    if (gDevice) alcCloseDevice(gDevice);
    gContext = nullptr;
    gDevice = nullptr;
    gTried = false;
}

}  // namespace eng
