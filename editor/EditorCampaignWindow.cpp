/*
 * Shows the editor's current campaign and passes the player's choices on to MissionEditor, which
 * holds the data. Handlers change the editor first and then call FillCampaigns or a single Update
 * method, which reads the values back, so the controls follow the stored state. Three switches
 * replace the name, nation and difficulty with prompts until the player deals with them. Choosing
 * or adding a campaign goes through AskSaveThen, so unsaved changes are settled before the current
 * campaign is replaced.
 */
#include "editor/EditorCampaignWindow.h"

#include <cmath>
#include <cstdio>

#include "core/localization/Trl.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorTranslatorWindow.h"
#include "editor/EditorUI.h"
#include "editor/MissionEditor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "online/CloudSave_UserSession.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/combo/MUI_ComboBox.h"

using namespace eng;
using R = MissionEditor::MessageBoxResult;
using B = MissionEditor::MessageBoxButtons;

// These strings are the names under which fields and handlers are registered, so whatever refers
// to them by name must change along with them.
ZEL_REGISTER(EditorCampaignWindow) {
    r.Field("allCampaignObjects", &EditorCampaignWindow::allCampaignObjects);
    r.Field("showObjectsWhenNoCampaigns", &EditorCampaignWindow::showObjectsWhenNoCampaigns);
    r.Field("showObjectsWhenNoCampaignSelected", &EditorCampaignWindow::showObjectsWhenNoCampaignSelected);
    r.Field("comboCampaigns", &EditorCampaignWindow::comboCampaigns);
    r.Field("comboNation", &EditorCampaignWindow::comboNation);
    r.Field("comboDifficulty", &EditorCampaignWindow::comboDifficulty);
    r.Field("textCampaignName", &EditorCampaignWindow::textCampaignName);
    r.Field("saveCampaignButtonText", &EditorCampaignWindow::saveCampaignButtonText);
    r.Field("deleteCampaignBlocker", &EditorCampaignWindow::deleteCampaignBlocker);
    r.Field("activeCheckbox", &EditorCampaignWindow::activeCheckbox);
    r.Field("textStatsValueRating", &EditorCampaignWindow::textStatsValueRating);
    r.Field("textStatsValueDifficulty", &EditorCampaignWindow::textStatsValueDifficulty);
    r.Field("textStatsValueCompletedCampaignsCnt", &EditorCampaignWindow::textStatsValueCompletedCampaignsCnt);
    r.Field("textStatsValueCompletedMissionsCnt", &EditorCampaignWindow::textStatsValueCompletedMissionsCnt);
    r.Field("newSelectInfoTextColor", &EditorCampaignWindow::newSelectInfoTextColor);
    r.Message("OnSelectedCampaign", &EditorCampaignWindow::OnSelectedCampaign);
    r.Message("OnAddCampaign", &EditorCampaignWindow::OnAddCampaign);
    r.Message("OnSaveCampaign", &EditorCampaignWindow::OnSaveCampaign);
    r.Message("OnDeleteCampaign", &EditorCampaignWindow::OnDeleteCampaign);
    r.Message("OnEditCampaignName", &EditorCampaignWindow::OnEditCampaignName);
    r.Message("OnSelectedNation", &EditorCampaignWindow::OnSelectedNation);
    r.Message("OnSelectedDifficulty", &EditorCampaignWindow::OnSelectedDifficulty);
    r.Message("OnSetActive", &EditorCampaignWindow::OnSetActive);
}

namespace {
// Each name is the ending of a translation key, and its position is the combo index, so neither
// the spelling nor the order can change alone.
const char* const kDifficultyNames[] = {"Easy", "Medium", "Hard"};
}  // namespace

std::optional<std::string> EditorCampaignWindow::StatsText(std::optional<float> average, std::optional<int> count) {
    // An average without a count, or the reverse, gives no text, and UpdateStats then shows its
    // "not available" label.
    if (!average || !count) return std::nullopt;
    // nearbyint rounds half to even in the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(*average) * 10.0) / 10.0;
    char buf[64];
    // The value is already rounded, so the format only prints it: 2.25 becomes 22.5, then 22, and
    // prints as 2.2.
    std::snprintf(buf, sizeof buf, "%.1f / %d", rounded, *count);
    return std::string(buf);
}

// Difficulties 1 to 3 map to combo rows 0 to 2; any other value falls on row 0, so the result can
// always index the three names.
int EditorCampaignWindow::DifficultyToIndex(int difficulty) { return difficulty >= 1 && difficulty <= 3 ? difficulty - 1 : 0; }
// The inverse for rows 0 to 2. Any other row gives difficulty 1, so -1 from a combo cannot be
// stored as a difficulty.
int EditorCampaignWindow::IndexToDifficulty(int index) { return index >= 0 && index <= 2 ? index + 1 : 1; }

void EditorCampaignWindow::Awake() {
    // The plain label is kept so that Update can add or remove the "* " mark without stacking it.
    saveCampaignTextOrg = Trl::Get("tEditorLabelSaveCampaign");
    // Normal colours are read here, before any prompt recolours the texts, so they can be restored
    // later.
    if (TextMesh* t = textCampaignName.get()) textCampaignNameNormalColor = t->color();
    comboNationNormalColor = EditorUI::ComboTextColor(comboNation.get());
    comboDifficultyNormalColor = EditorUI::ComboTextColor(comboDifficulty.get());
}

void EditorCampaignWindow::Start() {
    started = true;
    FillCampaigns();
}

void EditorCampaignWindow::OnEnable() {
    // Skips an enable that comes before Start, which does the first fill itself. Later enables
    // refill, for example after the translator window has taken this window's place.
    if (started) FillCampaigns();
}

void EditorCampaignWindow::Update() {
    MissionEditor* ed = MissionEditor::instance.get();
    const bool changed = ed && ed->IsCampaignChanged();
    // The label is rewritten only when the state flips, not on every frame. Without an editor the
    // campaign counts as unchanged.
    if (changed == lastCampaignChanged) return;
    lastCampaignChanged = changed;
    EditorUI::SetText(saveCampaignButtonText, changed ? "* " + saveCampaignTextOrg : saveCampaignTextOrg);
}

void EditorCampaignWindow::FillCampaigns() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    const CustomCampaignData& c = *ed->GetCampaign();
    const auto& list = ed->GetCampaigns();
    // A negative campaignUID means no campaign is selected. The hint then depends on whether there
    // are campaigns to choose from at all.
    if (c.campaignUID < 0) {
        EditorUI::Show(allCampaignObjects, false);
        EditorUI::Show(showObjectsWhenNoCampaigns, list.empty());
        EditorUI::Show(showObjectsWhenNoCampaignSelected, !list.empty());
    } else {
        EditorUI::Show(showObjectsWhenNoCampaigns, false);
        EditorUI::Show(showObjectsWhenNoCampaignSelected, false);
        // Shown last, so an object that is also in one of the hint lists ends up visible.
        EditorUI::Show(allCampaignObjects, true);
    }
    // Zero is blocked as well as negative: such a campaign is open for editing but has no positive
    // number yet.
    EditorUI::Show(deleteCampaignBlocker, c.campaignUID <= 0);
    if (MUI_ComboBox* combo = comboCampaigns.get()) {
        combo->ClearItems();
        int selected = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            combo->AddItem(list[i]->campaignName.GetEditorText());
            // Matched by address, not by name or number, so campaigns with equal names are told
            // apart. A current campaign that is not in the list leaves selected at -1.
            if (list[i].get() == &c) selected = static_cast<int>(i);
        }
        // The label carries the number of campaigns and is set after the selection, so it has the
        // last word on the combo's text.
        const std::string label = Trl::GetFormat("tEditorLabelOpenExistingCampaign", static_cast<int>(list.size()));
        if (selected >= 0) combo->SetSelected(selected);
        if (selected < 0) combo->SetNotSelectedText(label);
        else combo->SetSelectedText(label);
    }
    // With no campaign selected the fields below are hidden, so their old contents are left alone.
    if (c.campaignUID < 0) return;
    UpdateName();
    UpdateActive();
    UpdateNation();
    UpdateDifficulty();
    UpdateStats();
}

void EditorCampaignWindow::UpdateName() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    if (newCampaignName) EditorUI::SetText(textCampaignName, Trl::Get("tEditorLabelNewCampaignName"), newSelectInfoTextColor);
    else EditorUI::SetText(textCampaignName, ed->GetCampaign()->campaignName.GetEditorText(), textCampaignNameNormalColor);
}

// Reads the campaign's stored flag, so calling this after a refused change puts the checkbox back.
// It is unchecked without an editor or campaign.
void EditorCampaignWindow::UpdateActive() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (CloudSave_Checkbox* box = activeCheckbox.get()) box->SetChecked(ed && ed->GetCampaign() && ed->GetCampaign()->active);
}

void EditorCampaignWindow::UpdateNation() {
    MissionEditor* ed = MissionEditor::instance.get();
    MUI_ComboBox* combo = comboNation.get();
    if (!ed || !ed->GetCampaign() || !combo) return;
    // The five rows are added once, on the first update; row n is nation n, the range
    // OnSelectedNation accepts.
    if (combo->GetItemsCount() == 0)
        for (int n = 0; n < 5; ++n) combo->AddItem(EditorUI::NationName(n));
    if (newNationSelect) {
        combo->SetNotSelectedText(Trl::Get("tEditorLabelCampaignSelectNation"));
        EditorUI::SetComboTextColor(combo, newSelectInfoTextColor);
        return;
    }
    const int n = static_cast<int>(ed->GetCampaign()->nation);
    // Undoes the prompt colour, which may remain from an earlier update.
    EditorUI::SetComboTextColor(combo, comboNationNormalColor);
    if (n >= 0 && n < combo->GetItemsCount()) combo->SetSelected(n);
}

void EditorCampaignWindow::UpdateDifficulty() {
    MissionEditor* ed = MissionEditor::instance.get();
    MUI_ComboBox* combo = comboDifficulty.get();
    if (!ed || !ed->GetCampaign() || !combo) return;
    // The rows are added once and follow kDifficultyNames, so a row fits DifficultyToIndex.
    if (combo->GetItemsCount() == 0)
        for (const char* name : kDifficultyNames) combo->AddItem(Trl::Get(std::string("tCommunitySelectDifficulty_") + name));
    if (newDifficultySelect) {
        combo->SetNotSelectedText(Trl::Get("tEditorLabelCampaignSelectDifficulty"));
        EditorUI::SetComboTextColor(combo, newSelectInfoTextColor);
        return;
    }
    EditorUI::SetComboTextColor(combo, comboDifficultyNormalColor);
    combo->SetSelected(DifficultyToIndex(static_cast<int>(ed->GetCampaign()->difficulty)));
}

void EditorCampaignWindow::UpdateStats() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    const int32_t uid = ed->GetCampaign()->campaignUID;
    const std::string none = Trl::Get("tEditorCampaignStatsNotAvailable");
    // Tests whether a count exists, not its value, so a known count of zero shows "0" and only a
    // missing one shows the label.
    auto count = [&](std::optional<int> v) { return v ? std::to_string(*v) : none; };
    EditorUI::SetText(textStatsValueDifficulty, StatsText(MissionEditor::GetCampaignCloudRateDifficultyAvrg(uid),
                                                          MissionEditor::GetCampaignCloudRateDifficultyCount(uid))
                                                    .value_or(none));
    EditorUI::SetText(textStatsValueRating,
                      StatsText(MissionEditor::GetCampaignCloudRateRatingAvrg(uid), MissionEditor::GetCampaignCloudRateRatingCount(uid))
                          .value_or(none));
    EditorUI::SetText(textStatsValueCompletedCampaignsCnt, count(MissionEditor::GetCampaignCloudTotalCampaignsCount(uid)));
    EditorUI::SetText(textStatsValueCompletedMissionsCnt, count(MissionEditor::GetCampaignCloudTotalMissionsCount(uid)));
}

// The switches move together here; the edit and select handlers clear them one at a time as the
// player fills in each field.
void EditorCampaignWindow::SetNewSwitches(bool on) { newCampaignName = newNationSelect = newDifficultySelect = on; }

void EditorCampaignWindow::AskSaveThen(std::function<void()> go, std::function<void()> cancel) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed) return;
    // With nothing to save, the action runs at once, before this method returns; otherwise it
    // waits for the answer. Callers must work with both.
    if (!ed->IsCampaignChanged()) {
        go();
        return;
    }
    // The answer can arrive after this window is gone, so the callback holds a handle and checks
    // it instead of using a raw pointer.
    Handle<EditorCampaignWindow> self(this);
    ed->MessageBox(Trl::Get("tEditorSaveCampaignQuestion"), B::YesNoCancel, [self, go, cancel](R r) {
        EditorCampaignWindow* w = self.get();
        if (!w) return;
        // Saving must come before the action, because the action replaces the current campaign and
        // the save would then apply to the wrong one.
        if (r == R::Yes) w->OnSaveCampaign();
        if (r == R::Yes || r == R::No) go();
        else if (cancel) cancel();
    });
}

void EditorCampaignWindow::OnSelectedCampaign(int index) {
    Handle<EditorCampaignWindow> self(this);
    AskSaveThen(
        [self, index] {
            EditorCampaignWindow* w = self.get();
            MissionEditor* ed = MissionEditor::instance.get();
            if (!w || !ed) return;
            // The index is the combo row, which matches the editor's campaign list because
            // FillCampaigns adds the rows in that order.
            ed->SetCurrentCampaign(index, 0);
            w->SetNewSwitches(false);
            w->FillCampaigns();
        },
        [self] {
            // On cancel the combo may already show the picked row; refilling selects the campaign
            // that is still open.
            if (EditorCampaignWindow* w = self.get()) w->FillCampaigns();
        });
}

void EditorCampaignWindow::OnAddCampaign() {
    Handle<EditorCampaignWindow> self(this);
    AskSaveThen([self] {
        EditorCampaignWindow* w = self.get();
        MissionEditor* ed = MissionEditor::instance.get();
        if (!w || !ed) return;
        ed->AddNewCampaign(true, 0);
        // A new campaign starts with all three prompts, so the player sees what is still to be
        // chosen. This must come before the refill, which reads the switches.
        w->SetNewSwitches(true);
        w->FillCampaigns();
    });
}

void EditorCampaignWindow::OnSaveCampaign() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed) return;
    ed->SaveCampaign();
    // After a save the stored values are shown, even for a field the player never touched. The
    // refill also rereads campaignUID, on which the delete blocker depends.
    SetNewSwitches(false);
    FillCampaigns();
}

void EditorCampaignWindow::OnDeleteCampaign() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed) return;
    Handle<EditorCampaignWindow> self(this);
    ed->MessageBox(Trl::Get("tEditorDeleteCampaignQuestion"), B::YesNo, [self](R r) {
        EditorCampaignWindow* w = self.get();
        MissionEditor* e = MissionEditor::instance.get();
        // Window and editor are looked up again, since either may have gone while the box was
        // open. Any answer but Yes changes nothing.
        if (!w || !e || r != R::Yes) return;
        e->DeleteCampaign();
        w->SetNewSwitches(true);
        w->FillCampaigns();
    });
}

void EditorCampaignWindow::OnEditCampaignName() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    // Opening the name for editing ends the prompt, even if no translator window is found below.
    newCampaignName = false;
    UpdateName();
    EditorTranslatorWindow* tr = ed->translatorWindow ? ed->translatorWindow->GetComponent<EditorTranslatorWindow>() : nullptr;
    if (!tr) return;
    // The translator gets the address of the campaign's own name, not a copy, so the campaign must
    // stay alive while that window uses it. Init runs before the window is activated, so its
    // target is set by then.
    tr->Init(MissionEditor::Window::Campaigns, &ed->GetCampaign()->campaignName);
    gameObject()->SetActive(false);
    tr->gameObject()->SetActive(true);
}

void EditorCampaignWindow::OnSelectedNation(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || index < 0 || index > 4) return;
    ed->SetCampaignNation(static_cast<eNation>(index));
    newNationSelect = false;
    UpdateNation();
    // The active flag is read again too, so the checkbox shows whatever state the campaign has
    // after the nation change.
    UpdateActive();
}

void EditorCampaignWindow::OnSelectedDifficulty(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed) return;
    // No range check is needed here, because IndexToDifficulty turns any bad row into 1.
    ed->SetCampaignDifficulty(IndexToDifficulty(index));
    newDifficultySelect = false;
    UpdateDifficulty();
}

void EditorCampaignWindow::OnSetActive(bool on) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    // Switching off needs no checks. Switching on must pass the mission check first and then the
    // ban check, so the player gets at most one of the two refusals.
    if (!on) {
        ed->SetCampaignActive(false);
    } else if (!ed->IsValidMission(true, true)) {
        // The message explains which mission fails.
    } else if (!CloudSave_UserSession::logged_ban_info.empty()) {
        ed->MessageBox(Trl::GetFormat("tEditorBannedFromCloudSaveMessage", CloudSave_UserSession::logged_ban_info), B::Close);
    } else {
        ed->SetCampaignActive(true);
    }
    // Runs after each outcome, so a refused click does not leave the box checked.
    UpdateActive();
}
