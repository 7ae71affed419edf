/*
 * Fills in the daily cost line when the window is enabled and again on the PrintCosts message, and
 * keeps a shared static flag that says whether the window is open. The tutorial's base steps poll
 * that flag to notice the window opening and closing.
 */
#include "menus/StructuresMenu.h"

#include <string>

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/TestReset.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "menus/ResourcesMenu.h"

ZEL_REGISTER(StructuresMenu) {
    r.Field("textDailyCost", &StructuresMenu::textDailyCost);
    // A row sends it up after a purchase: the new building changes the crew and so the cost.
    r.Message("PrintCosts", &StructuresMenu::PrintCosts);
}

[[maybe_unused]] static const bool kStructuresMenuTestReset = eng::TestReset::Register(20, [] {
    StructuresMenu::isOpen = false;
    ResourcesMenu::isOpen = false;
});

void StructuresMenu::PrintCosts() {
    eng::TextMesh* t = textDailyCost.get();
    if (!t) return;
    t->SetText(Trl::GetFormat("tBaseRunningCostNew", std::to_string(Player::BaseCost()),
                              std::to_string(Player::GetPlanesCount()), std::to_string(Player::GetCrewCount()),
                              std::to_string(Player::GetPilotsCount())));
    // Sent after SetText, so whatever listens for the change finds the new text in place.
    t->gameObject()->SendMessage("TextChanged");
}

void StructuresMenu::OnEnable() {
    isOpen = true;
    PrintCosts();
}

void StructuresMenu::OnDisable() { isOpen = false; }
