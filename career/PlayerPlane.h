// An aircraft the player owns: its template, six upgrade levels, loadout, paint, whether it is in
// reserve, set to fly or damaged, the pilots in its seats and its hit points, with the text the
// nation save holds for it. A flying aircraft body links to one through a shared handle.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/ePilotSkill.h"

class AmmoLoadout;
class BombBay;
class PlaneBody;
class PlaneColorSetup;
namespace eng {
class Material;
class Template;
}

enum class eUpgrade { enginePower = 0, radarRange = 1, handling = 2, armor = 3, cannonAmmp20mm = 4, cannonDamage = 5, num = 6 };
enum class ePlaneState { stayInBase = 0, fly = 1, damaged = 2, noPilots = 3 };

class PlayerPlane : public std::enable_shared_from_this<PlayerPlane> {
public:
    static constexpr int maxUpgrade = 5;
    /// Armour adds this many hit points per level.
    static constexpr int32_t kArmorHP = 10;
    /// The most seats a stored plane may have; a template has fewer.
    static constexpr int32_t kMaxSeats = 8;

    static inline int32_t instanceCount = 0;

    PlayerPlane();
    /// The custom paint material goes with the plane.
    ~PlayerPlane();
    PlayerPlane(const PlayerPlane&) = delete;
    PlayerPlane& operator=(const PlayerPlane&) = delete;
    /// Releases the custom paint material at once.
    void Dispose();

    /// Id of the aircraft template under "PLAYER_PLANES/".
    std::string templateID;
    /// Upgrade levels 0-5 indexed by eUpgrade; none for a plane without an upgrade list.
    std::optional<std::array<int32_t, 6>> upgrades;
    /// The chosen loadout handed to the bays.
    int32_t loadoutID = 0;
    /// Preset paint scheme; -1 for the template's own.
    int32_t colorID = -1;
    /// The custom paint scheme, or none; painted instead of colorID when it holds colours.
    std::shared_ptr<PlaneColorSetup> colorSetup;
    /// The paint material made from `colorSetup` at the first painting, or none. Not saved.
    std::shared_ptr<eng::Material> decalMaterial;
    /// ePlaneState: 0 in reserve, 1 set to fly, 2 damaged.
    int32_t state = 1;
    /// The player's default plane.
    bool isDefaultPlane = false;
    /// Roster indices (Player::pilots) of the seated pilots in seat order; -1 for an empty seat.
    std::vector<int32_t> pilotsI;
    int32_t HP = 0;
    /// Instance number in this run, from 1. Not saved.
    int32_t id = 0;

    /// The "PLAYER_PLANES/" template of an id (the last one looked up is kept); none, logged, for an id
    /// that is not letters, digits and "_" or names no template.
    static std::shared_ptr<eng::Template> GetTemplate(const std::string& templateId);
    static std::string GetName(const std::string& templateId);
    static std::string GetNameShort(const std::string& templateId);
    static int GetPilotsCount(const std::string& templateId);
    static std::shared_ptr<BombBay> GetBombBay(const std::string& templateId);
    static std::shared_ptr<AmmoLoadout> GetAmmoLoadout(const std::string& templateId);

    /// The plane's own template, loaded on first use.
    std::shared_ptr<eng::Template> GetTemplate() const;
    const std::string& GetName() const;
    const std::string& GetNameShort() const;
    std::string GetPlaneName() const;
    /// The seat types of the template's body; empty without a template.
    std::vector<ePilotSkill> GetPilotTypes() const;
    std::shared_ptr<AmmoLoadout> GetAmmoLoadout() const;
    /// Crew seats of the template (one per seat type).
    int GetPilotsCount() const { return static_cast<int>(GetPilotTypes().size()); }
    /// Whether upgrades 4 (a 20 mm gun) and 5 (a cannon) apply to the template.
    void HaveUpgrades(bool& cannon20mm, bool& cannonDamage) const;
    void SetDecalMaterial(std::shared_ptr<eng::Material> m) { decalMaterial = std::move(m); }
    const std::shared_ptr<eng::Material>& GetDecalMaterial() const { return decalMaterial; }

    /// Every seat empty (-1), at most 5 seats.
    void InitPilots();
    /// Every seat type gets a new pilot for its skill.
    void FillAllPilots(bool initRandomSkillValue = false);
    /// Seats a pilot; a seat past the end grows the list; a negative seat changes nothing.
    void SetPilot(int seat, int32_t pilotIndex);
    /// True when no seat is empty (a plane without seats counts as crewed).
    bool HasPilots() const;
    /// The roster index in a seat; -1 for none.
    int32_t GetPilotID(int seat) const;
    int32_t GetPilotAtIndex(int seat) const { return GetPilotID(seat); }
    bool HasPilot(int32_t pilotIndex) const;
    /// The first seat holding the roster index; -1 for none.
    int GetPilotIndex(int32_t pilotIndex) const;
    void RemovePilot(int32_t pilotIndex);

    void InitUpgrades() { upgrades = std::array<int32_t, 6>{}; }
    /// The level of slot 0-5; 6 is the crew level of basic mode (the first pilot's skill sum − 1, 0-5).
    int GetUpgrade(int i) const;
    bool CanUpgrade(int i) const;
    /// One level more (armour also adds 10 HP; 6 raises a skill of every seated pilot).
    void AddUpgrade(int i);
    bool HasAnyUpgrade() const;
    /// Every upgrade and every seated pilot's skills set to the level (custom missions).
    void InitCustomMissionUpgradesAndPilots(int level);

    /// Full hit points: the template hull's maximum plus 10 per armour level; 0 without a template.
    int32_t GetMaxHP() const;
    void InitHP() { HP = GetMaxHP(); }
    /// Books the hit points left after a mission: below 90 % the plane is damaged and no longer the
    /// default; a seated pilot may be hurt. Nothing in basic mode.
    void SetMissionHP(int32_t hp);
    bool IsDamaged() const { return HP < GetMaxHP(); }
    /// Missing hit points as a fraction of the full ones.
    float Damage() const;
    void FinishRepair();
    /// Silver: 3 × missing HP, less 5 % per repairCosts level.
    int32_t RepairCost() const;
    int32_t GetFuel() const;
    static int32_t GetFuel(const PlaneBody& body, int engineLevel);

    /// "id|1|u0…u5|colorID|paint|state|seats|s…|HP|loadout|default|".
    std::string GetSaveString() const;
    /// Reads a save text into this plane; false, the plane unchanged, when it is not one or holds a value
    /// out of range (an upgrade outside 0-5, a state outside 0-2, a seat below -1, a bad paint text).
    bool LoadFromString(std::string_view text);

private:
    mutable std::shared_ptr<eng::Template> template_;
    mutable std::optional<std::string> name_, nameShort_;
};
