/*
 * Shows one base skill with its level, next price and learn button, and sells it level by level
 * for experience. Print redraws the row from Player and keeps the experience it saw in lastExp;
 * Update compares that with the current amount, so experience spent in another row refreshes this
 * one too. Click goes through the static Learn, which holds the purchase rules and needs no row.
 */
#include "career/SkillButton.h"

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "missions/MissionGenerator.h"
#include "ui/SceneUi.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;
using sceneui::SetText;

ZEL_REGISTER(SkillButton) {
    r.Field("skill", &SkillButton::skill);
    r.Field("icon", &SkillButton::icon);
    r.Field("progress", &SkillButton::progress);
    r.Field("tm", &SkillButton::tm);
    r.Field("tmD", &SkillButton::tmD);
    r.Field("tmP", &SkillButton::tmP);
    r.Field("buttonLearn", &SkillButton::buttonLearn);
    r.Field("labelMaxLevel", &SkillButton::labelMaxLevel);
    r.Message("Click", &SkillButton::Click);
}

namespace {
// Accepts 0 to 10. kNone (11) equals eSkills::num and fails, so a row without a skill prints and
// buys nothing.
bool Valid(int skill) { return skill >= 0 && skill < static_cast<int>(eSkills::num); }
}  // namespace

// Level 0 costs 10 and level 4 costs 50. From level 5 on the result is 0, which Print takes as the
// sign to swap the learn button for the maximum label.
int SkillButton::Price(int level) { return level <= 4 ? 10 * level + 10 : 0; }

bool SkillButton::Learn(int s) {
    if (!Valid(s)) return false;
    const int level = Player::Skill(static_cast<eSkills>(s));
    // Has to come before the price test: Price is 0 from level 5 on, so even a balance of 0 would
    // pass there.
    if (level >= Player::kMaxSkill) return false;
    const int price = Price(level);
    if (Player::GetExp() < price) {
        MessageBox::Show("t_NotEnoughReputation");
        return false;
    }
    Player::AddExp(-price);
    Player::AddSkill(static_cast<eSkills>(s));
    MissionGenerator::ReGenerateReward();
    MissionGenerator::PrintS();
    Player::Save();
    return true;
}

void SkillButton::SetSkill(int s, const std::shared_ptr<Material>& iconMaterial) {
    skill = s;
    if (Renderer* r = icon.get(); r && iconMaterial) r->SetSharedMaterial(iconMaterial);
    // The skill is stored before activation because OnEnable prints it; the Print below covers an
    // object that was already active.
    gameObject()->SetActive(true);
    Print();
}

void SkillButton::OnEnable() { Print(); }

void SkillButton::Print() {
    if (!Valid(skill)) return;
    const int level = Player::Skill(static_cast<eSkills>(skill));
    if (Renderer* r = progress.get())
        if (Material* m = r->material()) {
            Color c = m->color();
            c.a = static_cast<float>(level) * 0.2f;
            m->SetColor(c);
        }
    const std::string n = std::to_string(skill);
    SetText(tm, Trl::Get("tSkillB_" + n));
    SetText(tmD, Trl::Get("tSkillB_" + n + "_D") + " ");
    const int price = Price(level);
    SetText(tmP, std::to_string(price));
    if (GameObject* b = buttonLearn.get()) b->SetActive(price > 0);
    if (GameObject* l = labelMaxLevel.get()) l->SetActive(price <= 0);
    lastExp = Player::GetExp();
    if (GameObject* b = buttonLearn.get(); b && price > 0) b->SendMessage("SetVisualState", lastExp < price ? 1 : 0);
}

void SkillButton::Update() {
    // Print returns before it updates lastExp when the skill is invalid, so without the Valid test
    // such a row would call it every frame.
    if (Valid(skill) && lastExp != Player::GetExp()) Print();
}

void SkillButton::Click() {
    if (Learn(skill)) Print();
}
