// The main menu's small promotion icon: cycles through the linked games' icons, opens the promotion
// window when tapped, and decides once per visit whether to open the window by itself.
#pragma once
#include <memory>
#include <vector>

#include "ads/GamesPromoConfig.h"
#include "core/web/TextureWWWDownloader.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
}

class GamesPromoIcon : public eng::Component {
    ZEL_COMPONENT(GamesPromoIcon, eng::Component)
public:
    eng::Handle<eng::GameObject> root;
    std::vector<eng::Handle<eng::GameObject>> objectsDefault, objectsNewGame;
    eng::Handle<eng::Renderer> iconGame;
    eng::Handle<eng::GameObject> fullWindow;
    std::vector<eng::Handle<eng::GameObject>> fullHideOtherWindows;

    std::vector<GamesPromoConfig::GameInfo> games;
    std::vector<std::shared_ptr<TextureWWWDownloader::DownloadedTexture>> icons;
    int newGameIndex = -1, currentIconIndex = -1;
    float currentIconShowTime = 0;
    bool waitingForInitializeGames = false, waitingForFirstTexture = false;
    bool setupPopup = true;
    int showPopupType = 0;
    float showPopupDelay = 0;
    static inline int runsCount = -1;

    void OnClickIcon();
    void ShowFullWindow();

    void Start() override;
    void Update() override;

private:
    bool AllIconsDone() const;
    void ShowIcon(int i);
    void DecidePopup();
    /// The catalogue index of a game of the icon's list (the icon's list leaves out link-less games).
    static int CatalogueIndexOf(const std::string& id);
};
