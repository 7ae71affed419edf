/*
 * Lets the player choose a nation and start its career. ChooseNation sets the nation in Player,
 * stores its number and moves the mark on the buttons; Awake and Open read that number back.
 * OnStartGame leads to the control-choice screen or straight to the routine that fades out and
 * loads the next scene. A nation's number is also its index in nationButtons, and loading, once
 * set, blocks further choices and starts.
 */
#include "menus/SelectNationMenu.h"

#include "career/Player.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "core/stores/SaveWrapper.h"
#include "ui/Fade.h"
#include "ui/input/MUI_Input.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "ui/scroll/MUI_Scroll.h"

using eng::GameObject;

ZEL_REGISTER(SelectNationMenu) {
    r.Field("mainScreen", &SelectNationMenu::mainScreen);
    r.Field("nationButtons", &SelectNationMenu::nationButtons);
    r.Field("buttonsPos1Row", &SelectNationMenu::buttonsPos1Row);
    r.Field("joysticScreen", &SelectNationMenu::joysticScreen);
    r.Message("OnStartGame", &SelectNationMenu::OnStartGame);
    r.Message("OnStartGameConfirm", &SelectNationMenu::OnStartGameConfirm);
}

ZEL_REGISTER(InitNationOnClick) {
    r.Field("nation", &InitNationOnClick::nation);
    r.Message("Click", &InitNationOnClick::Click);
}

namespace {
constexpr const char* kLastNation = "LastBaseNation";

/// The stored last nation when it names an existing button.
int LastNation(const std::vector<eng::Handle<GameObject>>& buttons) {
    eng::KeyValueStore& plain = eng::PlainStore::Instance();
    if (!plain.HasKey(kLastNation)) return -1;
    const int n = plain.GetInt(kLastNation, -1);
    // The stored number may not fit the button list: with four buttons a stored 4 gives -1, as
    // does an index whose handle is empty.
    if (n < 0 || n >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(n)]) return -1;
    return n;
}
}  // namespace

void SelectNationMenu::Awake() {
    loading = false;
    // The first menu to wake stays the instance; a second one does not replace it.
    if (!instance) instance = eng::Handle<SelectNationMenu>(this);
    const int last = LastNation(nationButtons);
    if (last < 0 || !mainScreen) return;
    // Gamepad selection then starts on the last nation's button instead of the window's own
    // default.
    if (auto* w = mainScreen->GetComponent<ControllerSelectionWindow>())
        w->defaultFirstSelected = nationButtons[static_cast<size_t>(last)];
}

void SelectNationMenu::OnDestroy() {
    // Only the registered menu clears the handle, so destroying another one leaves it intact.
    if (instance.get() == this) instance = {};
}

void SelectNationMenu::Open() {
    if (GameObject* s = mainScreen.get()) s->SetActive(true);
    if (GameObject* j = joysticScreen.get()) j->SetActive(false);
    Reposition();
    const int last = LastNation(nationButtons);
    ChooseNation(static_cast<eNation>(last < 0 ? 0 : last));
    UpdateNationInfo();
}

void SelectNationMenu::ChooseNation(eNation n) {
    // The nation must not change once loading has begun, because the start routine reads Player's
    // data again after its wait.
    if (loading) return;
    chosenNation = n;
    Player::SetNation(n);
    eng::PlainStore::Instance().SetInt(kLastNation, static_cast<int>(n));
    eng::PlainStore::Instance().Flush();
    ShowChosen();
}

void SelectNationMenu::ShowChosen() {
    for (size_t i = 0; i < nationButtons.size(); ++i) {
        GameObject* b = nationButtons[i].get();
        if (!b) continue;
        // The mark is an optional child; a button without one is left as it is.
        if (eng::Transform* mark = b->transform()->Find("Chosen"))
            mark->gameObject()->SetActive(static_cast<int>(i) == static_cast<int>(chosenNation));
    }
}

void SelectNationMenu::UpdateNationInfo() {
    for (size_t i = 0; i < nationButtons.size(); ++i) {
        GameObject* b = nationButtons[i].get();
        eng::Transform* info = b ? b->transform()->Find("Info") : nullptr;
        eng::TextMesh* t = info ? info->gameObject()->GetComponent<eng::TextMesh>() : nullptr;
        if (!t) continue;
        // The key depends on nation and mode, so the same button can report a different career in
        // advanced mode.
        const std::string key = Player::GetSaveKey(static_cast<eNation>(i), Player::advancedMode);
        if (!SaveWrapper::HasKey(key)) {
            t->SetText(Trl::Get("tNationNewCareer"));
            continue;
        }
        // GetSaveInfo takes all four outputs, though only the mission count is shown.
        int32_t missions = 0, planes = 0, pilots = 0, gold = 0;
        Player::GetSaveInfo(SaveWrapper::GetString(key), missions, planes, pilots, gold);
        t->SetText(Trl::GetFormat("tNationMissionsDone", missions));
    }
}

void SelectNationMenu::Reposition() {
    // Runs once per menu: the buttons are moved and the placeholders hidden at the first opening.
    if (repos) return;
    repos = true;
    if (buttonsPos1Row.empty()) return;
    const bool desktopLike = Platform::PC() || Platform::google_4_PC() || Platform::google_ChromeOS();
    eng::Camera* cam = MUI_Input::pCamera.get();
    // Buttons and placeholders are paired by index, so the row needs lists of equal length.
    if (desktopLike && cam && buttonsPos1Row.size() == nationButtons.size()) {
        const float half = MUI_Scroll::GetFrustrumSizeAt(cam).x / 2;
        const float cx = cam->transform()->position().x;
        bool inside = true;
        for (const auto& h : buttonsPos1Row) {
            eng::Renderer* r = h ? h->GetComponent<eng::Renderer>() : nullptr;
            if (!r) {
                inside = false;
                break;
            }
            const eng::Bounds b = r->bounds();
            // Tests both edges against the visible width. With the camera at x 0 and a width of
            // 20, a placeholder centred at 8 with extent 3 reaches 11, beyond 10, and the row is
            // given up.
            if (b.center.x - b.extents.x < cx - half || b.center.x + b.extents.x > cx + half) inside = false;
        }
        // All or nothing: one placeholder outside the view or without a renderer keeps the normal
        // layout for every button.
        if (inside) {
            for (size_t i = 0; i < nationButtons.size(); ++i) {
                GameObject* b = nationButtons[i].get();
                GameObject* p = buttonsPos1Row[i].get();
                if (!b || !p) continue;
                eng::Transform* bt = b->transform();
                // Scale and z are read before the parent changes and written back afterwards, so
                // the placeholder supplies only x and y.
                const eng::Vector3 scale = bt->localScale();
                const float z = bt->localPosition().z;
                bt->SetParent(p->transform()->parent(), false);
                bt->SetLocalScale(scale);
                const eng::Vector3 pp = p->transform()->localPosition();
                bt->SetLocalPosition(eng::Vector3(pp.x, pp.y, z));
            }
        }
    }
    // The placeholders are hidden whichever layout was taken.
    for (const auto& h : buttonsPos1Row)
        if (GameObject* p = h.get()) p->SetActive(false);
}

void SelectNationMenu::OnStartGame() {
    if (loading) return;
    // Any one of these conditions is enough to skip the control-choice screen.
    if (Player::finishedMissions > 0 || Platform::nintendoSwitch() || !Platform::haveAccelerometer() ||
        ControllerInput::HaveUIInputFromJoystick()) {
        StartRoutine(OnStartGameYielded());
        return;
    }
    if (GameObject* s = mainScreen.get()) s->SetActive(false);
    if (GameObject* j = joysticScreen.get()) j->SetActive(true);
}

void SelectNationMenu::OnStartGameConfirm() { StartRoutine(OnStartGameYielded()); }

eng::Routine SelectNationMenu::OnStartGameYielded() {
    // OnStartGameConfirm does not test the flag itself, so a repeated tap ends here instead of
    // loading twice.
    if (loading) co_return;
    loading = true;
    Fade::Out(1);
    // Waits for the same value given to the fade, so the scene changes only after it has had its
    // time.
    co_await eng::WaitForSeconds(1);
    // Zero finished missions lead to the intro, one or more to the base.
    const char* next = Player::finishedMissions <= 0 ? "Intro" : "base";
    eng::Log::Info("SelectNationMenu: career of nation " + std::to_string(static_cast<int>(Player::nation)) +
                   " opened, loading " + next);
    eng::SceneManager::LoadScene(next);
}

void InitNationOnClick::Click() {
    // With the menu present the choice is also stored and marked, and is ignored during loading;
    // without it only Player's nation is set.
    if (SelectNationMenu* menu = SelectNationMenu::instance.get()) {
        menu->ChooseNation(nation);
        return;
    }
    Player::SetNation(nation);
}
