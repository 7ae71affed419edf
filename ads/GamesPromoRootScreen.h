// The promotion window: two tabs (the new game, our games), a game page and a list page.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class GamePromoScreen;
class GamesPromoListScreen;

class GamesPromoRootScreen : public eng::Component {
    ZEL_COMPONENT(GamesPromoRootScreen, eng::Component)
public:
    eng::Handle<eng::GameObject> buttonNewGame, buttonNewGameSelected, buttonOurGames, buttonOurGamesSelected;
    eng::Handle<GamePromoScreen> gameScreen;
    eng::Handle<GamesPromoListScreen> listScreen;
    // Catalogue index of the first game marked isNew; -1 if there is none or it was not looked up
    // yet.
    int newGameIndex = -1;
    // started tells a reopening from the first showing; showCalled keeps Start from replacing a
    // page already asked for.
    bool started = false, showCalled = false;
    // Objects that OnClickClose switches on again; GamesPromoIcon fills it when it opens the
    // window.
    std::vector<eng::Handle<eng::GameObject>> showOtherWindows;
    static inline bool firstShow = true;

    void ShowGameScreen(int index);
    void ShowListScreen();
    void OnClickNewGame() { ShowGameScreen(newGameIndex); }
    void OnClickOurGames() { ShowListScreen(); }
    void OnClickClose();
    void ShowWindowsOnClose(const std::vector<eng::Handle<eng::GameObject>>& objects) { showOtherWindows = objects; }

    void OnEnable() override;
    void Start() override;

private:
    void FindNewGame();
    void SetTabs(bool newGameSelected);
    // Set once the catalogue is there to search, so the search and the tab removal are not
    // repeated.
    bool newGameLooked_ = false;
};
