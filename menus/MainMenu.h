// The main menu's controller: starts the career through the mode and nation screens, opens the
// community and cloud scenes, quits, switches the language, shows the credits, deletes every save in
// two steps and owns the menu's yes/no window. A started scene change or quit ignores every later
// start, community, cloud and exit request.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/GamesPromoConfig.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}
class MUI_Scroll;
class MUI_click_ShowHideObjects;

class MainMenu : public eng::Component {
    ZEL_COMPONENT(MainMenu, eng::Component)
public:
    /// Most languages the grid places; the table has one row per count 0..17.
    static constexpr int maxLanguages = 17;
    static inline eng::Handle<MainMenu> instance;

    eng::Handle<eng::GameObject> mainScreen;
    eng::Handle<eng::GameObject> selectModeScreen;
    eng::Handle<eng::TextMesh> selectModeAdvancedSavesCount;
    eng::Handle<eng::TextMesh> selectModeBasicSavesCount;
    eng::Handle<eng::GameObject> settingsScreen;
    eng::Handle<eng::GameObject> gamePromoScreen;
    eng::Handle<eng::GameObject> testBuildText;
    std::vector<eng::Handle<eng::TextMesh>> versionTexts;
    eng::Handle<eng::TextMesh> versionInfo;
    eng::Handle<eng::TextMesh> specialVersionInfo;
    eng::Handle<eng::GameObject> newLanguageChangeScreen;
    eng::Handle<eng::TextMesh> newLanguageChangeText;
    eng::Handle<eng::GameObject> langButtonArea;
    eng::Handle<eng::GameObject> langButtonTemplate;
    eng::Handle<eng::GameObject> langButtonBack;
    eng::Handle<eng::GameObject> creditsAnchor;
    eng::Handle<MUI_Scroll> creditsScroller;
    eng::Handle<eng::TextMesh> creditsText;
    eng::Handle<eng::GameObject> creditsBkg;
    eng::Handle<eng::GameObject> messageBoxWindow;
    eng::Handle<eng::TextMesh> messageBoxText;
    eng::Handle<eng::GameObject> cloudLoggedOn;
    eng::Handle<eng::GameObject> cloudLoggedOff;
    eng::Handle<eng::GameObject> buttonStart;
    eng::Handle<eng::GameObject> buttonMultiplayer;
    eng::Handle<eng::GameObject> buttonCommunityPromo;
    eng::Handle<eng::GameObject> buttonCommunityNormal;
    eng::Handle<eng::GameObject> newGamePromoItem;

    /// A scene change or quit has begun.
    bool loading = false;
    bool creditsUpdated = false;
    /// The delete warning shown: 1 or 2; 0 otherwise.
    int deleteSaveStep = 0;
    /// When set, the message window answers through it.
    std::function<void(bool)> messageBoxCallback;
    bool lastCloudLogged = false;
    std::string newGamePromoLink;
    /// The rotating promotion icon, hidden while the new-game item is offered.
    eng::Handle<eng::GameObject> promoIcon;
    /// The multiplayer button still waits to be placed.
    bool checkMultiplayer = false;
    /// The promoted online game, once its button is placed.
    std::optional<GamesPromoConfig::GameInfo> multiplayerPromoConfig;
    /// The promoted-game page's close action while it returns to the main screen, and what it showed before.
    eng::Handle<MUI_click_ShowHideObjects> gamePromoCloseButtonSH;
    eng::Handle<eng::GameObject> gamePromoCloseButtonPrev;

    /// Row n: the positions of n language buttons, then the back button's.
    static const std::array<std::vector<eng::Vector2>, maxLanguages + 1>& LangPositions();
    /// Where a grid entry lands in an area of that centre and half-size (the depth is the caller's).
    static eng::Vector2 LangPosition(eng::Vector2 centre, eng::Vector2 halfSize, eng::Vector2 entry);

    void OnStartGame();
    void OnStartGameMode(int advanced);
    void OnStartGameModeConfirm();
    /// Fades out and, where the scene has no nation screen, opens nation 0's career and loads on.
    eng::Routine OnStartGameYielded();
    void OnStartCommunity();
    void OnCloud();
    eng::Routine OnCloudYielded();
    void OnExit();
    eng::Routine OnExitYielded();
    void SaveSettings();
    void SetLanguage(std::string code);
    void OnApplyNewLanguageChange();
    void UpdateCreditsText();
    void OnDeleteSave();
    eng::Routine ShowDeleteMessage(int step);
    void OnMessageBoxYes();
    void OnMessageBoxNo();
    /// Asks an already translated question in the menu's window; false when no main menu exists.
    static bool ShowMessageBox(const std::string& text, std::function<void(bool)> callback);
    void OnNewGamePromoYes();
    void OnNewGamePromoNo();
    void OnShowMultiplayer();
    /// Places one button per offered language and the back button after them.
    void FillLanguagesScreen();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCloudIndicators();
    /// Places the multiplayer button once the catalogue holds games; whether it looked.
    bool PlaceMultiplayerButton();
    void ShowVersion();
    void ShowMessage(const std::string& key);
    /// The mode is chosen: the nation screen when the scene has one, else the start.
    void AfterModeChosen();
    bool BlockedByCloudLogin() const;
};
