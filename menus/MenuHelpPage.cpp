/*
 * Shows one topic and carries the return window between page and list. Show records it, OnBack
 * reopens it, OnShowHelpList passes it to MenuHelp, and closing any other way drops it.
 */
#include "menus/MenuHelpPage.h"

#include <string>

#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/MenuHelp.h"

using eng::GameObject;

ZEL_REGISTER(MenuHelpPage) {
    r.Field("textTitle", &MenuHelpPage::textTitle);
    r.Field("pages", &MenuHelpPage::pages);
    r.Message("OnBack", &MenuHelpPage::OnBack);
    r.Message("OnShowHelpList", &MenuHelpPage::OnShowHelpList);
}

void MenuHelpPage::Show(int i, GameObject* window) {
    idx = i;
    // The first window is kept: showing another topic while the page is open does not change where
    // back leads.
    if (!backToWindow && window) backToWindow = eng::Handle<GameObject>(window);
    gameObject()->SetActive(true);
    if (eng::TextMesh* t = textTitle.get()) {
        t->SetText(Trl::Get("tHelp_Topic_" + std::to_string(i)));
        t->gameObject()->SendMessage("TextChanged");
    }
    // Topic 3 turns on pages[3] and turns the others off; a number without an entry leaves every
    // page hidden.
    for (size_t k = 0; k < pages.size(); ++k)
        if (GameObject* p = pages[k].get()) p->SetActive(static_cast<int>(k) == i);
}

void MenuHelpPage::OnDisable() {
    if (!keepBackToOnDisable) backToWindow = {};
}

void MenuHelpPage::OnBack() {
    keepBackToOnDisable = true;
    gameObject()->SetActive(false);
    keepBackToOnDisable = false;
    if (GameObject* b = backToWindow.get()) {
        // OnDisable was held off above, so the handle is cleared here to let the next Show record
        // a new window.
        backToWindow = {};
        b->SetActive(true);
    }
}

void MenuHelpPage::OnShowHelpList() {
    keepBackToOnDisable = true;
    gameObject()->SetActive(false);
    keepBackToOnDisable = false;
    BaseMenu* m = BaseMenu::instance.get();
    GameObject* list = m ? m->menuHelp.get() : nullptr;
    // ShowFromPage ignores the window when it is the list itself.
    if (auto* h = list ? list->GetComponent<MenuHelp>() : nullptr) h->ShowFromPage(backToWindow.get());
}
