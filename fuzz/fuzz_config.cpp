// The downloaded or stored game config: "key=value" lines, read as texts, integers, floats, flags.
#include "FuzzSupport.h"
#include "core/config/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    ConfigLines lines = GameConfig::ReadConfigValues(zelfuzz::Text(data, size));
    for (const auto& [key, value] : lines) {
        (void)GameConfig::GetConfigValue(lines, key);
        (void)GameConfig::GetConfigValueAsInt(lines, key);
        (void)GameConfig::GetConfigValueAsFloat(lines, key);
        (void)GameConfig::GetConfigValueAsBool(lines, key);
    }
    return 0;
}
