/*
 * The back buttons poll the key separately, but the first to see a press picks the receiver on
 * behalf of them all.
 */
#include "ui/controls/MUI_backButton.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "ui/audio/MUI_Sound.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

ZEL_REGISTER(MUI_backButton) { r.Field("soundNum", &MUI_backButton::soundNum); }

void MUI_backButton::Update() {
    if (MUI_Input::backKeyCode == KeyCode::None || !Input::GetKeyDown(MUI_Input::backKeyCode)) return;
    const float now = Time::unscaledTime();
    // Unscaled time stays the same within a frame, so the shared stamp stops the other buttons
    // from answering the same press.
    if (handledBackTime == now) return;
    handledBackTime = now;
    MUI_backButton* chosen = nullptr;
    // Also a limit: a button at z 10000 or beyond is not chosen.
    float z = 10000;
    for (MUI_backButton* b : GameObject::FindObjectsOfType<MUI_backButton>()) {
        const float bz = b->transform()->position().z;
        if (bz < z) {
            z = bz;
            chosen = b;
        }
    }
    if (!chosen) return;
    if (chosen->soundNum >= 0) MUI_Sound::Play(chosen->soundNum);
    chosen->gameObject()->SendMessage("Click", {}, SendMessageOptions::RequireReceiver);
}
