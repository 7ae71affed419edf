/*
 * Init fills a copied list row from its topic number, and Click passes that number to the help
 * page found through BaseMenu. Init has to come first, because idx starts at 0, which is no topic.
 */
#include "menus/MenuHelpItem.h"

#include <string>

#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/MenuHelpPage.h"

ZEL_REGISTER(MenuHelpItem) {
    r.Field("rendIcon", &MenuHelpItem::rendIcon);
    r.Field("textTopic", &MenuHelpItem::textTopic);
    r.Field("textShort", &MenuHelpItem::textShort);
    r.Message("Click", &MenuHelpItem::Click);
}

void MenuHelpItem::Init(int i) {
    idx = i;
    const std::string n = std::to_string(i);
    if (eng::TextMesh* t = textTopic.get()) {
        t->SetText(Trl::Get("tHelp_Topic_" + n));
        t->gameObject()->SendMessage("TextChanged");
    }
    if (eng::TextMesh* t = textShort.get()) {
        t->SetText(Trl::Get("tHelp_Short_D_" + n) + "\n" + Trl::Get("tHelp_Short_More"));
        t->gameObject()->SendMessage("TextChanged");
    }
    // Topic 3 loads "UI/Help/Help_3_Small".
    if (eng::Renderer* r = rendIcon.get()) r->SetSharedMaterial(eng::Resources::Load<eng::Material>("UI/Help/Help_" + n + "_Small"));
}

void MenuHelpItem::Click() {
    BaseMenu* m = BaseMenu::instance.get();
    if (!m) return;
    eng::GameObject* list = m->menuHelp.get();
    // Closing the list this way also makes MenuHelp forget its own return window; the list is then
    // handed to the page as the window to go back to.
    if (list) list->SetActive(false);
    if (eng::GameObject* page = m->menuHelpPage.get())
        if (auto* p = page->GetComponent<MenuHelpPage>()) p->Show(idx, list);
}
