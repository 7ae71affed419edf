// The page of one promoted game: title, description, a carousel of the trailer's still frame and
// the screenshots, the trailer, and the install and link buttons.
#pragma once
#include <memory>

#include "ads/GamesPromoConfig.h"
#include "core/web/TextureWWWDownloader.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
class TextMesh;
}  // namespace eng
class GamePromoVideoPlayer;

class GamePromoScreen : public eng::Component {
    ZEL_COMPONENT(GamePromoScreen, eng::Component)
public:
    eng::Handle<eng::TextMesh> title, description;
    eng::Handle<eng::Renderer> screenshotTex;
    eng::Handle<eng::GameObject> buttonInstall, buttonLink, buttonPrev, buttonNext, buttonPlayVideo;

    std::optional<GamesPromoConfig::GameInfo> gameInfo;
    bool updateGame = false;
    /// −2 no picture, −1 the trailer's still frame, 0 and up a screenshot.
    int currentScreenshotIndex = -2;
    bool currentScreenshotLoaded = false;
    eng::Handle<GamePromoVideoPlayer> videoPlayer;
    bool wasPlayingVideo = false;

    /// A game has a trailer only when it names one and this build can play it.
    static bool HasTrailer(const GamesPromoConfig::GameInfo& g);

    void Init(const GamesPromoConfig::GameInfo& game);
    void OnClickPlayVideo();
    void OnClickPrevScreenshot();
    void OnClickNextScreenshot();
    void OnInstall();
    void OnLink();

    void Awake() override;
    void OnEnable() override { updateGame = true; }
    void OnDisable() override;
    void LateUpdate() override;

private:
    void GoToTrailer();
    void SetPicture(int index);
    std::shared_ptr<TextureWWWDownloader::DownloadedTexture> Picture(int index) const;
    int ScreensCount() const;
};
