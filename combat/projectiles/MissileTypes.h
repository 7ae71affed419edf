// The kinds and model numbers of projectiles. A model number names its template "MISSILES/Missile_<n>".
#pragma once
#include <array>
#include <string>

/// Kind of a projectile. Rockets are 2 to 5, guided rockets 3 to 5, bombs 6 and 7.
enum class eMissileType {
    none = 0,
    bullet = 1,
    rocket_unguided = 2,
    rocket_guided_air = 3,
    rocket_guided_vehicle = 4,
    rocket_guided_ship = 5,
    bomb_gravity = 6,
    bomb_gliding = 7,
    explode = 8,
};

/// Projectile models. The values have gaps; the type of a model is its template's `type`, not its name.
enum class eMissileModel {
    none = 0,
    bullet_min_damage = 1,
    bullet_light_7_64mm = 2,
    bullet_med_20mm = 3,
    bullet_heavy_30mm = 4,
    bullet_heavy_25mm = 5,
    bullet_heavy_27mm = 6,
    artillery_shell = 7,
    bullet_min_damage_2 = 8,
    rocket_guided_ground_AGM_65_Maverick = 10,
    rocket_guided_ground_AGM_114_Hellfire = 11,
    rocket_guided_ground_HJ_10___unused = 12,
    rocket_unguided_ground_Kh_29___unused = 20,
    rocket_unguided_generic_container = 21,
    rocket_guided_air_AIM_7_Sparrow = 30,
    rocket_guided_air_AIM_9_Sidewinder = 31,
    rocket_guided_air_PL_11_v1_for_enemy = 32,
    rocket_guided_air_PL_11_v2___unused = 33,
    rocket_guided_air_R_27_v1___unused = 34,
    rocket_guided_air_R_27_v2___unused = 35,
    rocket_guided_air_R_77___unused = 36,
    rocket_guided_air_BUK = 37,
    rocket_guided_air_Pantsir = 38,
    rocket_guided_ship_RGM_84_Harpoon = 40,
    bomb_gravity_GBU_12_Paveway = 50,
    bomb_gravity_JDAM_v1 = 51,
    bomb_gravity_JDAM_v2___unused = 52,
    bomb_gravity_KAB_500L___unused = 53,
    bomb_gliding_AGM154_JSOW = 60,
    explode_NavalDrone = 70,
    explode_other = 71,
};

/// The largest model number; the template table has one more entry.
inline constexpr int kMissileModelMax = 71;

/// Every named model in enumeration order, `none` first.
extern const std::array<eMissileModel, 31> kMissileModels;

/// The member's name ("bullet_med_20mm"); the number as text for a value outside the list.
std::string eMissileModelName(eMissileModel m);
