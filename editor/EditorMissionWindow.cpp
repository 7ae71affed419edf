/*
 * Shows the campaign held by MissionEditor as a list of lines and passes the player's input on to
 * the editor. The window keeps no mission data of its own: a handler that adds, deletes or moves a
 * mission does so through MissionEditor and then calls FillMissions, which fills the lines again
 * from the campaign. Awake hands the scene objects to createdMissions, Start initialises that list
 * and fills it, and later activations refill it. UpdateMarks ticks the line whose index the editor
 * reports as current.
 */
#include "editor/EditorMissionWindow.h"

#include "core/localization/Trl.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorTranslatorWindow.h"
#include "editor/EditorUI.h"
#include "editor/MissionEditor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/actions/MUI_click_CallFunction.h"

using namespace eng;

// createdMissions and started are not registered; Awake and Start set them at run time.
ZEL_REGISTER(EditorMissionWindow) {
    r.Field("title", &EditorMissionWindow::title);
    r.Field("missionLine", &EditorMissionWindow::missionLine);
    r.Field("missionLineNext", &EditorMissionWindow::missionLineNext);
    r.Field("buttonAddMission", &EditorMissionWindow::buttonAddMission);
    r.Message("OnAddMission", &EditorMissionWindow::OnAddMission);
    r.Message("OnSelectMission", &EditorMissionWindow::OnSelectMission);
    r.Message("OnMissionDelete", &EditorMissionWindow::OnMissionDelete);
    r.Message("OnMissionUp", &EditorMissionWindow::OnMissionUp);
    r.Message("OnMissionDown", &EditorMissionWindow::OnMissionDown);
    r.Message("OnEditMissionName", &EditorMissionWindow::OnEditMissionName);
}

void EditorMissionWindow::Awake() {
    createdMissions.lineTemplate = missionLine;
    createdMissions.lineNext = missionLineNext;
    createdMissions.addButton = buttonAddMission;
}

void EditorMissionWindow::Start() {
    started = true;
    createdMissions.Init();
    FillMissions(true);
}

// Until Start has run only the title is set, because createdMissions.Init has not been called yet.
// On later activations the refill also picks up a name that was changed in the translator window.
void EditorMissionWindow::OnEnable() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (ed && ed->GetCampaign())
        EditorUI::SetText(title, Trl::GetFormat("tEditorMenuMissionTitleFormat", ed->GetCampaign()->campaignName.GetEditorText()));
    if (started) FillMissions(true);
}

void EditorMissionWindow::FillMissions(bool resetScroll) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    const auto& missions = ed->GetCampaign()->missions;
    createdMissions.Fill(
        static_cast<int>(missions.size()),
        [&](GameObject* line, int i) {
            EditorUI::SetText(EditorUI::FirstText(line), missions[static_cast<size_t>(i)]->missionName.GetEditorText());
            // The parameter is the clickable object itself, from which OnSelectMission finds the
            // line it belongs to.
            if (auto* box = line->GetComponentInChildren<MUI_click_CallFunction_Object>(true))
                box->SetParam(box->gameObject());
        },
        resetScroll);
    UpdateMarks();
}

void EditorMissionWindow::UpdateMarks() {
    MissionEditor* ed = MissionEditor::instance.get();
    // Without an editor current is -1, which equals no line index, so the ticks are cleared.
    const int current = ed ? ed->FindMissionIdx() : -1;
    for (size_t i = 0; i < createdMissions.lines.size(); ++i) {
        GameObject* line = createdMissions.lines[i].get();
        auto* box = line ? line->GetComponentInChildren<CloudSave_Checkbox>(true) : nullptr;
        if (!box) break;
        box->SetChecked(static_cast<int>(i) == current);
    }
}

void EditorMissionWindow::OnAddMission() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    if (static_cast<int>(ed->GetCampaign()->missions.size()) >= MissionEditor::maxMissionsInCampaign) {
        ed->MessageBox(Trl::Get("tEditorMaxMissionsReached"), MissionEditor::MessageBoxButtons::Close);
        return;
    }
    ed->AddNewMission();
    // The size is read after the add: with five missions now in the campaign, index 4, the last
    // one, becomes current. The refill has to follow, since it also moves the tick.
    ed->SetCurrentMission(static_cast<int>(ed->GetCampaign()->missions.size()) - 1);
    FillMissions(false);
}

void EditorMissionWindow::OnSelectMission(Handle<GameObject> checkbox) {
    MissionEditor* ed = MissionEditor::instance.get();
    GameObject* box = checkbox.get();
    if (!ed || !box) return;
    Transform* parent = box->transform()->parent();
    for (size_t i = 0; i < createdMissions.lines.size(); ++i) {
        GameObject* line = createdMissions.lines[i].get();
        // A line matches only when the clicked object is its direct child; an object nested deeper
        // would select nothing.
        if (!line || !parent || line->transform() != parent) continue;
        if (static_cast<int>(i) != ed->FindMissionIdx()) ed->SetCurrentMission(static_cast<int>(i));
        break;
    }
    // Runs even when the current mission was clicked again, so the ticks follow the editor and not
    // the click.
    UpdateMarks();
}

void EditorMissionWindow::OnMissionDelete(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed) return;
    // The answer comes through a callback, when this window may already be gone. A handle is
    // captured instead of the bare pointer, and both window and editor are looked up again before
    // use.
    Handle<EditorMissionWindow> self(this);
    ed->MessageBox(Trl::Get("tEditorDeleteMissionQuestion"), MissionEditor::MessageBoxButtons::YesNo,
                   [self, index](MissionEditor::MessageBoxResult r) {
                       EditorMissionWindow* w = self.get();
                       MissionEditor* e = MissionEditor::instance.get();
                       if (!w || !e || r != MissionEditor::MessageBoxResult::Yes) return;
                       e->DeleteMission(index);
                       w->FillMissions(false);
                   });
}

void EditorMissionWindow::OnMissionUp(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->MoveMissionUp(index);
    // The lines are refilled so that their names and the tick match the new order.
    FillMissions(false);
}

void EditorMissionWindow::OnMissionDown(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->MoveMissionDown(index);
    FillMissions(false);
}

void EditorMissionWindow::OnEditMissionName(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    const auto& missions = ed->GetCampaign()->missions;
    if (index < 0 || index >= static_cast<int>(missions.size())) return;
    EditorTranslatorWindow* tr = ed->translatorWindow ? ed->translatorWindow->GetComponent<EditorTranslatorWindow>() : nullptr;
    if (!tr) return;
    // The translator gets the address of the mission's own name, not a copy, and is initialised
    // before its object is switched on.
    tr->Init(MissionEditor::Window::Missions, &missions[static_cast<size_t>(index)]->missionName);
    gameObject()->SetActive(false);
    tr->gameObject()->SetActive(true);
}
