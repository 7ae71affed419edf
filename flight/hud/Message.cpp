/*
 * Drives a text and its backing panel through one shared instance. Show switches both on, sets the
 * hiding time and flags the panel for resizing; LateUpdate resizes it and hides the banner once
 * its time has passed. Awake publishes the instance and starts hidden.
 */
#include "flight/hud/Message.h"

#include "core/config/MUI_data.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "missions/MissionGenerator.h"

using namespace eng;

ZEL_REGISTER(Message) {
    r.Field("text", &Message::text);
    r.Field("bkg", &Message::bkg);
    // After the camera, with the other HUD readers.
    r.Order(30);
}

void Message::Show(const std::string& t) { Show(t, 10000); }

void Message::Show(const std::string& t, float delay) {
    if (Message* m = inst.get()) m->ShowNow(t, delay);
}

void Message::Hide() {
    if (Message* m = inst.get()) m->HideNow();
}

bool Message::IsVisible() {
    Message* m = inst.get();
    return m && m->text && m->text->gameObject()->activeSelf();
}

void Message::ShowNow(const std::string& t, float delay) {
    transform()->SetLocalScale(Vector3::one);
    time = Time::time() + delay;
    if (TextMesh* tm = text.get()) {
        tm->gameObject()->SetActive(true);
        tm->SetText(t);
    }
    if (GameObject* b = bkg.get()) b->SetActive(true);
    // Deferred to LateUpdate, so several calls in one frame cost a single resize.
    updateBkg = true;
}

void Message::HideNow() {
    // Pushed far ahead so that LateUpdate does not hide the banner again every frame.
    time = Time::time() + 100000;
    if (GameObject* b = bkg.get()) b->SetActive(false);
    if (TextMesh* tm = text.get()) tm->gameObject()->SetActive(false);
}

void Message::UpdateBkg() {
    updateBkg = false;
    TextMesh* tm = text.get();
    GameObject* b = bkg.get();
    if (!tm || !b) return;
    const Vector3 e = tm->bounds().extents;
    const float u = MUI_data::scale > 0 ? MUI_data::scale : 1;
    // Extents are half sizes. At scale 1, extents of 2 by 0.5 give a panel of 4.9 by 1.2, and
    // panel and text both move to y = -0.6.
    const Vector3 s((2 * e.x + 0.9f) / u, (2 * e.y + 0.2f) / u, 2 * e.z / u);
    Transform* bt = b->transform();
    bt->SetLocalScale(s);
    Vector3 p = bt->localPosition();
    p.y = -0.5f * s.y;
    bt->SetLocalPosition(p);
    p = tm->transform()->localPosition();
    p.y = -0.5f * s.y;
    tm->transform()->SetLocalPosition(p);
    if (b->activeInHierarchy()) b->SendMessage("Calculate");
}

void Message::Awake() {
    inst = Handle<Message>(this);
    if (MissionGenerator::nightMission)
        if (TextMesh* tm = text.get()) tm->SetColor(Color(1, 1, 1, 0.5f));
    HideNow();
}

void Message::LateUpdate() {
    if (updateBkg) UpdateBkg();
    if (time < Time::time()) HideNow();
}

void Message::OnDestroy() {
    // The test keeps an older banner's removal from dropping a newer one that has taken over the
    // instance.
    if (inst.get() == this) inst = {};
}
