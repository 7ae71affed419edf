/*
 * Reaches the help window through the shared BaseMenu instance and opens it at pageIdx.
 */
#include "ui/actions/MUI_click_OpenHelpPage.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/MenuHelpPage.h"

ZEL_REGISTER(MUI_click_OpenHelpPage) {
    r.Field("pageIdx", &MUI_click_OpenHelpPage::pageIdx);
    r.Field("backToObject", &MUI_click_OpenHelpPage::backToObject);
    r.Message("Click", &MUI_click_OpenHelpPage::Click);
}

void MUI_click_OpenHelpPage::Click() {
    BaseMenu* m = BaseMenu::instance.get();
    eng::GameObject* page = m ? m->menuHelpPage.get() : nullptr;
    auto* p = page ? page->GetComponent<MenuHelpPage>() : nullptr;
    if (!p) {
        eng::Log::Error("MUI_click_OpenHelpPage: no help page window in this scene");
        return;
    }
    // Hidden only after the page was found; otherwise a failed click would leave the player with
    // neither window.
    if (eng::GameObject* b = backToObject.get()) b->SetActive(false);
    p->Show(pageIdx, backToObject.get());
}
