#include "core/devtools/FlightRange.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/text/Ascii.h"
#include "engine/text/Number.h"
#include "combat/damage/Hull.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "world/sky/Weather.h"

ZEL_REGISTER(FlightRange) { r.Field("location", &FlightRange::location); }

FlightRange::Choice FlightRange::ReadCommandLine(const std::vector<std::string>& args) {
    Choice c;
    for (size_t i = 0; i < args.size(); ++i) {
        if (eng::Ascii::EqualsIgnoreCase(args[i], "-desert")) {
            c.desert = true;
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-night")) {
            c.night = true;
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-weather")) {
            int n = -1;
            if (i + 1 >= args.size() || !eng::Number::TryParse(args[i + 1], n) || n < 0 || n > 5) {
                eng::Log::Error("FlightRange: -weather wants a number from 0 to 5; weather 0 serves");
                n = 0;
            }
            c.weather = n;
            if (i + 1 < args.size()) ++i;
        }
    }
    return c;
}

void FlightRange::Awake() {
    const Choice c = ReadCommandLine(eng::Device::CommandLineArgs());
    MissionGenerator::weather = c.weather;
    MissionGenerator::nightMission = c.night;
    MissionGenerator::areaBiome = c.desert ? eBiome::desert : eBiome::england;
    MissionGenerator::hType = eTerrainH::hills;
    // An enemy town, so the town's houses are targets.
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::enemy;
    if (!eng::Template::Instantiate(location)) eng::Log::Error("FlightRange: no location " + location);
    eng::GameObject::Create("Weather Loader")->AddComponent<WeatherLoader>();
    eng::Log::Info("FlightRange: " + WeatherLoader::TemplatePath() + " over " + location);
}

void FlightRange::Update() {
    if (Mission::gameOver && !over_) {
        over_ = true;
        eng::Log::Info("FlightRange: game over");
    } else if (!Mission::gameOver && over_ && !undone_) {
        undone_ = true;
        eng::Log::Error("FlightRange: game over undone");
    }
}
