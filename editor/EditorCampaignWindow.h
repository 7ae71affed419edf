// The editor's first window: choose, add, save or delete a campaign; its name, nation, difficulty and
// published switch; how other players rated and played it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}
class MUI_ComboBox;
class CloudSave_Checkbox;

class EditorCampaignWindow : public eng::Component {
    ZEL_COMPONENT(EditorCampaignWindow, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> allCampaignObjects;
    std::vector<eng::Handle<eng::GameObject>> showObjectsWhenNoCampaigns;
    std::vector<eng::Handle<eng::GameObject>> showObjectsWhenNoCampaignSelected;
    eng::Handle<MUI_ComboBox> comboCampaigns, comboNation, comboDifficulty;
    eng::Handle<eng::TextMesh> textCampaignName;
    eng::Handle<eng::TextMesh> saveCampaignButtonText;
    /// Covers the delete button while the campaign was never saved.
    eng::Handle<eng::GameObject> deleteCampaignBlocker;
    eng::Handle<CloudSave_Checkbox> activeCheckbox;
    eng::Handle<eng::TextMesh> textStatsValueRating, textStatsValueDifficulty, textStatsValueCompletedCampaignsCnt,
        textStatsValueCompletedMissionsCnt;
    /// Prompts such as "select a nation".
    eng::Color newSelectInfoTextColor{1, 0.8f, 0.3f, 1};

    std::string saveCampaignTextOrg;
    bool lastCampaignChanged = false;
    bool started = false;
    /// While set, the name, nation or difficulty shows its prompt instead of the campaign's value.
    bool newCampaignName = false, newNationSelect = false, newDifficultySelect = false;
    eng::Color textCampaignNameNormalColor{1, 1, 1, 1}, comboNationNormalColor{1, 1, 1, 1}, comboDifficultyNormalColor{1, 1, 1, 1};

    void FillCampaigns();
    void OnSelectedCampaign(int index);
    void OnAddCampaign();
    void OnSaveCampaign();
    void OnDeleteCampaign();
    void OnEditCampaignName();
    void OnSelectedNation(int index);
    void OnSelectedDifficulty(int index);
    void OnSetActive(bool on);

    /// "2.2 / 4": the average rounded half to even to one decimal, then the count; none without both.
    static std::optional<std::string> StatsText(std::optional<float> average, std::optional<int> count);
    static int DifficultyToIndex(int difficulty);
    static int IndexToDifficulty(int index);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    /// Asks to save unsaved changes first; `go` runs unless the player cancels, `cancel` otherwise.
    void AskSaveThen(std::function<void()> go, std::function<void()> cancel = {});
    void SetNewSwitches(bool on);
    void UpdateName();
    void UpdateNation();
    void UpdateDifficulty();
    void UpdateStats();
    void UpdateActive();
};
