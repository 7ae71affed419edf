/*
 * Works out one UI factor from the screen's height in millimetres and its orientation, publishes
 * it and applies it to the object. The factor multiplies the stored base scale, so updates do not
 * compound.
 */
#include "ui/layout/MUI_setup_Scaler.h"

#include <algorithm>

#include "core/config/MUI_data.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "ui/layout/MUI_Screen.h"

using namespace eng;

ZEL_REGISTER(MUI_setup_Scaler) {
    r.Field("updateOnAwake", &MUI_setup_Scaler::updateOnAwake);
    r.Field("myScale", &MUI_setup_Scaler::myScale);
}

float MUI_setup_Scaler::ScaleFor(int width, int height, float dpi) {
    // 1242 pixels at 458 dpi are 69 mm and give 1; 2048 at 264 are 197 mm, held to 150, and give
    // 0.6.
    const float mm = dpi > 0 ? std::clamp(static_cast<float>(height) * 25.4f / dpi, 40.0f, 150.0f) : 150.0f;
    float s = mm >= maxScreenHeightInMM ? maxScreenHeightInMM / mm : 1.0f;
    if (height >= width) s *= 0.75f;
    return s;
}

void MUI_setup_Scaler::UpdateScale() {
    Transform* t = transform();
    if (myScale.sqrMagnitude() < 1e-10f) myScale = t->localScale();
    oldH = MUI_Screen::height();
    oldW = MUI_Screen::width();
    const float s = ScaleFor(oldW, oldH, Screen::dpi());
    MUI_data::scale = s;
    t->SetLocalScale(myScale * s);
}

void MUI_setup_Scaler::Awake() {
    // With a preset myScale nothing is applied here; oldH is still 0, so the first Update does it.
    if (myScale.sqrMagnitude() >= 1e-10f) return;
    myScale = transform()->localScale();
    if (updateOnAwake) UpdateScale();
}

void MUI_setup_Scaler::Start() {
    if (!updateOnAwake) UpdateScale();
}

void MUI_setup_Scaler::Update() {
    if (MUI_Screen::height() != oldH || MUI_Screen::width() != oldW) UpdateScale();
}
