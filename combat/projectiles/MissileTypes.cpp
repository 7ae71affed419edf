/*
 * Keeps one table of projectile models with their names, from which both the list of models and
 * the name lookup are drawn. Template loading walks that list, so a model left out of the table
 * gets no template.
 */
#include "combat/projectiles/MissileTypes.h"

namespace {
struct Named {
    eMissileModel model;
    const char* name;
};
// Builds value and text from one word, so they cannot drift apart: `ZEL_MM(none)` becomes
// {eMissileModel::none, "none"}.
#define ZEL_MM(n) {eMissileModel::n, #n}
constexpr Named kNames[] = {
    ZEL_MM(none),
    ZEL_MM(bullet_min_damage),
    ZEL_MM(bullet_light_7_64mm),
    ZEL_MM(bullet_med_20mm),
    ZEL_MM(bullet_heavy_30mm),
    ZEL_MM(bullet_heavy_25mm),
    ZEL_MM(bullet_heavy_27mm),
    ZEL_MM(artillery_shell),
    ZEL_MM(bullet_min_damage_2),
    ZEL_MM(rocket_guided_ground_AGM_65_Maverick),
    ZEL_MM(rocket_guided_ground_AGM_114_Hellfire),
    ZEL_MM(rocket_guided_ground_HJ_10___unused),
    ZEL_MM(rocket_unguided_ground_Kh_29___unused),
    ZEL_MM(rocket_unguided_generic_container),
    ZEL_MM(rocket_guided_air_AIM_7_Sparrow),
    ZEL_MM(rocket_guided_air_AIM_9_Sidewinder),
    ZEL_MM(rocket_guided_air_PL_11_v1_for_enemy),
    ZEL_MM(rocket_guided_air_PL_11_v2___unused),
    ZEL_MM(rocket_guided_air_R_27_v1___unused),
    ZEL_MM(rocket_guided_air_R_27_v2___unused),
    ZEL_MM(rocket_guided_air_R_77___unused),
    ZEL_MM(rocket_guided_air_BUK),
    ZEL_MM(rocket_guided_air_Pantsir),
    ZEL_MM(rocket_guided_ship_RGM_84_Harpoon),
    ZEL_MM(bomb_gravity_GBU_12_Paveway),
    ZEL_MM(bomb_gravity_JDAM_v1),
    ZEL_MM(bomb_gravity_JDAM_v2___unused),
    ZEL_MM(bomb_gravity_KAB_500L___unused),
    ZEL_MM(bomb_gliding_AGM154_JSOW),
    ZEL_MM(explode_NavalDrone),
    ZEL_MM(explode_other),
};
#undef ZEL_MM
// Stops the build when a row is added or removed without adjusting the array sizes. A shorter
// table would otherwise be read past its end by `AllModels`.
static_assert(std::size(kNames) == 31);

constexpr std::array<eMissileModel, 31> AllModels() {
    std::array<eMissileModel, 31> a{};
    for (size_t i = 0; i < a.size(); ++i) a[i] = kNames[i].model;
    return a;
}
}  // namespace

// The order is that of the table rows, not of the enum values.
const std::array<eMissileModel, 31> kMissileModels = AllModels();

std::string eMissileModelName(eMissileModel m) {
    for (const Named& n : kNames)
        if (n.model == m) return n.name;
    // A value without a row comes back as its number in digits, so a log line still tells which
    // model was meant.
    return std::to_string(static_cast<int>(m));
}
