// A headless UI scene for the kit's tests: an orthographic UI camera with the tap dispatcher, panels
// with box colliders on the "MUI" layer, a recorder of the kit's named messages, and scripted
// pointer input at the world points where panels are seen.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "TempDataFolder.h"
#include "core/config/MUI_data.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "ui/controls/MUI_backButton.h"
#include "ui/input/MUI_Input.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_Scroll.h"

/// Records the kit's messages as "Name:Message" in one list shared by every recorder.
class UiRecorder : public eng::Component {
    ZEL_COMPONENT(UiRecorder, eng::Component)
public:
    static inline std::vector<std::string> log;
    static inline float lastValue = -1;
    static inline int lastFlag = -1;
    void Toggled(bool on) {
        lastFlag = on ? 1 : 0;
        log.push_back(gameObject()->name() + ":Toggled");
    }
    void Changed(float v) {
        lastValue = v;
        log.push_back(gameObject()->name() + ":Changed");
    }
    void Down() { log.push_back(gameObject()->name() + ":Down"); }
    void Up() { log.push_back(gameObject()->name() + ":Up"); }
    void Click() { log.push_back(gameObject()->name() + ":Click"); }
    void MoveSlider() { log.push_back(gameObject()->name() + ":MoveSlider"); }
};

class UiTest : public SceneTest {
protected:
    static constexpr int kW = 1280, kH = 720;

    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);  // the game's shaders
        data_ = std::make_unique<zeltest::TempDataFolder>();
        eng::InputSystem::Init();
        eng::InputSystem::Reset();
        eng::RenderSystem::SetScreenSize(kW, kH);
        eng::Screen::SetSize(kW, kH);
        MUI_Input::ResetStatics();
        MUI_data::ResetForTests();
        MUI_data::scale = 1;
        MUI_Scroll::activeScrollsCnt = 0;
        MUI_Scroll::scrollingInBoundary = false;
        MUI_ClippedScroll::enabledScrolls.clear();
        MUI_ClippedScroll::scrollingInBoundary = false;
        MUI_backButton::handledBackTime = -1;
        UiRecorder::log.clear();
        UiRecorder::lastValue = -1;
        UiRecorder::lastFlag = -1;
        auto* camGo = eng::GameObject::Create("UICamera");
        camGo->transform()->SetPosition({0, 0, -10});
        cam = camGo->AddComponent<eng::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 100;
        input = camGo->AddComponent<MUI_Input>();
    }
    void TearDown() override {
        eng::InputSystem::Reset();
        SceneTest::TearDown();
        MUI_Input::ResetStatics();
        MUI_ClippedScroll::enabledScrolls.clear();
        MUI_Scroll::activeScrollsCnt = 0;
        MUI_data::ResetForTests();
        MUI_data::scale = 1;
        data_.reset();
    }

    /// A panel on the "MUI" layer with a box collider of w × h, and a recorder.
    static eng::GameObject* Panel(const std::string& name, eng::Vector3 pos, float w = 1, float h = 1,
                                  eng::Transform* parent = nullptr) {
        auto* go = eng::GameObject::Create(name, parent);
        go->SetLayer(eng::Layers::MUI);
        if (parent) go->transform()->SetLocalPosition(pos);
        else go->transform()->SetPosition(pos);
        go->AddComponent<eng::BoxCollider>()->SetSize({w, h, 0.1f});
        go->AddComponent<UiRecorder>();
        return go;
    }
    /// A quad of w × h drawn with a material that can clip.
    static eng::MeshRenderer* Quad(eng::GameObject* go, float w, float h, const std::string& shader = "Transparent") {
        go->AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::Mesh::CreateQuad());
        auto* r = go->AddComponent<eng::MeshRenderer>();
        r->SetSharedMaterial(eng::Material::Create(shader));
        go->transform()->SetLocalScale({w, h, 1});
        return r;
    }

    eng::Vector2 ScreenOf(eng::Vector3 world) const {
        const eng::Vector3 p = cam->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    /// Pixels per world unit on screen.
    float PixelsPerUnit() const { return kH / (2 * cam->orthographicSize); }

    static void MouseAt(eng::Vector2 p) { eng::ScriptedInput::MouseMove(p); }
    static void MouseDown(eng::Vector2 p) {
        eng::ScriptedInput::MouseMove(p);
        eng::ScriptedInput::MouseButton(0, true);
    }
    static void MouseUp() { eng::ScriptedInput::MouseButton(0, false); }
    /// Press, one frame, release, one frame.
    void ClickAt(eng::Vector2 p) {
        MouseDown(p);
        RunFrames(1);
        MouseUp();
        RunFrames(1);
    }
    static std::vector<std::string> Log() { return UiRecorder::log; }

    eng::Camera* cam = nullptr;
    MUI_Input* input = nullptr;
    std::unique_ptr<zeltest::TempDataFolder> data_;
};
