#include "core/conditions/ShowWhenNation.h"

#include <algorithm>

#include "career/Player.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShowWhenNation) { r.Field("nations", &ShowWhenNation::nations); }

void ShowWhenNation::OnEnable() {
    auto* rend = GetComponent<eng::Renderer>();
    auto* col = GetComponent<eng::Collider>();
    if (rend) rend->SetEnabled(true);
    if (col) col->SetEnabled(true);
    if (std::find(nations.begin(), nations.end(), Player::nation) == nations.end()) {
        if (rend) rend->SetEnabled(false);
        if (col) col->SetEnabled(false);
    }
}
