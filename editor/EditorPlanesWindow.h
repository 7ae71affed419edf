// The editor's planes window: the player's planes of the current mission, up to 12, one line each, the
// add button, and the mission's enemy nation.
#pragma once
#include "editor/EditorList.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}
class MUI_ComboBox;

class EditorPlanesWindow : public eng::Component {
    ZEL_COMPONENT(EditorPlanesWindow, eng::Component)
public:
    eng::Handle<eng::TextMesh> title;
    eng::Handle<MUI_ComboBox> comboEnemy;
    eng::Handle<eng::GameObject> planeLine;
    eng::Handle<eng::GameObject> planeLineNext;
    eng::Handle<eng::GameObject> buttonAddPlane;

    EditorList createdPlanes;
    bool started = false;

    void FillPlanes(bool resetScroll);
    void FillEnemies();
    void OnAddPlane();
    void OnPlaneDelete(int index);
    void OnPlaneUp(int index);
    void OnPlaneDown(int index);
    void OnSetEnemy(int index);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
