/*
 * Lists the planes of the editor's current mission and offers the nations it can be flown against.
 * Adding, deleting and moving go to MissionEditor first, and FillPlanes then binds the lines to
 * the changed list, each through its EditorPlaneLine. The enemy box is filled apart from the lines
 * and works by position in the campaign's list of possible enemies. Awake and Start prepare
 * createdPlanes before the first fill.
 */
#include "editor/EditorPlanesWindow.h"

#include "core/localization/Trl.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorPlaneLine.h"
#include "editor/EditorUI.h"
#include "editor/MissionEditor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "ui/combo/MUI_ComboBox.h"

using namespace eng;

ZEL_REGISTER(EditorPlanesWindow) {
    r.Field("title", &EditorPlanesWindow::title);
    r.Field("comboEnemy", &EditorPlanesWindow::comboEnemy);
    r.Field("planeLine", &EditorPlanesWindow::planeLine);
    r.Field("planeLineNext", &EditorPlanesWindow::planeLineNext);
    r.Field("buttonAddPlane", &EditorPlanesWindow::buttonAddPlane);
    r.Message("OnAddPlane", &EditorPlanesWindow::OnAddPlane);
    r.Message("OnPlaneDelete", &EditorPlanesWindow::OnPlaneDelete);
    r.Message("OnPlaneUp", &EditorPlanesWindow::OnPlaneUp);
    r.Message("OnPlaneDown", &EditorPlanesWindow::OnPlaneDown);
    r.Message("OnSetEnemy", &EditorPlanesWindow::OnSetEnemy);
}

void EditorPlanesWindow::Awake() {
    createdPlanes.lineTemplate = planeLine;
    createdPlanes.lineNext = planeLineNext;
    createdPlanes.addButton = buttonAddPlane;
}

void EditorPlanesWindow::Start() {
    started = true;
    createdPlanes.Init();
    FillPlanes(true);
    FillEnemies();
}

// The title is set on each activation with a mission, but the lines wait for Start, which
// initialises createdPlanes and does the first fill.
void EditorPlanesWindow::OnEnable() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (ed && ed->GetMission())
        EditorUI::SetText(title, Trl::GetFormat("tEditorMenuPlanesTitleFormat", ed->GetMission()->missionName.GetEditorText()));
    if (!started) return;
    FillPlanes(true);
    FillEnemies();
}

void EditorPlanesWindow::FillPlanes(bool resetScroll) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetMission()) return;
    const auto& planes = ed->GetMission()->planes;
    createdPlanes.Fill(
        static_cast<int>(planes.size()),
        [&](GameObject* line, int i) {
            // The line template must carry an EditorPlaneLine; a line without one is left as it
            // is.
            if (auto* l = line->GetComponent<EditorPlaneLine>()) l->FillPlane(this, planes[static_cast<size_t>(i)], i);
        },
        resetScroll);
}

void EditorPlanesWindow::FillEnemies() {
    MissionEditor* ed = MissionEditor::instance.get();
    MUI_ComboBox* c = comboEnemy.get();
    if (!ed || !ed->GetCampaign() || !ed->GetMission() || !c) return;
    c->ClearItems();
    // Entries are added in the order of this list, so a box position is an index into it, which
    // OnSetEnemy relies on. If the mission's enemy is not in the list, no entry is selected here.
    const auto enemies = ed->GetCampaign()->GetPossibleEnemies();
    for (size_t i = 0; i < enemies.size(); ++i) {
        c->AddItem(EditorUI::NationName(static_cast<int>(enemies[i])));
        if (enemies[i] == ed->GetMission()->enemyNation) c->SetSelected(static_cast<int>(i));
    }
}

void EditorPlanesWindow::OnAddPlane() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign() || !ed->GetMission()) return;
    if (static_cast<int>(ed->GetMission()->planes.size()) >= MissionEditor::maxPlanes) {
        ed->MessageBox(Trl::Get("tEditorMaxPlanesReached"), MissionEditor::MessageBoxButtons::Close);
        return;
    }
    const auto& ids = MissionEditor::PlanesID(ed->GetCampaign()->nation);
    // front() on an empty list is undefined, so a nation without planes adds nothing.
    if (ids.empty()) return;
    ed->AddPlane({ids.front(), 0, 1});
    FillPlanes(false);
}

void EditorPlanesWindow::OnPlaneDelete(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->DeletePlane(index);
    // Deleting plane 1 of 0, 1, 2 moves plane 2 to index 1. The refill gives the lines their new
    // indices; with the old ones the next press would reach the wrong plane.
    FillPlanes(false);
}

void EditorPlanesWindow::OnPlaneUp(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->MovePlaneUp(index);
    FillPlanes(false);
}

void EditorPlanesWindow::OnPlaneDown(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->MovePlaneDown(index);
    FillPlanes(false);
}

void EditorPlanesWindow::OnSetEnemy(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetCampaign()) return;
    // The list is asked for again instead of being kept from FillEnemies, so its order must be the
    // same in both calls.
    const auto enemies = ed->GetCampaign()->GetPossibleEnemies();
    if (index < 0 || index >= static_cast<int>(enemies.size())) return;
    ed->SetEnemyNation(enemies[static_cast<size_t>(index)]);
}
