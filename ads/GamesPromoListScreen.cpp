/*
 * Fills the list page with one copy of the template per catalogue game and answers the taps on
 * them. Start lays out the items and gives their controls the catalogue index through
 * MUI_SetParam; the click handlers take such an index and check it with Valid. Update hands
 * finished icon downloads to their items and carries out a waiting request for a game's page,
 * which it passes to the GamesPromoRootScreen found on this object or above it. The catalogue must
 * be read before Start, which makes no items without it.
 */
#include "ads/GamesPromoListScreen.h"

#include "ads/GamePromoScreen.h"
#include "ads/GamesPromoConfig.h"
#include "ads/GamesPromoRootScreen.h"
#include "core/web/OpenUrl.h"
#include "core/web/TextureWWWDownloader.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/SceneUi.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using sceneui::SetText;
using sceneui::Show;

ZEL_REGISTER(GamesPromoItem) {
    r.Field("bkgNormal", &GamesPromoItem::bkgNormal);
    r.Field("bkgNewGame", &GamesPromoItem::bkgNewGame);
    r.Field("icon", &GamesPromoItem::icon);
    r.Field("newLabel", &GamesPromoItem::newLabel);
    r.Field("title", &GamesPromoItem::title);
    r.Field("info", &GamesPromoItem::info);
    r.Field("buttonWatchTrailer", &GamesPromoItem::buttonWatchTrailer);
    r.Field("buttonWatchScreens", &GamesPromoItem::buttonWatchScreens);
    r.Field("buttonLink", &GamesPromoItem::buttonLink);
    r.Field("buttonInstall", &GamesPromoItem::buttonInstall);
}

ZEL_REGISTER(GamesPromoListScreen) {
    r.Field("scroller", &GamesPromoListScreen::scroller);
    r.Field("itemTemplate", &GamesPromoListScreen::itemTemplate);
    r.Field("itemTemplateNextPos", &GamesPromoListScreen::itemTemplateNextPos);
    r.Message("OnClickMoreInfo", &GamesPromoListScreen::OnClickMoreInfo);
    r.Message("OnClickLink", &GamesPromoListScreen::OnClickLink);
    r.Message("OnClickInstall", &GamesPromoListScreen::OnClickInstall);
}

namespace {

void ShowWithParam(const eng::Handle<eng::GameObject>& h, bool on, int index) {
    eng::GameObject* g = h.get();
    if (!g) return;
    g->SetActive(on);
    if (on) g->SendMessage("MUI_SetParam", index);
}

// The first two lines of a text (after the line breaker ran).
std::string FirstTwoLines(const std::string& text) {
    const size_t a = text.find('\n');
    if (a == std::string::npos) return text;
    // Only a second break cuts anything: "a\nb\nc" has breaks at 1 and 3 and gives "a\nb", while
    // "a\nb" stays whole.
    const size_t b = text.find('\n', a + 1);
    return b == std::string::npos ? text : text.substr(0, b);
}

}  // namespace

bool GamesPromoListScreen::Valid(int index) {
    return GamesPromoConfig::games && index >= 0 && index < static_cast<int>(GamesPromoConfig::games->size());
}

void GamesPromoListScreen::Start() {
    Show(scroller, true);
    eng::GameObject* tpl = itemTemplate.get();
    eng::GameObject* next = itemTemplateNextPos.get();
    if (!tpl || !GamesPromoConfig::games) return;
    const eng::Vector3 p0 = tpl->transform()->localPosition();
    // Two placed objects set the spacing: template y 2 and next y 0.5 give a step of -1.5, so item
    // 2 sits at y -1. Without the second object the step is one unit down.
    const eng::Vector3 step = next ? next->transform()->localPosition() - p0 : eng::Vector3{0, -1, 0};
    if (next) next->SetActive(false);
    tpl->SetActive(false);
    const auto& games = *GamesPromoConfig::games;
    for (size_t i = 0; i < games.size(); ++i) {
        const auto& g = games[i];
        const int idx = static_cast<int>(i);
        eng::GameObject* item = eng::GameObject::Instantiate(tpl, tpl->transform()->parent());
        item->transform()->SetLocalPosition(p0 + step * static_cast<float>(i));
        item->SetName("Item" + std::to_string(i));
        item->SetActive(true);
        GamesPromoItem* it = item->GetComponent<GamesPromoItem>();
        if (!it) continue;
        // Even a finished download goes through pendingIcons_, so Update is the one place here
        // that sets icon textures.
        if (eng::Renderer* icon = it->icon.get()) {
            pendingIcons_.emplace_back(icon, TextureWWWDownloader::GetTexture(g.iconFile, "GamesPromo"));
            icon->gameObject()->SendMessage("MUI_SetParam", idx);
        }
        if (eng::GameObject* b = it->bkgNormal.get()) b->SetActive(!g.isNew);
        if (eng::GameObject* b = it->bkgNewGame.get()) b->SetActive(g.isNew);
        if (eng::GameObject* b = it->newLabel.get()) b->SetActive(g.isNew && !g.installLink.empty());
        SetText(it->title, g.title);
        SetText(it->info, g.info);
        // The cut works on the mesh's text, where the line breaker's breaks are, and not on
        // g.info.
        if (eng::TextMesh* t = it->info.get()) t->SetText(FirstTwoLines(t->text()));
        // A game without a description gets no page buttons. One with openLink is reached through
        // its link button instead, and OnClickLink still leads to the page if there is a
        // description.
        if (g.descr.empty() || !g.openLink.empty()) {
            ShowWithParam(it->buttonWatchTrailer, false, idx);
            ShowWithParam(it->buttonWatchScreens, false, idx);
        } else {
            const bool trailer = GamePromoScreen::HasTrailer(g);
            ShowWithParam(it->buttonWatchTrailer, trailer, idx);
            ShowWithParam(it->buttonWatchScreens, !trailer, idx);
        }
        ShowWithParam(it->buttonInstall, !g.installLink.empty(), idx);
        ShowWithParam(it->buttonLink, !g.openLink.empty(), idx);
    }
    if (auto* scroll = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) scroll->AutoAdjustToContents(true);
}

void GamesPromoListScreen::Update() {
    // Icons still on their way reach their items once they are in.
    for (auto it = pendingIcons_.begin(); it != pendingIcons_.end();) {
        if (!it->second->done) {
            ++it;
            continue;
        }
        if (eng::Renderer* r = it->first.get())
            if (eng::Material* m = r->material()) m->SetTexture("_MainTex", it->second->texture);
        it = pendingIcons_.erase(it);
    }
    if (showMoreInfoIdx < 0) return;
    const auto& g = (*GamesPromoConfig::games)[static_cast<size_t>(showMoreInfoIdx)];
    // The page waits for its first picture, the still frame or else the first screenshot, but for
    // about 1 second at most: a tap at 10.0 is served from 11.0 on even if the download is
    // unfinished. A game with neither picture opens at once.
    bool pending = false;
    if (!g.videoStillFrameFile.empty()) pending = !TextureWWWDownloader::GetTexture(g.videoStillFrameFile)->done;
    else if (!g.screensFiles.empty()) pending = !TextureWWWDownloader::GetTexture(g.screensFiles[0])->done;
    if (pending && eng::Time::time() - showMoreInfoClickTime < 1.0f) return;
    // ShowGameScreen switches the list page off, and OnDisable clears the request, so the index is
    // copied first.
    const int index = showMoreInfoIdx;
    showMoreInfoIdx = -1;
    showMoreInfoClickTime = 0;
    eng::Transform* t = transform();
    for (; t; t = t->parent())
        if (auto* root = t->gameObject()->GetComponent<GamesPromoRootScreen>()) {
            root->ShowGameScreen(index);
            return;
        }
}

// A request still waiting when the list goes away is dropped, so it cannot open a page later.
void GamesPromoListScreen::OnDisable() {
    showMoreInfoIdx = -1;
    showMoreInfoClickTime = 0;
}

// A further tap while one is waiting replaces the index and restarts the one-second wait.
void GamesPromoListScreen::OnClickMoreInfo(int index) {
    if (!Valid(index)) return;
    showMoreInfoIdx = index;
    showMoreInfoClickTime = eng::Time::time();
}

// Only a game without a description goes straight to its link; the others open their page first.
void GamesPromoListScreen::OnClickLink(int index) {
    if (!Valid(index)) return;
    const auto& g = (*GamesPromoConfig::games)[static_cast<size_t>(index)];
    if (g.descr.empty()) OpenUrl::Open(g.openLink);
    else OnClickMoreInfo(index);
}

void GamesPromoListScreen::OnClickInstall(int index) {
    if (!Valid(index)) return;
    OpenUrl::Open((*GamesPromoConfig::games)[static_cast<size_t>(index)].installLink);
}
