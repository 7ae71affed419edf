#include "career/Player.h"

std::string Player::GetNationID() {
    switch (nation) {
        case eNation::us: return "US";
        case eNation::rus: return "RUS";
        case eNation::ger: return "GER";
        case eNation::jap: return "JP";
        default: return "EN";
    }
}
