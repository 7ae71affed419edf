// A player-made campaign text as stored, sent through the cloud save or downloaded from another
// player: the campaign, mission and name readers and the cloud properties.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "editor/CustomCampaignData.h"

namespace {

// Feeds one text to three readers: cloud properties, translated name and whole campaign. The name
// and the campaign are each stored, loaded and stored again, and the two stored texts must match.
// A campaign that loads must also pass InRange for every mission.
bool InRange(const CustomMissionData& m) {
    if (m.locationID < 1 || m.locationID > 12 || m.tasks.size() > 6 || m.planes.size() > 12) return false;
    const eng::Vector3& h = m.customTerrainHeight;
    if (!std::isfinite(h.x) || !std::isfinite(h.y) || !std::isfinite(h.z)) return false;
    // Explicit heights are bounded only when the type is num. The finite test above has to come
    // first: a NaN makes each comparison here false and would slip through.
    if (m.terrainHeightType == eTerrainH::num && (h.x < 10 || h.x > 600 || std::abs(h.y) > 600 || std::abs(h.z) > 600)) return false;
    for (const auto& t : m.tasks)
        if (t.type < 0 || t.type > 3 || t.count < 1 || t.count > 10 || t.waves < 1 || t.waves > 10) return false;
    for (const auto& p : m.planes)
        if (p.level < 1 || p.level > 5 || !CustomMissionData::IsSafeTemplateID(p.templateID)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    const std::string text(zelfuzz::Text(data, size));

    const auto props = CustomCampaignData::GetSaveCloudProperties(text);
    if (!props.empty() && props.size() != 5) std::abort();

    CustomMissionTranslatedText name;
    name.LoadFromString(text);
    const std::string nameSaved = name.StoreToString();
    CustomMissionTranslatedText nameAgain;
    nameAgain.LoadFromString(nameSaved);
    // Compared with the first stored text, not the input, since reading may normalise what was
    // typed.
    if (nameAgain.StoreToString() != nameSaved) std::abort();

    CustomCampaignData c;
    if (!c.LoadFromString(text)) return 0;
    if (c.missions.size() > 20) std::abort();
    const auto enemies = c.GetPossibleEnemies();
    for (const auto& m : c.missions) {
        if (!InRange(*m)) std::abort();
        if (std::find(enemies.begin(), enemies.end(), m->enemyNation) == enemies.end()) std::abort();
    }
    const std::string saved = c.StoreToString();
    // A '<' in the stored text must come from the input; the writer may not introduce one.
    if (saved.find('<') != std::string::npos && text.find('<') == std::string::npos) std::abort();
    CustomCampaignData again;
    if (!again.LoadFromString(saved) || again.StoreToString() != saved) std::abort();
    return 0;
}
