/*
 * Polls the player's figures on every update and rewrites a label on the same object when the
 * figure differs from the one last shown. The shown value starts at -1, so a first figure of 0 is
 * still written.
 */
#include "career/CashCounter.h"

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

// "type" names the component in scene data.
ZEL_REGISTER(CashCounter) { r.Field("cashType", &CashCounter::type); }
ZEL_REGISTER(BaseCostCounter) {}

std::string CashCounter::GetFormattedValue(int32_t v) {
    if (v < 10000) return std::to_string(v);
    // Tenths of a thousand, rounded half up as the one-decimal format does.
    const int64_t tenths = (int64_t{v} + 50) / 100;
    // 12345 gives 123 tenths and reads 12.3; 12350 gives 124 and reads 12.4.
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + Trl::Get("tResourceValueSuffix_kilo");
}

void CashCounter::Refresh() {
    const int32_t v = Player::GetCash(type);
    if (v == cash) return;
    cash = v;
    if (eng::TextMesh* t = GetComponent<eng::TextMesh>()) t->SetText(GetFormattedValue(v));
    // Sent after the new text is in place, and only while the object is active.
    if (gameObject()->activeInHierarchy()) SendMessage("TextChanged");
}

void BaseCostCounter::Refresh() {
    const int32_t v = Player::BaseCost();
    if (v == cash) return;
    cash = v;
    if (eng::TextMesh* t = GetComponent<eng::TextMesh>())
        t->SetText(std::to_string(v) + "\n" + std::to_string(Player::GetPlanesCount()) + "\n" +
                   std::to_string(Player::GetCrewCount()) + "/" + std::to_string(Player::GetPilotsCount()));
}
