// The trailer panel of a promoted game's page: a trailer fetched into the cache and played onto a
// surface, with play, pause, replay and mute buttons and the remaining time. While the panel is on
// screen the music is silent.
#pragma once
#include <memory>
#include <string>

#include "ads/GamesPromoConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
class TextMesh;
class VideoPlayback;
}  // namespace eng
class WWWwrapper;

class GamePromoVideoPlayer : public eng::Component {
    ZEL_COMPONENT(GamePromoVideoPlayer, eng::Component)
public:
    /// Largest trailer the cache takes.
    static constexpr size_t kMaxTrailerBytes = 64u * 1024 * 1024;

    eng::Handle<eng::GameObject> root, startingScreen;
    /// The surface the trailer is drawn on.
    eng::Handle<eng::Renderer> videoObject;
    eng::Handle<eng::GameObject> buttonPlaying, buttonPaused, buttonReplay, buttonMuteOff, buttonMuteOn;
    eng::Handle<eng::TextMesh> textTime;

    std::shared_ptr<eng::VideoPlayback> player;
    GamesPromoConfig::GameInfo game;
    bool waitForReadyToStart = false, readyToStart = false, playing = false;
    bool videoWasPlaying = false, videoFinished = false;
    static inline bool muted = false;
    bool appPausedInPlaying = false, appUnpausedInPlaying = false;
    bool workaroundNotPlaying1Done = false, workaroundNotPlaying2Done = false;
    float workaroundNotPlaying1Dt = 0, workaroundNotPlaying2Dt = 0;
    static inline eng::Handle<GamePromoVideoPlayer> instance;

    static bool IsVisible();
    /// The data-folder name a trailer address is cached under.
    static std::string CacheFileName(const std::string& address);
    /// Whether this build can play trailers at all (the page offers none otherwise).
    static bool CanPlayTrailers();
    /// The remaining time as "-m:ss", never below 0.
    static std::string TimeText(double length, double time);

    void Show(const GamesPromoConfig::GameInfo& g, bool restart);
    void Hide();
    void StopPlaying();
    bool IsPlaying() const { return waitForReadyToStart || playing; }
    void StartPlayer();
    void Mute(bool on);
    void UpdateButtons();
    void OnClickPause();
    void OnClickPlay();
    void OnClickReplay();
    void OnClickMute();
    void OnClickUnmute();
    static void Log(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnVideoReadyToStart();
    void PrepareLocal(const std::string& path);
    void Play();
    std::shared_ptr<WWWwrapper> download_;
};
