/*
 * Turns the showing and hiding of a window into paired raise and lower calls on BaseCamera and
 * BaseMenu.
 */
#include "menus/BaseWindow.h"

#include "career/Player.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseCamera.h"
#include "menus/BaseMenu.h"

ZEL_REGISTER(BaseWindow) {
    r.Field("lockCamera", &BaseWindow::lockCamera);
    r.Field("hideUtilsButtons", &BaseWindow::hideUtilsButtons);
}

void BaseWindow::OnEnable() {
    // Recorded here instead of tested again in OnDisable: the camera or menu may appear or go
    // while the window is open, and the counters would then drift.
    lockedCamera_ = lockCamera && BaseCamera::instance;
    if (lockedCamera_) BaseCamera::IncreaseCameraLock();
    hidUtils_ = hideUtilsButtons && BaseMenu::instance;
    if (hidUtils_) BaseMenu::IncreaseHideUtilsButtons();
    counted_ = static_cast<bool>(BaseMenu::instance);
    if (counted_) BaseMenu::IncreaseOpenedBaseWindows();
}

void BaseWindow::OnDisable() {
    if (lockedCamera_) BaseCamera::DecreaseCameraLock();
    if (hidUtils_) BaseMenu::DecreaseHideUtilsButtons();
    if (counted_) BaseMenu::DecreaseOpenedBaseWindows();
    // Cleared so that another disable without an enable between lowers nothing.
    lockedCamera_ = hidUtils_ = counted_ = false;
    Player::Save();
}
