// The player's side of a mission in flight: the flight group and which plane is flown, the late-step
// control loop with its flight assists, the weapon modes and aiming, and the in-flight HUD's layouts,
// counters and transparency. Other code reaches it through `instance` and the static queries.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class BombBay;
class Cannon;
class CannonAI;
class Cannon20mm;
class Hull;
class PlaneBody;
class RocketBay;
class AIPilot;
enum class eMissileModel;
namespace eng {
class Collider;
class Material;
}  // namespace eng

class PlaneSteering : public eng::Component {
    ZEL_COMPONENT(PlaneSteering, eng::Component)
public:
    /// The HUD layout: touch or desktop.
    enum class eUI { mobile = 0, PC = 1 };
    static constexpr int kLayouts = 2;
    /// One list of HUD objects per layout.
    struct SceneObjectArray {
        std::vector<eng::Handle<eng::GameObject>> arr;
    };

    static constexpr float aimDistance = 1000;
    static constexpr float aimPosYnull = -100;
    static constexpr float aimPosYmin = -10;

    // ---- statics ----
    static inline eng::Handle<PlaneSteering> instance;
    /// The player's flight group in the order of adding; empty until the first AddPlane. Entries read
    /// none once their aircraft is gone.
    static inline std::vector<eng::Handle<PlaneBody>> planes;
    static inline eng::Handle<BombBay> bombBay;
    /// The aim point; a y below aimPosYmin means none.
    static inline eng::Vector3 aimPos = eng::Vector3(0, aimPosYnull, 0);
    static inline eng::Handle<Hull> aimTarget;
    /// The player's stick input is applied.
    static inline bool steeringEnabled = false;
    /// Smoothed pitch input of the bomb view.
    static inline float bombViewY = 0;
    static inline bool changedAccZero = false;
    static inline float accZero = -0.7f;

    // ---- flight group ----
    eng::Handle<PlaneBody> plane;
    bool planeKamikaze = false;
    eng::Handle<Hull> hull;
    eng::Handle<Cannon20mm> cannon20mm;
    eng::Handle<RocketBay> rocketBay;
    bool haveBackCannons = false;
    bool planeCrashedGroundOrHull = false;
    /// The failure was handled; the dead-plane watch ends for this mission.
    bool gameOverDone = false;

    // ---- control loop ----
    eng::Vector2 joystick, aimJoystick;
    float aimMul = 0;
    eng::Vector2 backCannonJoystick;
    bool backCannonsTurningBack = false;
    float backCannonsTurningDir = 0;
    eng::Vector3 inputAcceleration;
    bool inputFromController = false;
    float lastControllerFlyTime = 0;
    float startTime = 0;
    float startTimeUnscaled = 0;
    bool waitForAccelerateToActivateSteering = false;
    bool waitForMouseInScreenCenterToActivateSteering = false;
    bool accelerateFlag = false;
    float _EngineSpeedUp = 0;
    float showIngameUITime = 0;
    bool lastJoystickConnected = false;
    bool menuButtonVisibleInPrevUpdate = false;
    bool accelerateBlinkOff = false;
    float accelerateBlinkNextTime = 0;
    float lastTimeScale = 1;
    bool cursorVisible = true;
    float timeScaleBeforeLostFocus = -1;
    float timeScaleBeforeSteamOverlay = -1;
    eng::Handle<eng::GameObject> ingameUI;
    /// Shown when a controller disconnects.
    eng::Handle<eng::GameObject> pausedMessage;
    eng::Handle<eng::GameObject> testModePauseButton;
    eng::Handle<eng::GameObject> missileViewOffButton;

    // ---- weapons ----
    bool bomb = false;
    bool backCannonsMode = false;
    bool pressingShootGun = false;
    bool pressingAim = false;
    bool lastAimAutoFire = false;
    int32_t aimMode = 0;
    eng::Handle<PlaneBody> aimTargetPlane;
    eng::Handle<Hull> lastAimTarget;
    /// Cosine of the cone inside which the aim point is shown.
    float aimArea = 0.96f;

    // ---- HUD, one entry per layout ----
    template <class T>
    using PerLayout = std::array<eng::Handle<T>, kLayouts>;
    PerLayout<eng::GameObject> uiModeGroups;
    PerLayout<eng::TextMesh> cannon20mmTexts, rocketTexts, bombTexts, bombTexts2, planesTexts;
    PerLayout<eng::Renderer> rocketCountersBkg, rocketTypeRenderers, rocketTargetRenderers, bombCountersBkg,
        bombCounters2Bkg, bombTypeRenderers, bombSwitchRenderers, planeHPs, planeAccIcons;
    PerLayout<eng::GameObject> rocketButtons, bombButtons, bombButtons2, bombModeButtons, backCannonsButtons,
        kamikazeButtons, gunButtons, aimButtons, accelerateButtons1, accelerateButtons2, missileViewButtons,
        planesListButtons, menuButtons;
    std::array<SceneObjectArray, kLayouts> hideInBombModes, showInBombModes, hideInBackCannonsModes,
        showInGunBackCannonsModes, showInMirrorBackCannonsModes, hideIfNoBackCannons, setUITransparencies;
    std::vector<eng::Handle<eng::Collider>> inGameButtonsColliders;
    std::shared_ptr<eng::Material> bombModeMaterial_ON, backCannonsMaterial, mirrorMaterial, matPlaneHPFighter,
        matPlaneHPAttackAircraft, matPlaneAccFighter, matPlaneAccAttackAircraft, matCounterBkgZero,
        matTargetIconColorsAiming, matTargetIconColorsZero;
    eng::Color colorTextCounterZero = eng::Color(1, 0.3f, 0.3f, 1);

    eUI uiMode = eUI::mobile;
    std::shared_ptr<eng::Material> bombModeMaterial_ONCopy, bombModeMaterial_OFFCopy, backCannonsMaterialCopy,
        mirrorMaterialCopy, matPlaneHPFighterCopy, matPlaneHPAttackAircraftCopy, matPlaneAccFighterCopy,
        matPlaneAccAttackAircraftCopy, matCounterBkgZeroCopy, matCounterBkgOrgCopy, matRocketTargetOrg,
        matTargetIconColorsAimingCopy, matTargetIconColorsZeroCopy;
    eng::Color counterColorOrg = eng::Color(1, 1, 1, 1);
    std::map<eMissileModel, std::shared_ptr<eng::Material>> matMissileIcons, matMissileTargetIcons, matMissileIconsB;
    bool currMatPlaneHPFighter = true;
    float uiTransparencySlider = 1;
    std::vector<eng::Handle<eng::TextMesh>> transparencyTM;
    std::vector<eng::Material*> transparencyMats;
    /// The renderer-owned materials among transparencyMats, kept alive with their renderers' handles.
    std::vector<eng::Handle<eng::Renderer>> transparencyRenderers;
    bool transparencyCollected = false;
    bool missileIconsCollected = false;
    bool inGameButtonsCollidersEnabled = false;

    // The current layout's elements.
    eng::TextMesh* cannon20mmText() const { return cannon20mmTexts[Ui()].get(); }
    eng::TextMesh* rocketText() const { return rocketTexts[Ui()].get(); }
    eng::TextMesh* bombText() const { return bombTexts[Ui()].get(); }
    eng::TextMesh* bombText2() const { return bombTexts2[Ui()].get(); }
    eng::TextMesh* planesText() const { return planesTexts[Ui()].get(); }
    eng::Renderer* rocketCounterBkg() const { return rocketCountersBkg[Ui()].get(); }
    eng::Renderer* rocketTypeRenderer() const { return rocketTypeRenderers[Ui()].get(); }
    eng::Renderer* rocketTargetRenderer() const { return rocketTargetRenderers[Ui()].get(); }
    eng::Renderer* bombCounterBkg() const { return bombCountersBkg[Ui()].get(); }
    eng::Renderer* bombCounter2Bkg() const { return bombCounters2Bkg[Ui()].get(); }
    eng::Renderer* bombTypeRenderer() const { return bombTypeRenderers[Ui()].get(); }
    eng::Renderer* bombSwitchRenderer() const { return bombSwitchRenderers[Ui()].get(); }
    eng::Renderer* planeHP() const { return planeHPs[Ui()].get(); }
    eng::Renderer* planeAccIcon() const { return planeAccIcons[Ui()].get(); }
    eng::GameObject* rocketButton() const { return rocketButtons[Ui()].get(); }
    eng::GameObject* bombButton() const { return bombButtons[Ui()].get(); }
    eng::GameObject* bombButton2() const { return bombButtons2[Ui()].get(); }
    eng::GameObject* bombModeButton() const { return bombModeButtons[Ui()].get(); }
    eng::GameObject* backCannonsButton() const { return backCannonsButtons[Ui()].get(); }
    eng::GameObject* kamikazeButton() const { return kamikazeButtons[Ui()].get(); }
    eng::GameObject* gunButton() const { return gunButtons[Ui()].get(); }
    eng::GameObject* aimButton() const { return aimButtons[Ui()].get(); }
    eng::GameObject* accelerateButton1() const { return accelerateButtons1[Ui()].get(); }
    eng::GameObject* accelerateButton2() const { return accelerateButtons2[Ui()].get(); }
    eng::GameObject* missileViewButton() const { return missileViewButtons[Ui()].get(); }
    eng::GameObject* planesListButton() const { return planesListButtons[Ui()].get(); }
    eng::GameObject* menuButton() const { return menuButtons[Ui()].get(); }

    // ---- static queries (none, false or zero without a steering component) ----
    static PlaneBody* GetPlane();
    static Hull* GetHull();
    static eng::Vector3 Pos();
    static std::vector<eng::Handle<PlaneBody>>& GetPlanes() { return planes; }
    /// Puts `p` in the first empty entry, growing the list by 16 when it is full.
    static void AddPlane(PlaneBody* p);
    /// The hull's object carries a plane of the flight group.
    static bool IsPlayer(const Hull* h);
    static bool IsBombMode();
    static bool IsInBackCannonsMode();
    static bool IsAiming();
    /// Whether the flown aircraft's nose line passes within about 14° of a live target, ahead or behind.
    static bool IsInCircle(Hull* target);
    /// Books the group's damage after a mission, or 10 experience when none was damaged enough.
    static void ApplyPlanesHP();
    /// Back-cannons mode leaves this turret's gun, a rear gun of the flown aircraft, to the player.
    static bool IsAICannonControlledByPlayer(const CannonAI* c);
    static eng::Vector2 GetBackCannonJoystick();
    /// Sets the crash flag; nothing without a steering component.
    static void OnPlaneCrashedGroundOrHull();
    static void UpdateAmmoTexts();
    static void UpdateRocketTypeMaterialColor();
    static bool AreInGameButtonsCollidersEnabled();

    // ---- flight group ----
    void SetPlane(PlaneBody* p);
    void NextPlane(bool checkDist);
    PlaneBody* GetNextPlane(bool checkDist);
    PlaneBody* GetNextPlane() { return GetNextPlane(true); }
    void OnFlyReload(AIPilot* pilot) {}

    // ---- control loop ----
    void Accelerate();
    void Brake();
    void BrakeBomb();
    void BrakeAimGround();
    void BrakeBack();
    void CallibrateAccelerometer();
    void UpdateLockedMouse();
    void UpdateCursorVisible();
    void OnSteamOverlayActivated(bool pause);
    /// The start-of-mission choice of steering source (run by the start routine).
    void ActivateSteering();

    // ---- weapons ----
    void SwitchGunBomb();
    void SetBombMode(bool b);
    void SetBackCannonsMode(bool b);
    void SwitchBackCannons() { SetBackCannonsMode(!backCannonsMode); }
    void BombModeOff();
    void BackCannonsOff();
    void PressingShootGun() { pressingShootGun = true; }
    void PressingAim() { pressingAim = true; }
    void ClearAimTarget() {}
    void CheckOutOfBombsMsg() {}
    void ShootGun();
    void DropBomb();
    void LaunchRocket();
    void Shoot20mm();
    void Aim();
    Hull* CalcAimTarget();

    // ---- HUD ----
    void SetUIMode(eUI mode, bool init);
    eUI GetUIMode() const { return uiMode; }
    void UpdateUITransparency();
    void UpdateEnabledInGameColliders();
    void AfterControlsSetupClosed();
    bool CanShowControlsHelpers() const;
    bool IsInputFromController() const { return inputFromController; }
    void OnTestModePause();
    /// The layout chosen at creation for this build and device.
    static eUI ChooseLayout();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    int Ui() const { return static_cast<int>(uiMode) == 1 ? 1 : 0; }
    bool Playable(PlaneBody* p, bool checkDist) const;
    eng::Routine StartSequence();
    eng::Routine CheckDeadPlane();
    eng::Routine CountPlanes();
    void SetupHud();
    void CollectMissileIcons();
    void UpdateAmmoTextsNow();
    void UpdateRocketTypeMaterialColorNow();
    void UpdatePlaneHP();
    void SetBackCannonsLists();
    void ControllerActions(bool overrideOn);
    void AcceleratorBlink();
    bool PausedLevelOff();
    void ReadStick();
    void TiltSteering(float dt);
    void BackCannonsStep(float dt);
    void GroundSafety();
    float LevelOff() const;
};
