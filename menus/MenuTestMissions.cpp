/*
 * Builds a list with one copied entry for each mission of a test campaign and turns a pick into a
 * prepared mission. The campaign object is held in a static handle, so the list and a later pick
 * read the same missions. An entry carries its zero-based index as its click parameter;
 * SelectMission takes such an index, checks it against the campaign and prepares that mission.
 */
#include "menus/MenuTestMissions.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "menus/BaseMenu.h"
#include "missions/CampaignTemplate.h"
#include "missions/MissionGenerator.h"
#include "ui/actions/MUI_click_CallFunction.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using eng::GameObject;

ZEL_REGISTER(MenuTestMissions) {
    r.Field("missionItem", &MenuTestMissions::missionItem);
    r.Field("missionItemNext", &MenuTestMissions::missionItemNext);
    r.Message("SelectMission", &MenuTestMissions::SelectMission);
}

CampaignTemplate* MenuTestMissions::LoadTestCampaign() {
    if (campaign_test) return campaign_test.get();
    auto t = eng::Template::Load(kCampaignPath);
    GameObject* go = t ? t->Instantiate() : nullptr;
    auto* ct = go ? go->GetComponent<CampaignTemplate>() : nullptr;
    if (!ct) {
        eng::Log::Error("MenuTestMissions: the test campaign could not be loaded");
        // An object without the component is removed again, so a failed try leaves nothing behind.
        if (go) eng::Object::Destroy(go);
        return nullptr;
    }
    go->SetActive(false);
    GameObject::DontDestroyOnLoad(go);
    campaign_test = eng::Handle<CampaignTemplate>(ct);
    return ct;
}

void MenuTestMissions::Start() {
    const CampaignTemplate* ct = LoadTestCampaign();
    GameObject* tmpl = missionItem.get();
    if (ct && tmpl) {
        eng::Transform* t = tmpl->transform();
        // With the template at y 10 and the second entry at y 8 the step is -2, so index 3 lands
        // at y 4. With no second entry the copies share one spot.
        const eng::Vector3 step = missionItemNext ? missionItemNext->transform()->position() - t->position() : eng::Vector3::zero;
        for (int i = 0; i < ct->MissionsNum(); ++i) {
            GameObject* e = GameObject::Instantiate(tmpl, t->position() + step * static_cast<float>(i), t->rotation(), t->parent());
            e->SetActive(true);
            const GameObject* m = ct->missions[static_cast<size_t>(i)].get();
            if (auto* text = e->GetComponentInChildren<eng::TextMesh>())
                text->SetText(std::to_string(i + 1) + ". " + (m ? m->name() : std::string()));
            if (auto* c = e->GetComponent<MUI_click_CallFunction_Int>()) c->MUI_SetParam(i);
        }
    }
    // Hidden after the copies are made from it, and also when the campaign failed to load.
    if (tmpl) tmpl->SetActive(false);
    if (GameObject* n = missionItemNext.get()) n->SetActive(false);
    if (auto* scroll = gameObject()->GetComponentInChildren<MUI_ClippedScroll>()) scroll->ContentsChanged();
}

void MenuTestMissions::SelectMission(int i) {
    CampaignTemplate* ct = LoadTestCampaign();
    if (!ct || i < 0 || i >= ct->MissionsNum()) {
        eng::Log::Error("MenuTestMissions: no test mission " + std::to_string(i));
        return;
    }
    gameObject()->SetActive(false);
    // Prepared before the briefing is switched on, so the mission is in place when it appears.
    MissionGenerator::InitCurrentMission(ct->GetMission(i));
    BaseMenu* m = BaseMenu::instance.get();
    if (GameObject* b = m ? m->menuBriefing.get() : nullptr) b->SetActive(true);
}
