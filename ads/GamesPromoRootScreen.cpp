/*
 * Switches the promotion window between the game page and the list page and keeps the tabs in
 * step. Start picks the first page unless a caller has already asked for one, and OnEnable puts
 * later openings on the list. Both page methods set showCalled and go through SetTabs, so any new
 * way to switch pages should use them too.
 */
#include "ads/GamesPromoRootScreen.h"

#include "ads/GamePromoScreen.h"
#include "ads/GamesPromoConfig.h"
#include "ads/GamesPromoListScreen.h"
#include "engine/base/TestReset.h"
#include "engine/scene/Reflect.h"
#include "ui/SceneUi.h"

using sceneui::Show;

ZEL_REGISTER(GamesPromoRootScreen) {
    r.Field("buttonNewGame", &GamesPromoRootScreen::buttonNewGame);
    r.Field("buttonNewGameSelected", &GamesPromoRootScreen::buttonNewGameSelected);
    r.Field("buttonOurGames", &GamesPromoRootScreen::buttonOurGames);
    r.Field("buttonOurGamesSelected", &GamesPromoRootScreen::buttonOurGamesSelected);
    r.Field("gameScreen", &GamesPromoRootScreen::gameScreen);
    r.Field("listScreen", &GamesPromoRootScreen::listScreen);
    r.Message("OnClickNewGame", &GamesPromoRootScreen::OnClickNewGame);
    r.Message("OnClickOurGames", &GamesPromoRootScreen::OnClickOurGames);
    r.Message("OnClickClose", &GamesPromoRootScreen::OnClickClose);
}

namespace {
[[maybe_unused]] const bool kPromoRootTestReset = eng::TestReset::Register(88, [] { GamesPromoRootScreen::firstShow = true; });
}

// The window is created with the menu, before the catalogue is in: the new game is looked up when
// the window first opens.
void GamesPromoRootScreen::FindNewGame() {
    // Without a catalogue the flag stays clear, so the next OnEnable or Start tries again.
    if (newGameLooked_ || !GamesPromoConfig::games) return;
    newGameLooked_ = true;
    const auto& all = *GamesPromoConfig::games;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].isNew) {
            newGameIndex = static_cast<int>(i);
            return;
        }
    // No new game means no new-game tab; the cleared handles make SetTabs mark the our-games tab
    // as selected.
    for (auto* h : {&buttonNewGame, &buttonNewGameSelected}) {
        if (eng::GameObject* g = h->get()) eng::Object::Destroy(g);
        *h = {};
    }
}

void GamesPromoRootScreen::OnEnable() {
    FindNewGame();
    // On the first enabling started is still false, and the choice of page is left to Start.
    if (started) ShowListScreen();
}

void GamesPromoRootScreen::Start() {
    FindNewGame();
    if (!showCalled) {
        // firstShow is static, so only the first window started in the process can open on the new
        // game's page by itself.
        if (firstShow && newGameIndex >= 0) ShowGameScreen(newGameIndex);
        else ShowListScreen();
    }
    started = true;
    firstShow = false;
}

void GamesPromoRootScreen::SetTabs(bool newGameSelected) {
    eng::GameObject* ngSel = buttonNewGameSelected.get();
    if (eng::GameObject* ng = buttonNewGame.get()) {
        if (ngSel) ngSel->SetActive(newGameSelected);
        ng->SetActive(!newGameSelected);
    }
    // Read from the new-game tab's real state, so a missing tab leaves our games selected.
    const bool ourSelected = !ngSel || !ngSel->activeSelf();
    eng::GameObject* ogSel = buttonOurGamesSelected.get();
    if (ogSel) ogSel->SetActive(ourSelected);
    Show(buttonOurGames, !ogSel || !ogSel->activeSelf());
}

void GamesPromoRootScreen::ShowGameScreen(int index) {
    const auto& all = GamesPromoConfig::games;
    // This also catches the -1 that OnClickNewGame passes when there is no new game.
    if (!all || index < 0 || index >= static_cast<int>(all->size())) return;
    showCalled = true;
    SetTabs(index == newGameIndex);
    if (auto* l = listScreen.get()) l->gameObject()->SetActive(false);
    if (auto* g = gameScreen.get()) {
        g->gameObject()->SetActive(true);
        g->Init((*all)[static_cast<size_t>(index)]);
    }
}

void GamesPromoRootScreen::ShowListScreen() {
    showCalled = true;
    SetTabs(false);
    if (auto* g = gameScreen.get()) g->gameObject()->SetActive(false);
    if (auto* l = listScreen.get()) l->gameObject()->SetActive(true);
}

void GamesPromoRootScreen::OnClickClose() {
    gameObject()->SetActive(false);
    for (const auto& o : showOtherWindows)
        Show(o, true);
}
