/*
 * Copies the template row once per entry of skillsOrder, gives each copy its skill and material,
 * and then tells the scroll that its contents changed.
 */
#include "menus/MenuSkills.h"

#include "career/SkillButton.h"
#include "engine/render/Material.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(MenuSkills) {
    r.Field("skillButton", &MenuSkills::skillButton);
    r.Field("skillButtonNext", &MenuSkills::skillButtonNext);
    r.Field("skillsOrder", &MenuSkills::skillsOrder);
    r.Field("skillMaterials", &MenuSkills::skillMaterials);
}

void MenuSkills::Start() {
    GameObject* tmpl = skillButton.get();
    if (tmpl) {
        Transform* t = tmpl->transform();
        // The second placed row only supplies the spacing: with the rows at 0 and -2, the copy for
        // k = 2 lands at -4. Without it the step is zero and the copies overlap.
        const Vector3 step = skillButtonNext ? skillButtonNext->transform()->localPosition() - t->localPosition() : Vector3::zero;
        for (size_t k = 0; k < skillsOrder.size(); ++k) {
            GameObject* row = GameObject::Instantiate(tmpl, t->parent());
            row->SetName(tmpl->name() + std::to_string(k));
            row->transform()->SetLocalPosition(t->localPosition() + step * static_cast<float>(k));
            row->transform()->SetLocalRotation(t->localRotation());
            // Materials pair with skills by index, and rows beyond a shorter material list get
            // null.
            if (auto* b = row->GetComponent<SkillButton>())
                b->SetSkill(skillsOrder[k], k < skillMaterials.size() ? skillMaterials[k] : nullptr);
        }
        tmpl->SetActive(false);
    }
    // Both placed rows are hidden before the scroll is notified.
    if (GameObject* n = skillButtonNext.get()) n->SetActive(false);
    if (auto* scroll = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) scroll->ContentsChanged();
}
