/*
 * Turns the screen to follow the device, but only into the orientations enabled in its fields.
 * Update polls the device and calls AdjustOrientation on a change; the object survives scene
 * loads, so this goes on throughout the game.
 */
#include "ui/layout/MUI_AutoRotation1.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MUI_AutoRotation1) {
    r.Field("landscapeRight", &MUI_AutoRotation1::landscapeRight);
    r.Field("landscapeLeft", &MUI_AutoRotation1::landscapeLeft);
    r.Field("portrait", &MUI_AutoRotation1::portrait);
    r.Field("portraitUpsideDown", &MUI_AutoRotation1::portraitUpsideDown);
}

void MUI_AutoRotation1::Start() {
    std::string path = gameObject()->name();
    for (const Transform* t = transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    Log::Error("autoRotation on object " + path);
    GameObject::DontDestroyOnLoad(gameObject());
    AdjustOrientation();
}

void MUI_AutoRotation1::AdjustOrientation() {
    // The device orientation is stored even when it is not allowed, so Update does not try again
    // in every frame.
    orientation = Input::deviceOrientation();
    ScreenOrientation want;
    bool allowed = false;
    switch (orientation) {
        case DeviceOrientation::Portrait: want = ScreenOrientation::Portrait, allowed = portrait; break;
        case DeviceOrientation::PortraitUpsideDown: want = ScreenOrientation::PortraitUpsideDown, allowed = portraitUpsideDown; break;
        case DeviceOrientation::LandscapeLeft: want = ScreenOrientation::LandscapeLeft, allowed = landscapeLeft; break;
        case DeviceOrientation::LandscapeRight: want = ScreenOrientation::LandscapeRight, allowed = landscapeRight; break;
        // Positions such as lying flat match no screen orientation. The screen stays as it is, and
        // the return also keeps the unset want from being read.
        default: return;
    }
    if (allowed && Screen::orientation() != want) Screen::SetOrientation(want);
}

void MUI_AutoRotation1::Update() {
    if (Input::deviceOrientation() != orientation) AdjustOrientation();
}
