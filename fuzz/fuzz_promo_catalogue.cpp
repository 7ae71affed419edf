// The downloaded promotion catalogue: "key=value" lines of settings and game records, with the
// remote config's promotion keys merged in front. Checks the reader's limits on what it keeps.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "ads/GamesPromoConfig.h"
#include "engine/text/Ascii.h"

// Resets the promotion settings, installs stand-alone callbacks for language and remote config,
// then reads the input as the catalogue and checks the games kept. The callbacks must be in place
// before ReadConfig.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    GamesPromoConfig::ResetForTests();
    GamesPromoConfig::configPath = "https://127.0.0.1/promo/catalogue.txt";
    GamesPromoConfig::Trl_GetCurrentLanguageCode = [] { return std::string("GE"); };
    GamesPromoConfig::GameConfig_GetConfigValue = [](const std::string& k) {
        return k == "GameID" ? std::string("own") : std::string();
    };
    GamesPromoConfig::GameConfig_GetConfigKeysAndValuesStartingWith = [](const std::string&) {
        TwoStringArrays kv;
        kv.array1 = {"GamesPromo_ShowIconTime"};
        // A decimal comma, so the merged show time also exercises that spelling.
        kv.array2 = {"2,5"};
        return kv;
    };
    GamesPromoConfig::ReadConfig(std::string(zelfuzz::Text(data, size)));
    const auto& games = *GamesPromoConfig::games;
    if (games.size() > GamesPromoConfig::kMaxGames) std::abort();
    // Finiteness is tested separately because NaN is not less than the minimum and would pass the
    // second test.
    if (!std::isfinite(GamesPromoConfig::ShowIconTime) || GamesPromoConfig::ShowIconTime < GamesPromoConfig::kMinShowIconTime)
        std::abort();
    for (const auto& g : games) {
        if (eng::Ascii::EqualsIgnoreCase(g.ID, "own")) std::abort();
        if (g.screensFiles.size() > GamesPromoConfig::kMaxScreens) std::abort();
        // Written as a negated range so that NaN, which fails both comparisons, aborts too.
        if (!(g.videoVolume >= 0 && g.videoVolume <= 1)) std::abort();
        if (g.openLink == "null") std::abort();
        // The limit counts code points while size() counts bytes; UTF-8 needs at most four bytes
        // for each.
        for (const std::string* s : {&g.title, &g.info, &g.descr, &g.openLink, &g.installLink})
            if (s->size() > 4 * GamesPromoConfig::kMaxValueCodePoints) std::abort();
    }
    return 0;
}
