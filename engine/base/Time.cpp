/*
 * Counts real seconds on a steady clock from static initialization, so changes to the system's
 * date do not move it.
 */
#include "engine/base/Time.h"

#include <chrono>

namespace eng {
namespace {
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
}

float Time::realtimeSinceStartup() {
    using namespace std::chrono;
    return duration<float>(steady_clock::now() - processStart).count();
}

}  // namespace eng
