// The list page of the promotion window: one item per catalogue game, made from a template item.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "core/web/TextureWWWDownloader.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
class TextMesh;
}  // namespace eng

/// One entry of the list (references only).
class GamesPromoItem : public eng::Component {
    ZEL_COMPONENT(GamesPromoItem, eng::Component)
public:
    eng::Handle<eng::GameObject> bkgNormal, bkgNewGame;
    eng::Handle<eng::Renderer> icon;
    eng::Handle<eng::GameObject> newLabel;
    eng::Handle<eng::TextMesh> title, info;
    eng::Handle<eng::GameObject> buttonWatchTrailer, buttonWatchScreens, buttonLink, buttonInstall;
};

class GamesPromoListScreen : public eng::Component {
    ZEL_COMPONENT(GamesPromoListScreen, eng::Component)
public:
    eng::Handle<eng::GameObject> scroller, itemTemplate, itemTemplateNextPos;
    int showMoreInfoIdx = -1;
    float showMoreInfoClickTime = 0;

    void OnClickMoreInfo(int index);
    void OnClickLink(int index);
    void OnClickInstall(int index);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static bool Valid(int index);
    std::vector<std::pair<eng::Handle<eng::Renderer>, std::shared_ptr<TextureWWWDownloader::DownloadedTexture>>> pendingIcons_;
};
