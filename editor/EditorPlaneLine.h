// One line of the planes window: the aircraft, its loadout, its level with minus and plus, and its
// picture.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
class Renderer;
}
class MUI_ComboBox;
class EditorPlanesWindow;
struct CustomMissionPlane;
struct Loadout;

class EditorPlaneLine : public eng::Component {
    ZEL_COMPONENT(EditorPlaneLine, eng::Component)
public:
    eng::Handle<MUI_ComboBox> comboPlaneType, comboLoadout;
    eng::Handle<eng::TextMesh> planeLevel;
    eng::Handle<eng::Renderer> planeIcon;
    eng::Handle<EditorPlanesWindow> parent;
    int planeIdx = -1;

    void FillPlane(EditorPlanesWindow* window, const CustomMissionPlane& plane, int index);
    void FillLoadout();
    void FillLevel();
    void FillIcon();
    CustomMissionPlane* GetPlane() const;

    void OnSetPlaneType(int index);
    void OnSetLoadout(int index);
    void OnLevelIncrease(int step);

    /// "2x <bomb kind> 4x <rocket word>"; empty for an entry without bombs and rockets.
    static std::string LoadoutText(const Loadout& l);
};
