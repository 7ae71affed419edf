/*
 * Builds the list once at start from the topics the language file has, then manages the way back.
 * ShowFromPage records the window to return to, OnBack reopens it or else showOnClose, and closing
 * the list any other way forgets it.
 */
#include "menus/MenuHelp.h"

#include <string>

#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/MenuHelpItem.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using eng::GameObject;

ZEL_REGISTER(MenuHelp) {
    r.Field("helpItem", &MenuHelp::helpItem);
    r.Field("helpItemNext", &MenuHelp::helpItemNext);
    r.Field("showOnClose", &MenuHelp::showOnClose);
    r.Message("ShowFromPage", &MenuHelp::ShowFromPage);
    r.Message("OnBack", &MenuHelp::OnBack);
}

void MenuHelp::Start() {
    GameObject* tmpl = helpItem.get();
    if (tmpl) {
        eng::Transform* t = tmpl->transform();
        const eng::Vector3 step = helpItemNext ? helpItemNext->transform()->position() - t->position() : eng::Vector3::zero;
        // Counting stops at the first missing number: with topics 1, 2 and 4 only 1 and 2 are
        // listed. Topic 1 takes the template's own place, topic 3 lies two steps on.
        for (int i = 1; Trl::Has("tHelp_Topic_" + std::to_string(i)); ++i) {
            if (i > kMaxTopics) {
                eng::Log::Error("MenuHelp: more than " + std::to_string(kMaxTopics) + " help topics, the rest are not listed");
                break;
            }
            GameObject* item = GameObject::Instantiate(tmpl, t->position() + step * static_cast<float>(i - 1), t->rotation(),
                                                       t->parent());
            item->SetActive(true);
            if (auto* h = item->GetComponent<MenuHelpItem>()) h->Init(i);
        }
        tmpl->SetActive(false);
    }
    if (GameObject* n = helpItemNext.get()) n->SetActive(false);
    if (auto* scroll = gameObject()->GetComponentInChildren<MUI_ClippedScroll>()) scroll->ContentsChanged();
}

void MenuHelp::OnDisable() {
    if (!keepBackToOnDisable) backToWindow = {};
}

void MenuHelp::ShowFromPage(GameObject* window) {
    // The list itself is refused, since the back button would otherwise reopen what it just
    // closed.
    if (window && window != gameObject()) backToWindow = eng::Handle<GameObject>(window);
    gameObject()->SetActive(true);
}

void MenuHelp::OnBack() {
    // Deactivating runs OnDisable, which without the flag would clear backToWindow before it is
    // used below.
    keepBackToOnDisable = true;
    gameObject()->SetActive(false);
    keepBackToOnDisable = false;
    if (GameObject* b = backToWindow.get()) b->SetActive(true);
    else if (GameObject* s = showOnClose.get()) s->SetActive(true);
}
