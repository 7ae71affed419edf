// The currency exchanges of the base.
#include "career/Player.h"
#include "engine/base/Log.h"
#include "ui/dialogs/MessageBox.h"

// Returns an empty string when exchange i may go ahead. "basic" and "none" are not message keys:
// ExchangeCash only logs them, while any other text is shown to the player.
std::string Player::ExchangeRefusal(int i) {
    // Basic mode changes only gold, so an exchange would take the gold for nothing.
    if (basicMode) return "basic";
    // Summed in 64 bits, since fuel plus price could pass the int limit. Filling the storage
    // exactly is allowed: 90 stored plus 10 bought with room for 100 passes.
    const int64_t fuelAfter = static_cast<int64_t>(GetFuel()) + (i == 1 ? FuelPrice() : GoldFuelPrice());
    switch (i) {
        case 0: return GetGold() < 1 ? "t_NoGold" : "";
        case 1:
            if (GetSilver() < 5) return "t_NoSilver";
            return fuelAfter > FuelStorage() ? "t_NoStorageForFuel" : "";
        case 2:
            if (GetGold() < 1) return "t_NoGold";
            return fuelAfter > FuelStorage() ? "t_NoStorageForFuel" : "";
        case 3: return GetExp() < 5 ? "t_NotEnoughReputationForSilver" : "";
        default: return "none";
    }
}

bool Player::ExchangeCash(int i) {
    const std::string refusal = ExchangeRefusal(i);
    if (refusal == "basic" || refusal == "none") {
        eng::Log::Info("Player: exchange " + std::to_string(i) + " is not offered here");
        return false;
    }
    if (!refusal.empty()) {
        MessageBox::Show(refusal);
        return false;
    }
    // The balances were checked above, so no case here takes more than the player holds.
    switch (i) {
        case 0: AddGold(-1), AddSilver(SilverPrice()); break;
        case 1: AddSilver(-5), AddFuel(FuelPrice()); break;
        case 2: AddGold(-1), AddFuel(GoldFuelPrice()); break;
        case 3: AddSilver(ExpSilverPrice()), AddExp(-5); break;
        default: break;
    }
    return true;
}
