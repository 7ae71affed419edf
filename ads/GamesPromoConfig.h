// The cross-promotion catalogue's settings; it is handed the config lookup when it starts.
#pragma once
#include <functional>
#include <string>

class GamesPromoConfig {
public:
    /// The config lookup from key to value; none until the catalogue is initialised.
    static inline std::function<std::string(const std::string&)> GameConfig_GetConfigValue;
};
