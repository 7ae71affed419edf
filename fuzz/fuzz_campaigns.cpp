// The campaign progress text of a nation save ("cmp|id*100+mission|..."), as read when a career loads.
#include <cstdlib>

#include "FuzzSupport.h"
#include "missions/Campaigns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    Campaigns::LoadFromString(std::string(zelfuzz::Text(data, size)));
    if (Campaigns::campaigns.size() > Campaigns::kMaxEntries) std::abort();
    for (int e : Campaigns::campaigns) {
        if (e < 0) std::abort();
        Campaigns::ActivateCampaign(e / 100);
        const int m = Campaigns::GetCurrentMissionID();
        if (m < 0 || m >= 100) std::abort();
    }
    // What was read is written back the same way.
    const std::string saved = Campaigns::GetSaveString();
    Campaigns::LoadFromString(saved);
    if (Campaigns::GetSaveString() != saved) std::abort();
    Campaigns::campaigns.clear();
    return 0;
}
