#include "missions/Mission.h"

#include "career/Player.h"
#include "core/casts/PhysicsAsync.h"
#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "engine/base/Time.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/ground/CannonAI.h"
#include "forces/vehicles/MissionCounters.h"
#include "ui/dialogs/HiddenUIWindow.h"

ZEL_REGISTER(Mission) {
    r.Field("failButton", &Mission::failButton);
    r.Field("failReasonText", &Mission::failReasonText);
    r.Field("failHintText", &Mission::failHintText);
    r.Message("Condition_IsCommunityMode", &Mission::Condition_IsCommunityMode);
    r.Message("Condition_IsNotCommunityMode", &Mission::Condition_IsNotCommunityMode);
}

void Mission::Awake() {
    gameOver = false;
    instance = eng::Handle<Mission>(this);
    startTime = eng::Time::time();
    // The flak clock and hit distance belong to one mission's weather and clock.
    CannonAI::ResetStatics();
    PhysicsAsync::Initialize();
    // Convoy, train and factory targets are counted afresh in every mission.
    MissionCounters::ResetForMission();
}

void Mission::OnDestroy() {
    PhysicsAsync::Dispose();
    if (instance.get() == this) instance = {};
}

float Mission::GetTimeSinceStart() const { return eng::Time::time() - startTime; }

void Mission::IncreaseKillCount() {
    if (Mission* m = instance.get()) ++m->killCount;
}

void Mission::Condition_IsCommunityMode(ShowWhenScriptConditionResult& r) { r.ret = Player::communityMode; }

void Mission::Condition_IsNotCommunityMode(ShowWhenScriptConditionResult& r) { r.ret = !Player::communityMode; }

void Mission::PrepareGameOver() { gameOver = true; }

void Mission::GameOver(bool planeCrashedGroundOrHull) {
    if (HiddenUIWindow* w = HiddenUIWindow::instance.get()) w->gameObject()->SetActive(false);
    Mission* m = instance.get();
    if (!m) return;
    if (eng::TextMesh* t = m->failReasonText.get()) t->SetText(Trl::Get("tFailReason_PlaneDestroyed"));
    const bool touchOnly = Platform::mobile() && !Platform::google_4_PC() &&
                           !(Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded()) &&
                           !ControllerInput::HaveUIInputFromJoystick();
    if (planeCrashedGroundOrHull && touchOnly && eng::Random::Range(0, 3) < 2)
        if (eng::TextMesh* t = m->failHintText.get()) t->SetText(Trl::Get("tSteeringTipSensitivity"));
    if (eng::GameObject* b = m->failButton.get()) b->SendMessage("Click");
}
