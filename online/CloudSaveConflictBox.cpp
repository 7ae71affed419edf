/*
 * Hides a menu screen, found by its path, while the box is open and shows it again when Close
 * switches the box off.
 */
#include "online/CloudSaveConflictBox.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

ZEL_REGISTER(CloudSaveConflictBox) {
    r.Field("screenToHide", &CloudSaveConflictBox::screenToHide);
    r.Message("Close", &CloudSaveConflictBox::Close);
}

void CloudSaveConflictBox::ShowScreen(bool on) {
    if (screenToHide.empty()) return;
    // For Menu/MainScreen the top is Menu and the rest MainScreen; without a slash substr takes
    // the whole string and the top object itself is the screen.
    const size_t slash = screenToHide.find('/');
    const std::string top = screenToHide.substr(0, slash);
    eng::GameObject* root = eng::GameObject::Find(top);
    eng::Transform* t = !root ? nullptr : slash == std::string::npos ? root->transform()
                                                                     : root->transform()->Find(screenToHide.substr(slash + 1));
    if (!t) {
        eng::Log::Error("CloudSaveConflictBox: no screen \"" + screenToHide + "\"");
        return;
    }
    t->gameObject()->SetActive(on);
}

void CloudSaveConflictBox::Close() {
    ShowScreen(true);
    gameObject()->SetActive(false);
}
