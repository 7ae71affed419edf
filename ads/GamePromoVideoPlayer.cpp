/*
 * Fetches a trailer into the data folder, plays it on a surface's material and keeps the panel's
 * buttons in step. Show with a restart leads to StartPlayer, which prepares a cached file at once
 * or begins a download that Update polls. The decoder's prepared callback only raises a flag, and
 * Update then swaps the starting screen for the picture and plays. From there Update steps the
 * decoder each frame, nudges a stuck start and notices the end. The muted switch is static, so it
 * carries over from one trailer to the next.
 */
#include "ads/GamePromoVideoPlayer.h"

#include <cmath>
#include <cstdio>

#include "core/web/WWWwrapper.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Ascii.h"
#include "engine/text/Md5.h"
#include "engine/video/VideoPlayback.h"
#include "online/CloudSave_Utils.h"
#include "ui/SceneUi.h"

ZEL_REGISTER(GamePromoVideoPlayer) {
    r.Field("root", &GamePromoVideoPlayer::root);
    r.Field("startingScreen", &GamePromoVideoPlayer::startingScreen);
    r.Field("videoObject", &GamePromoVideoPlayer::videoObject);
    r.Field("buttonPlaying", &GamePromoVideoPlayer::buttonPlaying);
    r.Field("buttonPaused", &GamePromoVideoPlayer::buttonPaused);
    r.Field("buttonReplay", &GamePromoVideoPlayer::buttonReplay);
    r.Field("buttonMuteOff", &GamePromoVideoPlayer::buttonMuteOff);
    r.Field("buttonMuteOn", &GamePromoVideoPlayer::buttonMuteOn);
    r.Field("textTime", &GamePromoVideoPlayer::textTime);
    r.Message("OnClickPause", &GamePromoVideoPlayer::OnClickPause);
    r.Message("OnClickPlay", &GamePromoVideoPlayer::OnClickPlay);
    r.Message("OnClickReplay", &GamePromoVideoPlayer::OnClickReplay);
    r.Message("OnClickMute", &GamePromoVideoPlayer::OnClickMute);
    r.Message("OnClickUnmute", &GamePromoVideoPlayer::OnClickUnmute);
}

namespace {
// muted is static and outlives the component, so without this a test that mutes would affect the
// ones after it.
[[maybe_unused]] const bool kPromoVideoTestReset = eng::TestReset::Register(87, [] { GamePromoVideoPlayer::muted = false; });

bool IsWebAddress(const std::string& a) {
    return eng::Ascii::StartsWithIgnoreCase(a, "http://") || eng::Ascii::StartsWithIgnoreCase(a, "https://");
}
}  // namespace

void GamePromoVideoPlayer::Log(const std::string& text) { eng::Log::Info(text); }

bool GamePromoVideoPlayer::IsVisible() {
    const GamePromoVideoPlayer* p = instance.get();
    const eng::GameObject* r = p ? p->root.get() : nullptr;
    return r && r->activeInHierarchy();
}

// The address is lower-cased before hashing, so spellings that differ only in letter case share
// one file. StartPlayer and Update must both pass the unchanged game.videoUrl, or a finished
// download would not be found again.
std::string GamePromoVideoPlayer::CacheFileName(const std::string& address) {
    return "cache/videos/" + eng::Md5::Hex(eng::Ascii::ToLower(address));
}

bool GamePromoVideoPlayer::CanPlayTrailers() { return eng::VideoPlayback::IsSupported(); }

// Fractions are cut off and minutes do not roll into hours. Length 95.5 at time 20 leaves 75.5,
// which gives "-1:15"; 3700 seconds give "-61:40".
std::string GamePromoVideoPlayer::TimeText(double length, double time) {
    const double left = std::max(0.0, length - time);
    const long long secs = static_cast<long long>(left);
    char buf[32];
    std::snprintf(buf, sizeof buf, "-%lld:%02lld", secs / 60, secs % 60);
    return buf;
}

void GamePromoVideoPlayer::Awake() { instance = eng::Handle<GamePromoVideoPlayer>(this); }

void GamePromoVideoPlayer::OnDestroy() {
    // Another panel's Awake may have taken over instance since; only the current holder clears it.
    if (instance.get() == this) instance = {};
}

void GamePromoVideoPlayer::Show(const GamesPromoConfig::GameInfo& g, bool restart) {
    game = g;
    sceneui::Show(root, true);
    if (restart) StartPlayer();
}

// Does nothing when the panel is already inactive. Otherwise the trailer is paused, not stopped,
// so that a later Show without restart can go on with the same player.
void GamePromoVideoPlayer::Hide() {
    eng::GameObject* r = root.get();
    if (!r || !r->activeSelf()) return;
    if (playing) OnClickPause();
    r->SetActive(false);
}

void GamePromoVideoPlayer::StopPlaying() {
    if (!playing) return;
    if (player) player->Stop();
    playing = videoWasPlaying = false;
}

void GamePromoVideoPlayer::StartPlayer() {
    Log("#Promo: StartPlayer");
    // The player is made once and reused for later trailers. The callback holds a handle, not a
    // bare pointer, so a signal that comes after this component is gone finds nothing to call.
    if (!player) {
        player = std::make_shared<eng::VideoPlayback>();
        player->isLooping = false;
        eng::Handle<GamePromoVideoPlayer> self(this);
        player->prepared = [self] {
            if (auto* p = self.get()) p->OnVideoReadyToStart();
        };
    }
    sceneui::Show(videoObject, false);
    sceneui::Show(startingScreen, true);
    // From here IsPlaying is true, although nothing plays yet. The flags must be reset before
    // PrepareLocal below, or a prepared signal given during Prepare would be wiped out.
    waitForReadyToStart = true;
    readyToStart = false;
    playing = videoWasPlaying = videoFinished = false;
    workaroundNotPlaying1Done = workaroundNotPlaying2Done = false;
    workaroundNotPlaying1Dt = workaroundNotPlaying2Dt = 0;
    // Update names the finished file after the current game.videoUrl, so a request left from an
    // earlier trailer must not survive into this one.
    download_.reset();
    // A trailer from the web is fetched into the cache first: the decoder only ever opens local files.
    if (IsWebAddress(game.videoUrl)) {
        const std::string cached = CacheFileName(game.videoUrl);
        if (eng::DataFolder::Exists(cached)) {
            PrepareLocal(*eng::DataFolder::FullPath(cached));
        } else {
            download_ = WWWwrapper::Get(CloudSave_Utils::GetUrlWithSecureProtocol(game.videoUrl));
        }
    } else {
        eng::Log::Error("#Promo: the trailer address is not a web address: " + game.videoUrl);
    }
    Mute(muted);
    UpdateButtons();
}

// Needs player to exist: StartPlayer creates it before either path can lead here. The player is
// reused, hence the explicit return to time 0.
void GamePromoVideoPlayer::PrepareLocal(const std::string& path) {
    player->SetUrl(path);
    player->Prepare();
    player->SetTime(0);
}

// Only leaves a note for Update, which does the scene work in its own turn.
void GamePromoVideoPlayer::OnVideoReadyToStart() {
    Log("#Promo: OnVideoReadyToStart");
    readyToStart = true;
}

void GamePromoVideoPlayer::Mute(bool on) {
    // The trailer's sound is not decoded; the switch is kept for the buttons and the next starts.
    (void)on;
}

// Exactly one of the playing, replay and paused buttons is on: a stopped trailer shows replay if
// it ran to its end, otherwise paused. The mute pair likewise shows one of the two.
void GamePromoVideoPlayer::UpdateButtons() {
    sceneui::Show(buttonPlaying, playing);
    sceneui::Show(buttonReplay, !playing && videoFinished);
    sceneui::Show(buttonPaused, !playing && !videoFinished);
    sceneui::Show(buttonMuteOff, !muted);
    sceneui::Show(buttonMuteOn, muted);
}

void GamePromoVideoPlayer::Play() {
    if (player) player->Play();
}

void GamePromoVideoPlayer::OnClickPause() {
    Log("#Promo: OnClickPause");
    if (player) player->Pause();
    // Update leaves early while this is false, so the decoder is no longer stepped and its stop is
    // not taken for the end.
    playing = false;
    UpdateButtons();
}

void GamePromoVideoPlayer::OnClickPlay() {
    Log("#Promo: OnClickPlay");
    Play();
    playing = true;
    if (muted) Mute(true);
    UpdateButtons();
}

void GamePromoVideoPlayer::OnClickReplay() {
    Log("#Promo: OnClickReplay");
    // videoFinished has to be cleared, or the next pause would show the replay button instead of
    // the paused one.
    videoFinished = false;
    Play();
    playing = true;
    if (muted) Mute(true);
    UpdateButtons();
}

void GamePromoVideoPlayer::OnClickMute() {
    Log("#Promo: OnClickMute");
    Mute(true);
    muted = true;
    UpdateButtons();
}

void GamePromoVideoPlayer::OnClickUnmute() {
    Log("#Promo: OnClickUnmute");
    Mute(false);
    muted = false;
    UpdateButtons();
}

void GamePromoVideoPlayer::OnApplicationPause(bool paused) {
    // A trailer the player has paused stays paused when the app comes back. For a running one, the
    // first flag keeps Update from taking the stop for the end, and the second makes it play on.
    if (!playing) return;
    if (paused) {
        appPausedInPlaying = true;
        Log("#Promo: OnApplicationPause -> appPausedInPlaying");
    } else {
        appPausedInPlaying = false;
        appUnpausedInPlaying = true;
        Log("#Promo: OnApplicationPause -> appUnpausedInPlaying");
    }
}

void GamePromoVideoPlayer::Update() {
    if (download_ && download_->isDone()) {
        // The request is taken out of the member first, so its result is handled once.
        auto d = std::move(download_);
        download_.reset();
        if (auto e = d->error()) {
            eng::Log::Error("#Promo: trailer download failed: " + *e);
        } else if (d->data().size() > kMaxTrailerBytes) {
            eng::Log::Error("#Promo: trailer of " + std::to_string(d->data().size()) + " bytes is over the limit");
        } else if (eng::DataFolder::WriteBytes(CacheFileName(game.videoUrl), d->data())) {
            PrepareLocal(*eng::DataFolder::FullPath(CacheFileName(game.videoUrl)));
        }
    }
    if (!player) return;
    if (waitForReadyToStart && readyToStart) {
        Log("#Promo: Update -> readyToStart");
        // Both flags are cleared together, so one prepared signal starts the trailer once.
        waitForReadyToStart = readyToStart = false;
        Log("#Promo: PlayVideoDelayed -> Play");
        if (eng::Renderer* v = videoObject.get()) {
            if (eng::Material* m = v->material()) m->SetTexture("_MainTex", player->texture());
            v->gameObject()->SetActive(true);
        }
        sceneui::Show(startingScreen, false);
        Play();
        playing = true;
        videoWasPlaying = videoFinished = false;
        if (muted) Mute(true);
        UpdateButtons();
    }
    if (!playing) return;
    // Unscaled time keeps the trailer at real speed whatever the game's time scale; the two
    // counters below use scaled time instead.
    player->Step(eng::Time::unscaledDeltaTime());
    const float dt = eng::Time::deltaTime();
    if (player->length() > 0 && player->isPlaying()) {
        if (eng::TextMesh* t = textTime.get()) t->SetText(TimeText(player->length(), player->time()));
        workaroundNotPlaying1Dt += dt;
        // The player says it runs but has hardly moved: at 3.1 counted seconds with its time still
        // at 0.4, Play is sent once more. StartPlayer re-arms this.
        if (!workaroundNotPlaying1Done && player->time() < 1 && workaroundNotPlaying1Dt > 3) {
            Log("#Promo: Update -> workaroundNotPlaying1Done");
            workaroundNotPlaying1Done = true;
            Play();
        }
    } else {
        // The other stuck case: not playing, or no length known. The seconds add up over separate
        // stretches, and only StartPlayer sets them back to 0.
        workaroundNotPlaying2Dt += dt;
        if (!workaroundNotPlaying2Done && workaroundNotPlaying2Dt > 3) {
            Log("#Promo: Update -> workaroundNotPlaying2Done");
            workaroundNotPlaying2Done = true;
            Play();
        }
    }
    if (player->isPlaying()) {
        if (!videoWasPlaying) Log("#Promo: Update -> videoWasPlaying");
        // The end is recognised only after the player has been seen running, so a slow start is
        // not mistaken for a finished trailer.
        videoWasPlaying = true;
    } else if (videoWasPlaying && !appPausedInPlaying) {
        if (appUnpausedInPlaying) {
            Log("#Promo: Update -> appUnpausedInPlaying -> Play");
            appUnpausedInPlaying = false;
            Play();
        } else {
            Log("#Promo: Update -> !isPlaying -> replay");
            playing = videoWasPlaying = false;
            videoFinished = true;
            UpdateButtons();
        }
    }
}
