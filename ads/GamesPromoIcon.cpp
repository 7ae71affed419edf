/*
 * Runs the menu's rotating game icon and decides whether the promotion window opens unasked. Start
 * counts the run and asks for the catalogue; Update then passes through stages, waiting for the
 * catalogue, then for the first icon's picture, and only after that rotating icons and handling
 * the popup. The linked games are copied into a list that runs parallel to the icon textures, so
 * its indices can differ from catalogue indices. Popup timing rests on dates and run counts in the
 * plain store, which are rewritten when the popup opens.
 */
#include "ads/GamesPromoIcon.h"

#include "ads/GamesPromoRootScreen.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/text/DateTime.h"
#include "ui/SceneUi.h"

using sceneui::Show;

ZEL_REGISTER(GamesPromoIcon) {
    r.Field("root", &GamesPromoIcon::root);
    r.Field("objectsDefault", &GamesPromoIcon::objectsDefault);
    r.Field("objectsNewGame", &GamesPromoIcon::objectsNewGame);
    r.Field("iconGame", &GamesPromoIcon::iconGame);
    r.Field("fullWindow", &GamesPromoIcon::fullWindow);
    r.Field("fullHideOtherWindows", &GamesPromoIcon::fullHideOtherWindows);
    r.Message("OnClickIcon", &GamesPromoIcon::OnClickIcon);
}

namespace {
[[maybe_unused]] const bool kPromoIconTestReset = eng::TestReset::Register(88, [] { GamesPromoIcon::runsCount = -1; });

// A stored date that does not read counts as now.
eng::DateTime StoredDate(const char* key) {
    auto d = eng::DateTime::TryParse(eng::PlainStore::Instance().GetString(key));
    return d ? *d : eng::DateTime::Now();
}
}  // namespace

void GamesPromoIcon::Start() {
    waitingForInitializeGames = true;
    Show(root, false);
    GamesPromoConfig::GetGames();
    // The static count makes this happen once per process, however often the menu is entered.
    // Stored 4 gives run 5, a negative count starts again at 1, and a huge one stops at INT32_MAX.
    if (runsCount < 0) {
        eng::KeyValueStore& store = eng::PlainStore::Instance();
        const int64_t stored = store.GetInt("GamesPromo_RunsCount", 0);
        runsCount = static_cast<int>(std::min<int64_t>(std::max<int64_t>(stored, 0) + 1, INT32_MAX));
        store.SetInt("GamesPromo_RunsCount", runsCount);
        if (!store.HasKey("GamesPromo_FirstRunTime")) store.SetString("GamesPromo_FirstRunTime", eng::DateTime::Now().ToSortable());
        store.Flush();
    }
}

int GamesPromoIcon::CatalogueIndexOf(const std::string& id) {
    const auto& all = GamesPromoConfig::games;
    if (!all) return -1;
    for (size_t i = 0; i < all->size(); ++i)
        if ((*all)[i].ID == id) return static_cast<int>(i);
    return -1;
}

bool GamesPromoIcon::AllIconsDone() const {
    for (const auto& t : icons)
        if (!t->done) return false;
    return true;
}

// The index and time are set before the renderer is checked, so the rotation keeps its pace even
// without one.
void GamesPromoIcon::ShowIcon(int i) {
    currentIconIndex = i;
    currentIconShowTime = eng::Time::unscaledTime();
    eng::Renderer* r = iconGame.get();
    if (!r) return;
    r->gameObject()->SetActive(true);
    if (eng::Material* m = r->material()) m->SetTexture("_MainTex", icons[static_cast<size_t>(i)]->texture);
}

void GamesPromoIcon::Update() {
    if (waitingForInitializeGames) {
        const auto& all = GamesPromoConfig::GetGames();
        if (!all) return;
        waitingForInitializeGames = false;
        games.clear();
        icons.clear();
        const std::string ownId = GamesPromoConfig::GameConfig_GetConfigValue ? GamesPromoConfig::GameConfig_GetConfigValue("GameID") : "";
        for (const auto& g : *all) {
            auto icon = TextureWWWDownloader::GetTexture(g.iconFile, "GamesPromo");
            if (g.installLink.empty() && g.openLink.empty()) continue;
            // The game with NewGameID counts as new unless it is this game itself. The index is
            // the place in the filtered list: with a link-less game A before the new game B, B
            // gets 0 here while its catalogue index is 1.
            if (!GamesPromoConfig::NewGameID.empty() && GamesPromoConfig::NewGameID != ownId && GamesPromoConfig::NewGameID == g.ID)
                newGameIndex = static_cast<int>(games.size());
            games.push_back(g);
            icons.push_back(icon);
        }
        // The code below indexes both lists and takes a remainder by their size, so it needs at
        // least one linked game.
        if (games.empty()) {
            eng::Object::Destroy(gameObject());
            return;
        }
        waitingForFirstTexture = true;
    }
    if (waitingForFirstTexture) {
        const int first = newGameIndex >= 0 ? newGameIndex : 0;
        // The picture for the new game's page is requested ahead, the still frame if there is one,
        // else the first screenshot.
        if (newGameIndex >= 0) {
            const auto& g = games[static_cast<size_t>(newGameIndex)];
            if (!g.videoStillFrameFile.empty()) TextureWWWDownloader::GetTexture(g.videoStillFrameFile);
            else if (!g.screensFiles.empty()) TextureWWWDownloader::GetTexture(g.screensFiles[0]);
        }
        if (!icons[static_cast<size_t>(first)]->done) return;
        waitingForFirstTexture = false;
        Show(root, true);
        for (const auto& o : objectsDefault)
            Show(o, newGameIndex < 0);
        for (const auto& o : objectsNewGame)
            Show(o, newGameIndex >= 0);
        ShowIcon(first);
    }
    if (eng::Time::unscaledTime() - currentIconShowTime > GamesPromoConfig::ShowIconTime &&
        (newGameIndex < 0 || GamesPromoConfig::SwitchIconsWhenNewGame)) {
        // The index wraps, so with 3 games 2 is followed by 0. An unfinished next icon is not
        // skipped; the current one stays until it is done.
        const int next = (currentIconIndex + 1) % static_cast<int>(games.size());
        if (icons[static_cast<size_t>(next)]->done) ShowIcon(next);
    }
    if (setupPopup) {
        setupPopup = false;
        DecidePopup();
    }
    if (showPopupType != 0) {
        showPopupDelay -= eng::Time::deltaTime();
        // ShowFullWindow does nothing while an icon is loading, so the popup waits for them all
        // before it is recorded as shown.
        if (showPopupDelay <= 0 && AllIconsDone()) {
            eng::KeyValueStore& store = eng::PlainStore::Instance();
            ShowFullWindow();
            GamesPromoRootScreen* rs = fullWindow ? fullWindow->GetComponent<GamesPromoRootScreen>() : nullptr;
            if (showPopupType == 2) {
                // With the ID stored, DecidePopup treats this game as announced, and later popups
                // show the list until NewGameID changes.
                store.SetString("GamesPromo_LastPopupNewGameID", GamesPromoConfig::NewGameID);
                // The new game's page is found by its id: the icon's list may leave out link-less games.
                const int index = CatalogueIndexOf(games[static_cast<size_t>(newGameIndex)].ID);
                if (rs && index >= 0) rs->ShowGameScreen(index);
            } else if (rs) {
                rs->ShowListScreen();
            }
            store.SetInt("GamesPromo_LastPopupRunCount", runsCount);
            store.SetString("GamesPromo_LastPopupTime", eng::DateTime::Now().ToSortable());
            store.Flush();
            showPopupType = 0;
        }
    }
}

// Picks the new game's popup (2) or the list popup (1), then requires both enough hours and enough
// runs since the last popup. Before any popup, hours count from the first run and runs from 0, so
// the default new-game values need 1 hour and run 2. After a popup in run 5, the default 3 runs
// for our games allow the next in run 8, once 168 hours have passed.
void GamesPromoIcon::DecidePopup() {
    eng::KeyValueStore& store = eng::PlainStore::Instance();
    const bool newGame = newGameIndex >= 0 && store.GetString("GamesPromo_LastPopupNewGameID") != GamesPromoConfig::NewGameID;
    const int type = newGame ? 2 : 1;
    const int firstDelay = newGame ? GamesPromoConfig::NewGamePopupFirstDelayHours : GamesPromoConfig::OurGamesPopupFirstDelayHours;
    const int nextDelay = newGame ? GamesPromoConfig::NewGamePopupNextDelayHours : GamesPromoConfig::OurGamesPopupNextDelayHours;
    const int runsDelay = newGame ? GamesPromoConfig::NewGamePopupRunsCountDelay : GamesPromoConfig::OurGamesPopupRunsCountDelay;
    const eng::DateTime now = eng::DateTime::Now();
    double hours;
    int delay;
    if (store.HasKey("GamesPromo_LastPopupTime")) {
        hours = (now - StoredDate("GamesPromo_LastPopupTime")).TotalHours();
        delay = nextDelay;
    } else {
        hours = (now - StoredDate("GamesPromo_FirstRunTime")).TotalHours();
        delay = firstDelay;
    }
    const int64_t runsSince = int64_t{runsCount} - store.GetInt("GamesPromo_LastPopupRunCount", 0);
    if (hours >= delay && runsSince >= runsDelay) {
        showPopupType = type;
        showPopupDelay = static_cast<float>(GamesPromoConfig::PopupDelayTime);
    }
}

void GamesPromoIcon::OnClickIcon() {
    // A tap cancels the waiting popup, so the window does not open again by itself.
    showPopupType = 0;
    ShowFullWindow();
}

void GamesPromoIcon::ShowFullWindow() {
    if (!AllIconsDone()) return;
    for (const auto& o : fullHideOtherWindows)
        Show(o, false);
    eng::GameObject* w = fullWindow.get();
    if (!w) return;
    w->SetActive(true);
    // The root screen is given the windows hidden above so that its close handler can show them
    // again.
    if (auto* rs = w->GetComponent<GamesPromoRootScreen>()) rs->showOtherWindows = fullHideOtherWindows;
}
