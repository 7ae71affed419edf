// The community scene's windows: the list of shared campaigns page by page with its filters, author
// search, favourites, rating and download into the briefing; the custom-mission leaderboard; and the
// player-name window. The list window also books the end of every community mission.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "online/ServerWWW.h"

namespace eng {
// The types up to CustomMissionData appear here just inside handles, shared pointers, pointers and
// references, so a declaration is enough. ServerCustomCampaignItem is different: it is held by
// value in an optional and a vector and so needs its full definition.
class TextMesh;
class Renderer;
class Material;
}  // namespace eng
class MUI_ComboBox;
class MUI_InputText;
class CloudSave_Checkbox;
class CustomCampaignData;
class CustomMissionData;

/// One row of the list: copied from the row template.
class CommunityItemLine : public eng::Component {
    ZEL_COMPONENT(CommunityItemLine, eng::Component)
public:
    eng::Handle<eng::TextMesh> infoLine1, infoLine2, infoLine2r;
    eng::Handle<eng::Renderer> favoriteIcon, nationFlag, progressBar;
    eng::Handle<eng::TextMesh> progressText;
    eng::Handle<eng::GameObject> rateButton;
};

// The filter fields, the sort value and itemsStartIndex hold what the window is asking for;
// campaigns, campaignsTotalCount and haveMoreCampaigns hold what is known of the answer. Keep the
// two groups apart when changing a handler, since a page change and a filter change both end in a
// new list while the old one may still be on screen.
class WindowCommunity : public eng::Component {
    ZEL_COMPONENT(WindowCommunity, eng::Component)
public:
    // Upper bound used by NationOfIndex: with 5, entries 1 to 5 of the combo box give nations 0 to
    // 4, and entry 0 is left for no nation.
    static constexpr int kNations = 5;

    eng::Handle<eng::GameObject> buttonEditor;
    eng::Handle<MUI_ComboBox> comboNation, comboShowFilter, comboSortBy;
    eng::Handle<CloudSave_Checkbox> checkboxOnlyFavorites, checkboxOnlyInProgress;
    eng::Handle<eng::TextMesh> labelAuthorName;
    eng::Handle<MUI_InputText> inputAuthorName;
    eng::Handle<eng::GameObject> itemTemplate, itemTemplateNext;
    int itemsRows = 6;
    std::shared_ptr<eng::Material> favoriteIconOn, favoriteIconOff;
    eng::Color finishedCampaignTextColor = eng::Color(0.6f, 0.85f, 0.6f, 1);
    eng::Handle<eng::TextMesh> requestStatus, requestStatusProgress, textPageNumber;
    eng::Handle<eng::GameObject> prevPageButton, nextPageButton;
    std::shared_ptr<eng::Material> materialNextPrevPageDisabled, materialNextPrevPageEnabled;
    eng::Handle<eng::GameObject> briefingWindow, rateWindow;
    std::vector<eng::Handle<eng::Renderer>> rateRatingStars;
    std::shared_ptr<eng::Material> ratingMaterialStarOn, ratingMaterialStarOff;
    std::vector<std::shared_ptr<eng::Material>> nationFlagMaterials;
    eng::Handle<MUI_ComboBox> comboRateDifficulty;
    eng::Handle<eng::GameObject> messageWindow;
    eng::Handle<eng::TextMesh> messageText;

    // -1 means no nation is chosen, because 0 is already a valid nation. It is the same value that
    // NationOfIndex returns for entry 0.
    int selectNation = -1;
    int selectDifficulty = 0;
    int selectSortBy = 0;
    bool showOnlyFavorites = false, showOnlyInProgress = false;
    bool requestCampaignsAfterEnable = false;
    // Two separate handles, so a list request and a level-save request can be tracked side by side
    // without one replacing the other.
    eng::Handle<ServerWWW> requestCampaigns, requestLevelSave;
    int itemsStartIndex = 0;
    bool haveMoreCampaigns = false;
    std::vector<ServerCustomCampaignItem> campaigns;
    // Starts at -1, which no real count can be, so a total that is not known yet differs from an
    // empty result of 0.
    int campaignsTotalCount = -1;
    std::vector<eng::Handle<eng::GameObject>> currItems;
    std::string lastAuthorName;
    float lastChangeAuthorNameTime = 0;
    float lastStatusProgressTime = 0;
    bool lastCheckTranslateTexts = false;
    // Empty as long as no campaign is picked. It holds a whole item by value, so it does not
    // depend on the campaigns vector keeping its contents.
    std::optional<ServerCustomCampaignItem> startCampaign;
    int64_t selectedRateCampaignGuid = 0;
    // Both start at -1 for nothing chosen. A difficulty picked in the rating window is stored as
    // the entry plus one, so the first entry gives 1.
    int selectedRateDifficulty = -1, selectedRateRating = -1;
    bool prevButtonEnabled = false, nextButtonEnabled = false;
    /// Seconds without an edit before the author text is searched (the desktop's delay).
    float authorSearchDelay = 2;

    // Maps a combo entry to the sort value. Today each entry equals its index, so reordering the
    // array changes what an entry means. SortByOfIndex checks against a literal 4, which has to
    // follow the length of this array.
    static inline const int sortByOptions[] = {0, 1, 2, 3};
    // The two finished-mission values are static, so they outlive any one window and can be set by
    // the static OnFinishedCustomMission when no window exists. Being static, they also keep their
    // value until some code resets them.
    static inline bool finishedCustomMission = false;
    static inline int finishedCustomMissionKillsCount = 0;
    static inline eng::Handle<WindowCommunity> instance;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnSelectedNation(int index);
    void OnSelectedShowFilter(int index);
    void OnSelectedSortBy(int index);
    void OnSwitchShowOnlyFavorites(bool on);
    void OnSwitchShowOnlyInProgress(bool on);
    void OnClearAuthorName();
    void OnPrevPage();
    void OnNextPage();
    void OnSelectedCampaign(int index);
    void OnSetCampaignFavorite(int index);
    void OnRateCampaign(int index);
    // The combo counts from 0 and the stored difficulty from 1, so entry 2 is kept as 3. The
    // stored value therefore must not be used as a combo index again without taking the one off.
    void OnSelectedRateDifficulty(int index) { selectedRateDifficulty = index + 1; }
    void OnSelectedRateRating(int rating);
    void OnSendRating();
    void OnBack();
    void OnCloseMessage();
    void OnStartCustomMission();
    void OnResetCurrentCampaignProgress();
    /// A won mission of a shared campaign: progress, play counts; the score goes at the next start.
    static void OnFinishedCustomMission(const std::shared_ptr<CustomCampaignData>& campaign,
                                        const CustomMissionData* mission);

    void RequestCampaigns(bool reset);
    void FillItems();
    std::string StatusText() const;
    std::string PageText() const;

    // Entry 3 gives nation 2; entry 0, a negative index and anything above kNations give -1, so a
    // bad index widens the list to all nations and does not fail.
    static int NationOfIndex(int index) { return index >= 1 && index <= kNations ? index - 1 : -1; }
    // Entries 0 to 3 pass unchanged and anything else falls back to 0, the value selectDifficulty
    // starts with.
    static int DifficultyOfIndex(int index) { return index >= 0 && index <= 3 ? index : 0; }
    static int SortByOfIndex(int index) { return index >= 0 && index < 4 ? sortByOptions[index] : 0; }
    /// "0.0" of the average, rounded half to even on tenths; the not-available text at exactly 0.
    static std::string RatingText(float average);
    static std::string DifficultyName(int difficulty);

private:
    void SetStatus(const std::string& text);
    void ShowMessage(const std::string& text);
    void OnList(std::vector<ServerCustomCampaignItem> list, int total);
    void OnListError(ServerWWWErrorCode code);
    // The optional lets an answer arrive without a campaign, so the item has to be tested before
    // it is read.
    void OnLevelSave(std::optional<ServerCustomCampaignItem> item);
    void CancelRequests();
    void FillCombos();
    // Takes both flags by reference, so one routine can serve favourites and in-progress with the
    // roles swapped. The second flag and its checkbox come along because the two filters are
    // handled as a pair.
    void SwitchIdFilter(bool& mine, bool on, bool& other, CloudSave_Checkbox* otherBox);
    bool started_ = false;
    bool rateComboFilled_ = false;
};

/// One row of the leaderboard: position, player, points and games.
class WindowCommunityLeaderboardLine : public eng::Component {
    ZEL_COMPONENT(WindowCommunityLeaderboardLine, eng::Component)
public:
    eng::Handle<eng::TextMesh> pos, player, points, games;
};

// The outcome of the request comes back through either OnScores or OnFailed, and lines keeps
// handles to the row objects so that Clear can find them again.
class WindowCommunityLeaderboard : public eng::Component {
    ZEL_COMPONENT(WindowCommunityLeaderboard, eng::Component)
public:
    eng::Handle<eng::GameObject> labels, lineTemplate, lineTemplateNext;
    eng::Color ourScoreColor = eng::Color(0.91f, 0.7f, 0.23f, 1);
    eng::Handle<eng::TextMesh> playerInfo, requestInfo;
    eng::Handle<ServerWWW> request;
    std::vector<eng::Handle<eng::GameObject>> lines;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScores(std::vector<LeaderboardScore> rows);
    void OnFailed(ServerWWWErrorCode code);

private:
    void Clear();
};

class WindowCommunitySettings : public eng::Component {
    ZEL_COMPONENT(WindowCommunitySettings, eng::Component)
public:
    static constexpr int kMinName = 4, kMaxName = 15;

    eng::Handle<MUI_InputText> inputPlayerName;
    eng::Handle<eng::GameObject> messageWindow;
    eng::Handle<eng::TextMesh> messageText;
    eng::Handle<ServerWWW> requestPlayerName;

    void OnEnable() override;
    void OnDisable() override;
    void OnChangePlayerName();
    void OnCloseMessage();
    /// The characters of a name that are not allowed, in order, repeats kept.
    static std::string InvalidCharacters(const std::string& name);
    std::string MessageShown() const;

private:
    void ShowMessage(const std::string& text);
};
