// An aircraft the player owns, as the flight side reads it: its upgrade levels, the chosen loadout and
// its paint. The career keeps the records; a flying aircraft body links to one through a shared handle.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlaneColorSetup;
namespace eng {
class Material;
class Template;
}

class PlayerPlane : public std::enable_shared_from_this<PlayerPlane> {
public:
    static constexpr int maxUpgrade = 5;

    /// Id of the aircraft template under "PLAYER_PLANES/".
    std::string templateID;
    /// Upgrade levels 0-5 by slot; none for a plane without an upgrade list.
    std::optional<std::array<int32_t, 6>> upgrades;
    /// The chosen loadout handed to the bays.
    int32_t loadoutID = 0;
    /// The custom paint scheme, or none.
    std::shared_ptr<PlaneColorSetup> colorSetup;
    /// Colour scheme id; -1 for the model's own.
    int32_t colorID = -1;
    /// The paint material generated from `colorSetup` at the first painting, or none.
    std::shared_ptr<eng::Material> decalMaterial;
    /// 0 in reserve, 1 set to fly, 2 damaged.
    int32_t state = 1;
    /// The player's default plane.
    bool isDefaultPlane = false;
    /// Indices of the pilots seated in the plane (Player::pilots), in seat order.
    std::vector<int32_t> pilotsI;
    /// Hit points the plane came back with; none while it is undamaged.
    std::optional<int32_t> hp;
    /// The plane needs repair before it flies at full strength.
    bool damaged = false;

    /// The "PLAYER_PLANES/" template of an id; none, logged, for an id that is not letters, digits and
    /// "_" or names no template.
    static std::shared_ptr<eng::Template> GetTemplate(const std::string& id);
    std::shared_ptr<eng::Template> GetTemplate() const { return GetTemplate(templateID); }
    /// Crew seats of the template (one per entry of its aircraft body's pilotType).
    int GetPilotsCount() const;
    /// Every seat empty (-1), at most 5 seats.
    void InitPilots();
    /// Every seat gets a new pilot for its skill.
    void FillAllPilots();
    /// True when no seat is empty.
    bool HasPilots() const;
    /// Every upgrade and every seated pilot's skills set to the level (custom missions).
    void InitCustomMissionUpgradesAndPilots(int level);
    /// Full hit points of the template's hull.
    void InitHP();
    /// The template's fuel use, less 5 % per engine level.
    int32_t GetFuel() const;
    /// The level of upgrade slot 0-5; 0 without an upgrade list or for another slot.
    int GetUpgrade(int slot) const;
    /// Books the hit points left after a mission (at least 1); below 90 % of the template's maximum the
    /// plane is damaged and no longer the default plane. Nothing in basic mode.
    void SetMissionHP(int32_t value);
};
