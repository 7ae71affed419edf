/*
 * Edits one plane of the current mission through a line of controls. FillPlane binds the line to
 * an index, and from then on GetPlane looks the plane up by that index in the editor's mission, so
 * the line holds no plane data. Handlers write through MissionEditor, and those whose change
 * affects other controls redraw them afterwards. Positions in the type box are positions in
 * NationPlanes, which both the filling and the handler read.
 */
#include "editor/EditorPlaneLine.h"

#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "combat/guns/AmmoLoadout.h"
#include "core/localization/Trl.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorPlanesWindow.h"
#include "editor/EditorUI.h"
#include "editor/MissionEditor.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "menus/PlaneShopPictures.h"
#include "ui/combo/MUI_ComboBox.h"

using namespace eng;

ZEL_REGISTER(EditorPlaneLine) {
    r.Field("comboPlaneType", &EditorPlaneLine::comboPlaneType);
    r.Field("comboLoadout", &EditorPlaneLine::comboLoadout);
    r.Field("planeLevel", &EditorPlaneLine::planeLevel);
    r.Field("planeIcon", &EditorPlaneLine::planeIcon);
    r.Message("OnSetPlaneType", &EditorPlaneLine::OnSetPlaneType);
    r.Message("OnSetLoadout", &EditorPlaneLine::OnSetLoadout);
    r.Message("OnLevelIncrease", &EditorPlaneLine::OnLevelIncrease);
}

namespace {

const std::vector<std::string>& NationPlanes() {
    // The function returns a reference, so the empty result needs a list that outlives the call.
    static const std::vector<std::string> none;
    MissionEditor* ed = MissionEditor::instance.get();
    return ed && ed->GetCampaign() ? MissionEditor::PlanesID(ed->GetCampaign()->nation) : none;
}

}  // namespace

std::string EditorPlaneLine::LoadoutText(const Loadout& l) {
    std::string s;
    if (l.bombs > 0) s += std::to_string(l.bombs) + "x " + PlayerPlanes::GetLoadoutMissileTypeName(l.bombModel);
    // The space goes in only between two parts, so 0 bombs and 4 rockets give "4x " and the rocket
    // word with no leading space.
    if (l.bombs > 0 && l.rockets > 0) s += " ";
    if (l.rockets > 0) s += std::to_string(l.rockets) + "x " + Trl::Get("tRocket");
    return s;
}

// The pointer refers to the element inside the mission's list, so use it at once: after planes are
// added, deleted or moved it may no longer lead to the same plane. Null means no mission, or an
// index outside the list such as the initial -1.
CustomMissionPlane* EditorPlaneLine::GetPlane() const {
    MissionEditor* ed = MissionEditor::instance.get();
    CustomMissionData* m = ed ? ed->GetMission() : nullptr;
    if (!m || planeIdx < 0 || planeIdx >= static_cast<int>(m->planes.size())) return nullptr;
    return &m->planes[static_cast<size_t>(planeIdx)];
}

void EditorPlaneLine::FillPlane(EditorPlanesWindow* window, const CustomMissionPlane& plane, int index) {
    parent = Handle<EditorPlanesWindow>(window);
    // Must be set before the calls below, which find the plane through planeIdx and not through
    // the plane argument.
    planeIdx = index;
    if (MUI_ComboBox* c = comboPlaneType.get()) {
        c->ClearItems();
        const auto& ids = NationPlanes();
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string name = PlayerPlane::GetNameShort(ids[i]);
            // An aircraft without a short name is listed by its ID, so the box positions stay in
            // step with ids.
            c->AddItem(name.empty() ? ids[i] : name);
            if (ids[i] == plane.templateID) c->SetSelected(static_cast<int>(i));
        }
    }
    FillLoadout();
    FillLevel();
    FillIcon();
    // Gives each direct child this line's index as its parameter, so it has to be sent again
    // whenever the line is bound to another plane.
    for (Transform* child : gameObject()->transform()->children()) child->gameObject()->SendMessage("MUI_SetParam", index);
}

void EditorPlaneLine::FillLoadout() {
    MUI_ComboBox* c = comboLoadout.get();
    const CustomMissionPlane* p = GetPlane();
    if (!c || !p) return;
    c->ClearItems();
    auto ammo = PlayerPlane::GetAmmoLoadout(p->templateID);
    if (ammo && !ammo->loadout.empty()) {
        // An earlier aircraft without loadouts may have hidden the box.
        c->gameObject()->SetActive(true);
        for (size_t i = 0; i < ammo->loadout.size(); ++i) {
            c->AddItem(LoadoutText(ammo->loadout[i]));
            if (static_cast<int>(i) == p->loadoutID) c->SetSelected(static_cast<int>(i));
        }
        return;
    }
    c->AddItem(Trl::Get("tEditorPlaneNoneLoadout"));
    c->SetSelected(0);
    c->gameObject()->SetActive(false);
}

void EditorPlaneLine::FillLevel() {
    if (const CustomMissionPlane* p = GetPlane()) EditorUI::SetText(planeLevel, std::to_string(p->level));
}

void EditorPlaneLine::FillIcon() {
    Renderer* r = planeIcon.get();
    const CustomMissionPlane* p = GetPlane();
    if (!r || !p) return;
    auto picture = PlaneShopPictures::Get(PlayerPlane::GetTemplate(p->templateID));
    // Without a picture (an unknown aircraft) the line keeps its placeholder panel.
    if (!picture) return;
    if (Material* m = r->material()) m->SetTexture("_MainTex", picture);
}

void EditorPlaneLine::OnSetPlaneType(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    const auto& ids = NationPlanes();
    if (!ed || index < 0 || index >= static_cast<int>(ids.size())) return;
    ed->SetPlaneTemplateID(planeIdx, ids[static_cast<size_t>(index)]);
    FillLoadout();
    FillIcon();
}

void EditorPlaneLine::OnSetLoadout(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->SetPlaneLoadoutID(planeIdx, index);
}

void EditorPlaneLine::OnLevelIncrease(int step) {
    MissionEditor* ed = MissionEditor::instance.get();
    const CustomMissionPlane* p = GetPlane();
    if (!ed || !p) return;
    // With level 3 and step -1 this asks for level 2. FillLevel then reads the level back from the
    // mission, so the text shows what was stored.
    ed->SetPlaneLevel(planeIdx, p->level + step);
    FillLevel();
}
