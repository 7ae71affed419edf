/*
 * Runs the page of one promoted game as a small state machine over currentScreenshotIndex. Init
 * stores the game and blanks the page; the next LateUpdate fills in the texts and picks the first
 * picture or the trailer. The arrow handlers choose an index or open the trailer, and for a
 * picture LateUpdate polls the texture until it is done and then swaps it in. The trailer itself
 * runs in GamePromoVideoPlayer, whose IsPlaying decides whether the arrows are visible. Clicks
 * before Init do nothing, because gameInfo is still empty.
 */
#include "ads/GamePromoScreen.h"

#include "ads/GamePromoVideoPlayer.h"
#include "core/web/OpenUrl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/SceneUi.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using sceneui::SetText;
using sceneui::Show;

ZEL_REGISTER(GamePromoScreen) {
    r.Field("title", &GamePromoScreen::title);
    r.Field("description", &GamePromoScreen::description);
    r.Field("screenshotTex", &GamePromoScreen::screenshotTex);
    r.Field("buttonInstall", &GamePromoScreen::buttonInstall);
    r.Field("buttonLink", &GamePromoScreen::buttonLink);
    r.Field("buttonPrev", &GamePromoScreen::buttonPrev);
    r.Field("buttonNext", &GamePromoScreen::buttonNext);
    r.Field("buttonPlayVideo", &GamePromoScreen::buttonPlayVideo);
    r.Message("OnClickPlayVideo", &GamePromoScreen::OnClickPlayVideo);
    r.Message("OnClickPrevScreenshot", &GamePromoScreen::OnClickPrevScreenshot);
    r.Message("OnClickNextScreenshot", &GamePromoScreen::OnClickNextScreenshot);
    r.Message("OnInstall", &GamePromoScreen::OnInstall);
    r.Message("OnLink", &GamePromoScreen::OnLink);
}

bool GamePromoScreen::HasTrailer(const GamesPromoConfig::GameInfo& g) {
    return !g.videoUrl.empty() && GamePromoVideoPlayer::CanPlayTrailers();
}

void GamePromoScreen::Awake() { videoPlayer = gameObject()->GetComponentInChildren<GamePromoVideoPlayer>(true); }

void GamePromoScreen::OnDisable() {
    if (auto* v = videoPlayer.get()) v->StopPlaying();
}

void GamePromoScreen::Init(const GamesPromoConfig::GameInfo& game) {
    // Stopping first clears the player's playing flag, so the Hide below only deactivates the
    // panel and does not pass through its pause handler.
    if (auto* v = videoPlayer.get()) v->StopPlaying();
    gameInfo = game;
    updateGame = true;
    SetText(title, "");
    SetText(description, "");
    currentScreenshotIndex = -2;
    currentScreenshotLoaded = false;
    Show(screenshotTex, false);
    if (auto* v = videoPlayer.get()) v->Hide();
    Show(buttonPlayVideo, false);
    wasPlayingVideo = false;
}

int GamePromoScreen::ScreensCount() const { return gameInfo ? static_cast<int>(gameInfo->screensFiles.size()) : 0; }

// Null for −2, for −3 and for an index past the screenshots; LateUpdate reads null as a picture
// that is not there yet.
std::shared_ptr<TextureWWWDownloader::DownloadedTexture> GamePromoScreen::Picture(int index) const {
    if (!gameInfo) return nullptr;
    if (index == -1) return TextureWWWDownloader::GetTexture(gameInfo->videoStillFrameFile);
    if (index >= 0 && index < ScreensCount()) return TextureWWWDownloader::GetTexture(gameInfo->screensFiles[static_cast<size_t>(index)]);
    return nullptr;
}

void GamePromoScreen::SetPicture(int index) {
    currentScreenshotIndex = index;
    // −2 has no texture to wait for, so it counts as loaded at once; otherwise LateUpdate would
    // poll it every frame. The picture on screen stays until the new one is done.
    currentScreenshotLoaded = index == -2;
}

void GamePromoScreen::LateUpdate() {
    if (!gameInfo) return;
    const GamesPromoConfig::GameInfo& g = *gameInfo;
    GamePromoVideoPlayer* v = videoPlayer.get();
    if (updateGame) {
        updateGame = false;
        SetText(title, g.title);
        SetText(description, g.descr);
        Show(buttonInstall, !g.installLink.empty());
        if (eng::GameObject* link = buttonLink.get()) {
            // The link button is moved to the install button's place, so a game with only an open
            // link shows its button in the same spot.
            if (eng::GameObject* install = buttonInstall.get()) link->transform()->SetPosition(install->transform()->position());
            link->SetActive(!g.openLink.empty() && g.openLink != "null");
        }
        if (auto* scroll = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) scroll->AutoAdjustToContents(true);
        if (!HasTrailer(g)) SetPicture(ScreensCount() > 0 ? 0 : -2);
        else if (!g.videoStillFrameFile.empty()) SetPicture(-1);
        else OnClickPlayVideo();
    }
    // Read after the block above, so a trailer started in this same pass hides the arrows at once.
    // IsPlaying also covers the wait before the first frame.
    const bool videoBusy = v && v->IsPlaying();
    Show(buttonPrev, !videoBusy);
    Show(buttonNext, !videoBusy);
    if (!currentScreenshotLoaded) {
        auto pic = Picture(currentScreenshotIndex);
        if (pic && pic->done) {
            currentScreenshotLoaded = true;
            Show(buttonPlayVideo, currentScreenshotIndex == -1);
            if (v) v->Hide();
            if (eng::Renderer* r = screenshotTex.get()) {
                r->gameObject()->SetActive(true);
                if (eng::Material* m = r->material()) m->SetTexture("_MainTex", pic->texture);
            }
            // Once the first picture is up, each screenshot is requested ahead of the clicks; the
            // results are dropped here and asked for again when shown.
            if (currentScreenshotIndex <= 0)
                for (int i = 0; i < ScreensCount(); ++i) Picture(i);
        }
    }
}

void GamePromoScreen::OnClickPlayVideo() {
    if (!gameInfo) return;
    Show(buttonPlayVideo, false);
    Show(screenshotTex, false);
    // Only the first start after Init restarts the trailer; later visits reopen the panel where it
    // was left.
    if (auto* v = videoPlayer.get()) v->Show(*gameInfo, !wasPlayingVideo);
    wasPlayingVideo = true;
    currentScreenshotIndex = -3;  // the trailer itself
    // Cancels a picture still being waited for; its arrival would otherwise hide the trailer
    // panel.
    currentScreenshotLoaded = true;
}

// Needs gameInfo, which both callers check. The still frame with its play button is shown only
// until the trailer has been started once.
void GamePromoScreen::GoToTrailer() {
    if (gameInfo->videoStillFrameFile.empty() || wasPlayingVideo) OnClickPlayVideo();
    else SetPicture(-1);
}

// With a trailer and three screenshots the order is −1, 0, 1, 2, trailer, 0; without a trailer 2
// wraps straight to 0.
void GamePromoScreen::OnClickNextScreenshot() {
    if (!gameInfo) return;
    const int n = ScreensCount();
    if (currentScreenshotIndex >= 0 && currentScreenshotIndex < n - 1) SetPicture(currentScreenshotIndex + 1);
    else if (HasTrailer(*gameInfo) && currentScreenshotIndex >= 0) GoToTrailer();
    else if (HasTrailer(*gameInfo) && n == 0) GoToTrailer();
    else SetPicture(n > 0 ? 0 : -2);
}

// The same ring backwards: 2, 1, 0, trailer, 2. From the still frame or the trailer the index is
// negative, so the last branch picks the last screenshot.
void GamePromoScreen::OnClickPrevScreenshot() {
    if (!gameInfo) return;
    const int n = ScreensCount();
    if (currentScreenshotIndex > 0) SetPicture(currentScreenshotIndex - 1);
    else if (currentScreenshotIndex == 0 && HasTrailer(*gameInfo)) GoToTrailer();
    else SetPicture(n > 0 ? n - 1 : -2);
}

void GamePromoScreen::OnInstall() {
    if (gameInfo) OpenUrl::Open(gameInfo->installLink);
}

void GamePromoScreen::OnLink() {
    if (gameInfo) OpenUrl::Open(gameInfo->openLink);
}
