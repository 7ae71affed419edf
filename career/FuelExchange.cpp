/*
 * Runs one routine per start that waits for a quiet screen, draws a chance, asks the player and
 * then trades fuel for gold. Each early co_return ends the offer until the next start.
 */
#include "career/FuelExchange.h"

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "ui/Fade.h"
#include "ui/dialogs/MessageBox.h"

ZEL_REGISTER(FuelExchange) {}

std::pair<int, int> FuelExchange::Offer(int fuel) {
    struct Row {
        int from, sold, gold;
    };
    // Ordered from high to low because the first row that fits wins: 5500 fuel sells 4000 for 14
    // gold. Each row leaves at least 1000 fuel.
    static constexpr Row kRows[] = {{6000, 5000, 15}, {5000, 4000, 14}, {4000, 3000, 12},
                                    {3000, 2000, 9},  {2000, 1000, 5},  {1500, 500, 2}};
    for (const Row& r : kRows)
        if (fuel >= r.from) return {r.sold, r.gold};
    return {0, 0};
}

void FuelExchange::Start() { StartRoutine(Run()); }

eng::Routine FuelExchange::Run() {
    if (Player::basicMode || Player::finishedMissions <= 4) co_return;
    co_await eng::WaitWhile([] { return Fade::IsFadingIn(); });
    // Longer than the 1.2 seconds in Mechanic::Report, so when both start together the report
    // opens first and the next wait holds for it.
    co_await eng::WaitForSeconds(1.4f);
    co_await eng::WaitWhile([] { return MessageBox::IsOpen() || BaseMenu::IsOpenedAnyBaseWindow(); });
    if (eng::Random::Range(0, 4) != 0) co_return;
    // Read after the waits, so the offer matches the fuel held now.
    const auto [sold, gold] = Offer(Player::GetFuel());
    if (sold <= 0) co_return;
    MessageBox::ShowMechanicYesNoTranslated(Trl::GetFormat("t_MechanicSellFuelQuestion", sold, gold),
                                            "t_MechanicSellFuelQuestion");
    co_await eng::WaitWhile([] { return MessageBox::IsOpen(); });
    if (!MessageBox::yes) co_return;
    // The fuel may have changed while the question was open.
    if (Player::GetFuel() < sold) co_return;
    Player::AddFuel(-sold);
    Player::AddGold(gold);
    eng::Log::Info("FuelExchange: sold " + std::to_string(sold) + " fuel for " + std::to_string(gold) + " gold");
}
