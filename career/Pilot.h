// A crew member of the career: four crew-skill levels, whether the pilot is wounded, and a seed from
// which its name and face are drawn again whenever they are shown, so only a few numbers are stored.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "career/ePilotSkill.h"

namespace eng {
class Material;
}

enum class ePilotState { ready = 0, inPlane = 1, wounded = 2, num = 3 };
enum class ePilotRace { white = 0, black = 1, japan = 2 };

class PilotNames {
public:
    static const std::vector<std::string> nameUS;
    static const std::vector<std::string> familyUS;
    static const std::vector<std::string> nameJAP;
    static const std::vector<std::string> familyJAP;
    /// First and family name of a seed; the global generator's sequence is left as it was.
    static std::string GetName(int32_t seed);
};

class Pilot {
public:
    static constexpr int32_t ready = 0;
    static constexpr int32_t wounded = 2;
    static constexpr int32_t maxPilotSkill = 6;
    /// Seeds are drawn below this, so seed + 17 stays a valid integer.
    static constexpr int32_t kSeedLimit = 2147482647;

    int32_t randomSeed = 0;
    /// ready or wounded.
    int32_t state = ready;
    /// Skill levels 0-6 indexed by ePilotSkill; empty before Init.
    std::vector<int32_t> skills;
    /// Plane slot and seat the pilot sat in when hurt; -1 for none.
    int32_t planeBeforeHurtIdx = -1;
    int32_t pilotBeforeHurtIdx = -1;
    /// A recruit candidate of the pilots screen, not in the roster yet.
    bool forRecruit = false;
    /// The portrait material, made on first use. Not saved.
    std::shared_ptr<eng::Material> material;

    /// A new seed, ready, and the start level (1, or 1-3 drawn) in the seat's skill; a gunner seat's
    /// level goes to fighterPilot.
    void Init(ePilotSkill s, bool initRandomSkillValue = false);
    void SetForRecruit(bool f) { forRecruit = f; }
    bool IsForRecruit() const { return forRecruit; }
    int32_t GetSkill(int i) const;
    /// Whether the pilot can man a seat of that kind: a level in its skill, or for a gunner's seat in
    /// fighterPilot, the skill a gunner is made with (no pilot is made or trained as a gunner).
    bool FitsSeat(ePilotSkill seat) const;
    /// One level more, never above 6.
    void AddSkill(int i);
    int32_t GetSkillsSum() const;
    /// Raises the strongest skill (the next one when that is at the top).
    void BasicMode_UpgradeOneSkill();
    /// Gold: 25, 30, 15 and 20 per level of the four skills.
    int32_t RecruitPrice() const;
    /// Wounded; remembers the plane slot and seat it sat in. Nothing in basic mode.
    void Hurt();
    /// Ready; back into its old seat when that is still free.
    void Heal();
    bool IsWounded() const { return state == wounded; }
    ePilotState GetState() const;
    /// Empties the seat that holds the pilot.
    void RemoveFromPlane();
    /// The rank's translation, a blank and the generated name.
    std::string GetName();
    static ePilotRace GetPilotRace(int32_t seed);
    ePilotRace GetPilotRace() const { return GetPilotRace(randomSeed); }
    /// "+0%" for levels 0 and 1, then 10 points a level up to "+50%".
    static std::string GetSkillDisplayValue(int s, int lvl);
    /// "_" and a draw 0 … cnt − 1 with at least two digits.
    static std::string Num(int cnt);
    /// The eight texture names of the portrait layers "_MainTex" … "_MainTex7"; the face parts follow
    /// the seed, the background and the wounded layers the pilot's state. The global sequence is kept.
    std::array<std::string, 8> GetPortraitTextures();
    /// The portrait: the eight layers on the pilot's own copy of "PILOTS/Generator/K5/Pilot"; a part
    /// that is missing is left clear.
    std::shared_ptr<eng::Material> GetMaterial();

    /// "seed|state|s0|s1|s2|s3|planeBeforeHurt|seatBeforeHurt|".
    std::string GetSaveString() const;
    /// Reads a save text (the older six-field one too); false, the pilot unchanged, when it is not one
    /// or a value is out of range (state other than ready or wounded, a skill outside 0-6).
    bool LoadFromString(std::string_view text);
};
