// A flight with its camera rig and sight for the HUD tests: the flown aircraft at 1000 m heading
// along +z, a camera with a child lens, and the built-in HUD resources.
#pragma once
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "flight/Crosshair.h"
#include "flight/FlightTestSupport.h"
#include "flight/PlaneCamera.h"

class HudTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // The HUD tests fly the aircraft themselves: the player's control loop stays out, and so does
        // the dead-plane watch, which would end a test without a flown aircraft as a failed mission.
        steering->SetEnabled(false);
        steering->StopAllRoutines();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        PlaneCamera::shake = 0;
        PlaneCamera::currentFOV = 60;
        PlaneSteering::bombViewY = 0;
    }

    /// A camera rig with its lens as a child.
    static PlaneCamera* MakeCamera() {
        eng::GameObject* rig = eng::GameObject::Create("CameraRig");
        eng::GameObject::Create("Lens", rig->transform())->AddComponent<eng::Camera>()->fieldOfView = 65;
        return rig->AddComponent<PlaneCamera>();
    }

    /// The flown aircraft, started (it has its roll node), followed by the camera and sighted forward.
    Airplane* Flown(eng::Vector3 pos = {0, 1000, 0}) {
        Airplane* a = MakePlane(pos, {{"zoom", 12}});
        RunFrames(2);
        steering->SetPlane(a);
        PlaneCamera::SetTarget(a->GetRollNode(), a->zoom, a);
        Crosshair::Setup(a, eCrosshairType::forward);
        return a;
    }

    /// The rotation `cam` would have looking at `p` with world up.
    static eng::Quaternion Looking(const eng::Transform* cam, eng::Vector3 p) {
        return eng::Quaternion::LookRotation(p - cam->position(), eng::Vector3::up);
    }
};
