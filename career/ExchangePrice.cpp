/*
 * Fills the labels with current prices each time they are enabled; a price that changes while a
 * label stays enabled shows at the next enable.
 */
#include "career/ExchangePrice.h"

#include "career/Player.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"

// "type" names the component in scene data.
ZEL_REGISTER(ExchangePrice) { r.Field("exchangeType", &ExchangePrice::type); }
ZEL_REGISTER(FuelForMission) {}

// The number before the colon is fixed by the type and the one after it comes from Player: a
// silver price of 20 reads "1:20". An unknown type gives an empty text.
std::string ExchangePrice::Text(int type) {
    switch (type) {
        case 0: return "1:" + std::to_string(Player::GoldFuelPrice());
        case 1: return "1:" + std::to_string(Player::SilverPrice());
        case 2: return "5:" + std::to_string(Player::FuelPrice());
        case 3: return "5:" + std::to_string(Player::ExpSilverPrice());
        default: return "";
    }
}

void ExchangePrice::OnEnable() {
    if (eng::TextMesh* t = GetComponent<eng::TextMesh>()) t->SetText(Text(type));
}

void FuelForMission::OnEnable() {
    if (eng::TextMesh* t = GetComponent<eng::TextMesh>()) t->SetText(std::to_string(Player::GetFuelAmountForPlanes()));
}
