/*
 * Backs a set of debug switches and number fields that change the running game, with hiding of UI,
 * planes and crosshairs, screenshots and a check for tester accounts. One instance registers
 * itself in Awake and puts the switches at their resting values. Integer fields act as typed
 * commands: CheckChanged asks Watch whether a value has settled, runs the action, then puts the
 * field back to its default. The hide methods remember their last state, so repeated calls with
 * the same argument do nothing. The UI state also feeds into the screenshot file name.
 */
#include "core/devtools/TestingHelper.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "online/CloudSave_UserSession.h"
#include "ui/layout/MUI_Screen.h"
#include "ui/layout/MUI_setup_Scaler.h"
#include "world/render/ColorSetup.h"

using namespace eng;

ZEL_REGISTER(TestingHelper) {
    r.Field("showFPS", &TestingHelper::showFPS);
    r.Field("dontUseColorSetup", &TestingHelper::dontUseColorSetup);
    r.Field("aiControlsPlayerPlane", &TestingHelper::aiControlsPlayerPlane);
    r.Field("objectsIconsHidden", &TestingHelper::objectsIconsHidden);
    r.Field("currentPlaneHidden", &TestingHelper::currentPlaneHidden);
    r.Field("onlyActivePlayerPlaneVisible", &TestingHelper::onlyActivePlayerPlaneVisible);
    r.Field("mouseSteeringInput", &TestingHelper::mouseSteeringInput);
    r.Field("screenNum", &TestingHelper::screenNum);
    r.Field("crosshairObject", &TestingHelper::crosshairObject);
    r.Field("crosshairAimObject", &TestingHelper::crosshairAimObject);
    r.Field("crosshairAimRocket", &TestingHelper::crosshairAimRocket);
}

namespace {

// An unset optional means the list has not been read yet; an empty vector is a finished result, so
// a missing or malformed settings file is not read again on each call.
std::optional<std::vector<int64_t>> g_testerIds;

std::vector<int64_t> LoadTesterIds() {
    std::vector<int64_t> ids;
    auto j = Resources::LoadJson("Settings/TesterAccounts");
    if (!j) return ids;
    auto it = j->find("testerAccountIds");
    if (!j->is_object() || it == j->end() || !it->is_array()) {
        Log::Error("TestingHelper: Settings/TesterAccounts has no testerAccountIds list");
        return ids;
    }
    // Entries that are not integers, such as an id written in quotes, are skipped without an
    // error.
    for (const auto& v : *it)
        if (v.is_number_integer()) ids.push_back(v.get<int64_t>());
    return ids;
}

}  // namespace

const std::vector<int64_t>& TestingHelper::testerAccountIds() {
    if (!g_testerIds) g_testerIds = LoadTesterIds();
    return *g_testerIds;
}

// Passing nullopt drops the cached list, so the next testerAccountIds() call loads the settings
// again. Assigning here also changes the vector behind references handed out earlier.
void TestingHelper::SetTesterAccountIds(std::optional<std::vector<int64_t>> ids) { g_testerIds = std::move(ids); }

bool TestingHelper::IsTesterAccountLoggedIn() {
    // Once a match has set the flag, later calls return here without looking at the session or the
    // id list.
    if (Platform::editor() || wasTesterAccountLoggedIn) return true;
    if (!CloudSave_UserSession::IsLoggedIn()) return false;
    const auto& ids = testerAccountIds();
    if (std::find(ids.begin(), ids.end(), static_cast<int64_t>(CloudSave_UserSession::logged_account_id)) ==
        ids.end())
        return false;
    wasTesterAccountLoggedIn = true;
    return true;
}

// Two switches combine here: currentPlaneHidden hides the plane being flown, while
// onlyActivePlayerPlaneVisible hides the player's other planes. Planes that are not the player's
// are never hidden by either.
bool TestingHelper::IsPlaneHidden(PlaneBody* pb) const {
    if (!pb) return false;
    const bool flown = pb->IsCurrentPlayerPlane();
    if (currentPlaneHidden && flown) return true;
    return onlyActivePlayerPlaneVisible && pb->IsPlayerPlane() && !flown;
}

void TestingHelper::Awake() {
    // A second instance destroys its own object and leaves before ResetAll, so the first one stays
    // registered.
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = Handle<TestingHelper>(this);
    GameObject::DontDestroyOnLoad(gameObject());
    lastTimeScale = Time::timeScale();
    ResetAll();
}

void TestingHelper::OnDestroy() {
    // A destroyed duplicate must not clear the handle that points to the surviving instance, hence
    // the comparison.
    if (instance.get() == this) instance = {};
}

void TestingHelper::ResetAll() {
    timeScale = 1;
    showFPS = dontUseColorSetup = killAllEnemies = killTasksEnemies = killOneTasksEnemy = killAllNonTaskEnemies =
        immortal = forceNightMission = resetDailyRewardTimer = resetVideoRewardTimer = resetColorEditor = false;
    hitCurrentPlane = addGold = addSilver = addFuel = addExp = 0;
    // Resting values differ from field to field. The defVal given to CheckChanged has to match
    // them: forceWeather rests at -1, so watching it with a default of 0 would run its action
    // about a second later with nobody having typed anything.
    forceFinishedMissions = forceLocationID = forceWeather = -1;
    forceTownAADeleteMul = -1;
    forceTutorialStep = 101;
}

bool TestingHelper::IsCurrentPlaneStopped() const {
    return Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
}

// ---- the field watcher ----

int32_t* TestingHelper::IntField(const std::string& name) {
    // Maps a field's name to a pointer to member, so one static table serves any instance. A new
    // watched integer needs an entry here, or Watch logs an error and returns false.
    static const std::map<std::string, int32_t TestingHelper::*> fields = {
        {"hitCurrentPlane", &TestingHelper::hitCurrentPlane},
        {"forceFinishedMissions", &TestingHelper::forceFinishedMissions},
        {"addCampaign", &TestingHelper::addCampaign},
        {"addGold", &TestingHelper::addGold},
        {"addSilver", &TestingHelper::addSilver},
        {"addFuel", &TestingHelper::addFuel},
        {"addExp", &TestingHelper::addExp},
        {"forceTutorialStep", &TestingHelper::forceTutorialStep},
        {"forceLocationID", &TestingHelper::forceLocationID},
        {"forceWeather", &TestingHelper::forceWeather},
        {"forceBiome", &TestingHelper::forceBiome},
        {"screenNum", &TestingHelper::screenNum},
    };
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &(this->*(it->second));
}

// Reports a value only after it has stayed the same for more than one second, so a half-typed
// number does not fire. Typing 500 into a field with default 0 may pass through 5 and 50; each
// change restarts the timer, and only 500 is reported. It has to be called repeatedly, since time
// is compared only during a call.
bool TestingHelper::Watch(const std::string& name, int defVal, int& value) {
    int32_t* field = IntField(name);
    if (!field) {
        Log::Error("TestingHelper: no integer field " + name);
        return false;
    }
    const int v = *field;
    // Unscaled time keeps the delay at one real second even when the game is paused or slowed.
    const float now = Time::unscaledTime();
    auto it = changeValTimers.find(name);
    if (it == changeValTimers.end()) {
        // A timer exists only for a field that has left its default, so idle fields add nothing to
        // the map.
        if (v != defVal) changeValTimers[name] = ChangeIntTimer{v, now};
        return false;
    }
    if (it->second.value != v) {
        it->second = ChangeIntTimer{v, now};
        return false;
    }
    if (now - it->second.lastChangeTime <= 1.0f) return false;
    changeValTimers.erase(it);
    // A value typed and then set back to the default also settles, but it only ends its timer and
    // runs no action.
    if (v == defVal) return false;
    value = v;
    return true;
}

// The action still sees the typed value in the field; the field falls back only after it ran.
void TestingHelper::CheckChanged(const std::string& name, const std::function<void(int)>& execute, int defVal) {
    int v = 0;
    // A true result means the name is in the table, which is why IntField can be dereferenced
    // below without a null check.
    if (!Watch(name, defVal, v)) return;
    if (execute) execute(v);
    *IntField(name) = defVal;
}

void TestingHelper::CheckChanged(const std::string& name, const std::function<void()>& execute, int defVal) {
    int v = 0;
    if (!Watch(name, defVal, v)) return;
    if (execute) execute();
    *IntField(name) = defVal;
}

// ---- hiding ----

void TestingHelper::HideUI(bool hide) {
    if (uiHidden == hide) return;
    uiHidden = hide;
    if (hide) {
        GameObject* cam = GameObject::Find("MUI_Camera_mission");
        if (!cam) return;
        hiddenUI.clear();
        GameObject* quad = nullptr;
        if (ColorSetup* cs = ColorSetup::instance.get()) quad = cs->quad.get();
        Transform* t = cam->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            GameObject* child = t->GetChild(i)->gameObject();
            // Children that were already inactive are left out of hiddenUI, so showing the UI
            // again does not switch on something the game had turned off itself. The ColorSetup
            // quad stays active while the rest is hidden.
            if (!child->activeSelf() || child == quad) continue;
            child->SetActive(false);
            hiddenUI.emplace_back(child);
        }
    } else {
        for (auto& h : hiddenUI)
            if (GameObject* go = h.get()) go->SetActive(true);
        hiddenUI.clear();
    }
}

// Switches only the renderers under the object and leaves its active state alone.
void TestingHelper::EnableRenderers(GameObject* go, bool e) {
    if (!go) return;
    for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(e);
}

void TestingHelper::HideCrosshair(bool hide) {
    if (crosshairHidden == hide) return;
    crosshairHidden = hide;
    // The search by name runs only while the handle is empty; an object already assigned or found
    // is reused.
    if (!crosshairObject) crosshairObject = Handle<GameObject>(GameObject::Find("Crosshair"));
    EnableRenderers(crosshairObject.get(), !hide);
}

void TestingHelper::HideCrosshairAim(bool hide) {
    if (crosshairAimHidden == hide) return;
    crosshairAimHidden = hide;
    if (!crosshairAimObject) crosshairAimObject = Handle<GameObject>(GameObject::Find("TargetMarkerAutoAim"));
    if (!crosshairAimRocket) crosshairAimRocket = Handle<GameObject>(GameObject::Find("TargetMarkerGuidedRocket"));
    EnableRenderers(crosshairAimObject.get(), !hide);
    EnableRenderers(crosshairAimRocket.get(), !hide);
}

// ---- screenshots ----

void TestingHelper::PrepareScreenShotNum(bool allRes) { ++screenNum; }

// With screenNum 7 on a 1920x1080 screen and the UI hidden, this gives
// Screenshot_0007_1920x1080_NoUI.png. With the UI shown, the language goes in after the number and
// the ending is _UI.
std::string TestingHelper::ScreenshotFileName() const {
    std::string size = std::to_string(MUI_Screen::width()) + "x" + std::to_string(MUI_Screen::height());
    // An index outside the test resolution list keeps the real screen size in the name.
    const int idx = MUI_setup_Scaler::currTestResolutionsIndex;
    if (idx >= 0 && idx < static_cast<int>(MUI_setup_Scaler::testResolutions.size()))
        size = MUI_setup_Scaler::testResolutions[idx].screenshotName;
    char num[16];
    std::snprintf(num, sizeof num, "%04d", screenNum);
    std::string name = std::string("Screenshot_") + num + "_";
    if (!uiHidden) name += Trl::GetLanguage() + "_";
    return name + size + (uiHidden ? "_NoUI" : "_UI") + ".png";
}

void TestingHelper::TakeScreenshot() {
    // The name and scale are fixed at the time of the call, so changes to screenNum or the UI
    // state later in the frame do not alter the file name.
    const std::string name = ScreenshotFileName();
    const auto path = DataFolder::FullPath(name);
    if (!path) return;
    const int mul = std::max(1, static_cast<int>(MUI_setup_Scaler::testResolutionDownscale));
    // Taken once the frame is drawn, as a capture asked for during the frame's steps expects.
    auto hook = std::make_shared<int>(0);
    *hook = Engine::AddHook(
        FramePhase::EndOfFrame,
        [hook, file = *path, name, mul] {
            // The hook removes itself to run just once. Its id is known only after AddHook
            // returns, so the lambda reads it through the shared pointer.
            Engine::RemoveHook(*hook);
            const int w = RenderSystem::screenWidth(), h = RenderSystem::screenHeight();
            // A downscaled test resolution is captured at full size: with a factor of 2, a 960x540
            // screen is drawn again at 1920x1080, saved, and then set back to 960x540.
            if (mul > 1) {
                RenderSystem::SetScreenSize(w * mul, h * mul);
                RenderSystem::RenderFrame();
            }
            if (RenderSystem::CaptureScreenshot(file)) Log::Info("TestingHelper: screenshot " + name);
            if (mul > 1) RenderSystem::SetScreenSize(w, h);
        },
        0);
}

void TestingHelper::SetEditCameraOffset(bool b) {
    editCameraOffset = b;
    // Switching the offset off also clears the stored position and rotation, so the next use
    // starts from zero.
    if (!b) {
        currentCameraOffset = Vector3::zero;
        currentCameraRotation = Vector3::zero;
    }
}
