// A community reply: the campaign record, the list, the save download and the leaderboard. Whatever
// it holds, records stay within the count asked for, nations, difficulties and ratings in range, rows
// within their cap, names printable and short.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "online/CloudSave_UserSession.h"
#include "online/ServerWWW.h"

namespace {
void Check(const ServerCustomCampaignItem& i) {
    if (i.nation < -1 || i.nation > 4) std::abort();
    if (i.difficulty_lvl < 0 || i.difficulty_lvl > 3) std::abort();
    if (!std::isfinite(i.rating_avrg) || i.rating_avrg < 0 || i.rating_avrg > 5) std::abort();
    if (!std::isfinite(i.rating_weight) || !std::isfinite(i.difficulty_avrg)) std::abort();
    if (i.player_name.size() > 4 * ServerWWW::kMaxNameCodePoints) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    const std::string reply(zelfuzz::Text(data, size));
    Check(ServerWWW::ParseSaveParams(reply));
    if (auto item = ServerWWW::ParseSaveReply(reply)) Check(*item);
    std::vector<ServerCustomCampaignItem> list;
    int total = 0;
    if (ServerWWW::ParseListReply(reply, 7, list, total) && list.size() > 7) std::abort();
    for (const auto& i : list) Check(i);
    CloudSave_UserSession::logged_account_id = 3;
    const auto rows = ServerWWW::ParseLeaderboard(reply);
    if (rows.size() > ServerWWW::kMaxLeaderboardRows + 1) std::abort();
    for (const auto& r : rows) {
        if (r.account_id == 0) std::abort();
        for (unsigned char c : r.playerName)
            if (c < 0x20 || c == 0x7F) std::abort();
    }
    return 0;
}
