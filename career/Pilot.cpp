/*
 * Works out what is shown of a pilot from its seed, its skills and its place in Player. Race, name
 * and portrait each reseed the random generator under SeededDraws, so the same seed gives the same
 * person again and the global sequence goes on undisturbed. The order and bounds of those draws
 * therefore act as saved data: changing them changes the pilots in existing saves. A seat is not
 * stored in the pilot; it is looked up through the planes, which hold roster indices.
 */
#include "career/Pilot.h"

#include <algorithm>

#include "career/CareerText.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using eng::Random;

namespace {

// Draws under a seed of their own, leaving the game's sequence where it was.
class SeededDraws {
public:
    explicit SeededDraws(int32_t seed) : saved_(Random::state()) { Random::InitState(seed); }
    ~SeededDraws() { Random::SetState(saved_); }
    // A copy would restore the old state a second time at its own end and undo the draws made in
    // between.
    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;

private:
    eng::RandomState saved_;
};

// Uses exactly one draw. The upper bound is exclusive, and the list must not be empty, since even
// index 0 would then lie outside it.
const std::string& Pick(const std::vector<std::string>& list) {
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

struct RaceParts {
    int eyes, nose, mouth, beard, hair, bandage, hat;
};
// Rows follow ePilotRace: white, black, japan. Each number is an exclusive bound for Num, so 6
// eyes means "_00" to "_05"; textures with those numbers are looked up by name.
constexpr RaceParts kParts[3] = {{6, 4, 4, 4, 9, 4, 7}, {4, 4, 4, 2, 5, 4, 6}, {3, 3, 3, 2, 7, 4, 6}};

}  // namespace

// Names are picked by position, so adding, removing or moving an entry in these lists renames
// saved pilots. A name listed twice is drawn twice as often.
const std::vector<std::string> PilotNames::nameUS = {
    "Albert", "Arthur",  "Bill",    "Bruce",   "Charles", "Chuck",   "Dominic", "Don",     "Donald", "George",
    "Gordon", "Harry",   "Henry",   "Jack",    "James",   "John",    "Lee",     "Leonard", "Noah",   "Paul",
    "Pierce", "Ralph",   "Richard", "Robert",  "Sidney",  "Stanley", "Thomas",  "Trvor",   "Walter", "Peter",
    "John",   "Warren",  "Tom",     "Olaf",    "Adam",    "Chuck",   "Malcolm", "Malone",  "Manley", "Manny",
    "Manuel", "Marcus",  "Marlon",  "Marlowe", "Marshal", "Pace",    "Patton",  "Perce",   "Perry",  "Pete",
    "Palmer", "Patrick", "Paul",    "Barnaby", "Baxter",  "Bert",    "Brad",    "Bernard", "Buck",   "Byron",
    "Wade",   "Wilburn", "Wonston", "Wilbur",  "Woody"};
const std::vector<std::string> PilotNames::familyUS = {
    "Smith",  "Anderson", "Garrison", "Green",   "Cooper",  "Johnson", "Kearby",  "Chase",  "Drew",    "Kepford",
    "Gunn",   "Bell",     "Taylor",   "Tills",   "Marks",   "Holt",    "Gray",    "Cleland", "Jones",  "Hawkins",
    "Reid",   "Powers",   "Wolf",     "Roberts", "Walker",  "Wright",  "Stone",   "Brown",  "Franko",  "Denton",
    "Collins", "Evans",   "Turner",   "Ellison", "Smith",   "Abbe",    "Afton",   "Barnaby", "Barnell", "Brown",
    "Jones",  "Williams", "Taylor",   "Davies",  "Wilson",  "Evans",   "Thomas",  "Johnson", "Roberts", "Walker",
    "Wright", "Thompson", "Robinson"};
const std::vector<std::string> PilotNames::nameJAP = {
    "Goro",   "Hideo",  "Hiroshi", "Hohei",    "Jiro",      "Katsumi", "Kenichi", "Kenji",     "Koji",   "Matsumi",
    "Saburo", "Sadaaki", "Satoru", "Shigeo",   "Sumi",      "Susumu",  "Takahide ", "Tameyoshi", "Tomio", "Tomita",
    "Yoshijiro", "Yoshio", "Akiyoshi", "Koichi", "Takeshi", "Haruto",  "Hinata",  "Kaito",     "Sora",   "Touma"};
const std::vector<std::string> PilotNames::familyJAP = {
    "Abe",    "Asai",    "Endo",     "Fukuyama", "Fukumoto", "Hanada",  "Hirose",    "Ito",       "Iwamoto",  "Kobayashi", "Koga",
    "Matsunaga", "Miyabe", "Nakano", "Ono",      "Shimizu",  "Takahashi", "Yamamoto", "Yoshimura", "Yamaguchi", "Ogata",   "Nakamura"};

// The race comes first, as it selects the lists; black and white pilots share the US ones. The
// offset of 17 gives the name a sequence apart from the race's.
std::string PilotNames::GetName(int32_t seed) {
    const bool japan = Pilot::GetPilotRace(seed) == ePilotRace::japan;
    // Seeds stay below the limit, so this never wraps for a pilot's own seed.
    SeededDraws draws(static_cast<int32_t>(std::min<int64_t>(int64_t{seed} + 17, INT32_MAX)));
    // Drawn in a statement of its own: inside one expression C++ would not fix which of the two
    // draws comes first.
    std::string first = Pick(japan ? nameJAP : nameUS);
    return first + " " + Pick(japan ? familyJAP : familyUS);
}

void Pilot::Init(ePilotSkill s, bool initRandomSkillValue) {
    randomSeed = Random::Range(0, kSeedLimit);
    state = ready;
    skills.assign(4, 0);
    // The six draws halve into three equally likely levels: 0 and 1 give 1, 2 and 3 give 2, 4 and
    // 5 give 3.
    const int32_t level = initRandomSkillValue ? Random::Range(0, 6) / 2 + 1 : 1;
    int i = static_cast<int>(s);
    if (s == ePilotSkill::gunner) i = static_cast<int>(ePilotSkill::fighterPilot);
    if (i >= 0 && i < 4) skills[static_cast<size_t>(i)] = level;
}

// Gives 0 for an index outside the vector, so it can be asked before Init too.
int32_t Pilot::GetSkill(int i) const {
    return i >= 0 && static_cast<size_t>(i) < skills.size() ? skills[static_cast<size_t>(i)] : 0;
}

bool Pilot::FitsSeat(ePilotSkill seat) const {
    if (GetSkill(static_cast<int>(seat)) > 0) return true;
    return seat == ePilotSkill::gunner && GetSkill(static_cast<int>(ePilotSkill::fighterPilot)) > 0;
}

void Pilot::AddSkill(int i) {
    if (i < 0 || static_cast<size_t>(i) >= skills.size()) return;
    if (skills[static_cast<size_t>(i)] < maxPilotSkill) ++skills[static_cast<size_t>(i)];
}

int32_t Pilot::GetSkillsSum() const {
    int32_t s = 0;
    for (int32_t v : skills) s += v;
    return s;
}

// On a tie the lower index wins. {1, 3, 0, 0} becomes {1, 4, 0, 0}; {6, 2, 0, 0} has its strongest
// skill at the top and becomes {6, 3, 0, 0}. After the last skill the choice wraps to the first.
void Pilot::BasicMode_UpgradeOneSkill() {
    if (skills.size() < 4) return;
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (skills[static_cast<size_t>(i)] > skills[static_cast<size_t>(best)]) best = i;
    if (skills[static_cast<size_t>(best)] > 5) best = (best + 1) % 4;
    AddSkill(best);
}

int32_t Pilot::RecruitPrice() const { return 25 * GetSkill(0) + 30 * GetSkill(1) + 15 * GetSkill(2) + 20 * GetSkill(3); }

void Pilot::Hurt() {
    if (Player::basicMode) return;
    // Reset first, so a pilot hurt outside a plane does not keep the seat of an earlier wound.
    planeBeforeHurtIdx = pilotBeforeHurtIdx = -1;
    if (PlayerPlane* p = Player::GetPlayerPlaneWithPilot(this)) {
        planeBeforeHurtIdx = Player::GetPlaneIndex(p);
        pilotBeforeHurtIdx = p->GetPilotIndex(Player::GetPilotIndex(this));
    }
    state = wounded;
}

// Planes and crews may have changed since the wound, so the slot, the plane, the seat and its
// being empty are all checked. If one check fails, the pilot is simply ready without a seat.
void Pilot::Heal() {
    state = ready;
    const int32_t slot = planeBeforeHurtIdx;
    if (slot >= 0 && slot < Player::GetPlanesCount()) {
        PlayerPlane* p = Player::planes[static_cast<size_t>(slot)].get();
        if (p && pilotBeforeHurtIdx >= 0 && pilotBeforeHurtIdx < static_cast<int32_t>(p->GetPilotTypes().size()) &&
            p->GetPilotID(pilotBeforeHurtIdx) < 0) {
            const int me = Player::GetPilotIndex(this);
            if (me >= 0) p->SetPilot(pilotBeforeHurtIdx, me);
        }
    }
    planeBeforeHurtIdx = -1;
}

// The wound is tested first, so a wounded pilot counts as wounded even while a seat still holds
// it. inPlane is worked out here and never stored in state.
ePilotState Pilot::GetState() const {
    if (IsWounded()) return ePilotState::wounded;
    return Player::GetPlayerPlaneWithPilot(this) ? ePilotState::inPlane : ePilotState::ready;
}

void Pilot::RemoveFromPlane() {
    if (PlayerPlane* p = Player::GetPlayerPlaneWithPilot(this)) p->RemovePilot(Player::GetPilotIndex(this));
}

std::string Pilot::GetName() {
    // Init also draws a new seed, so it has to run before the name is made from it.
    if (skills.empty()) Init(ePilotSkill::fighterPilot, false);
    // The rank is the highest level of any skill: {0, 4, 1, 0} looks up "tRank_4".
    int32_t top = 0;
    for (int32_t v : skills) top = std::max(top, v);
    return Trl::Get("tRank_" + std::to_string(top)) + " " + PilotNames::GetName(randomSeed);
}

// Out of 1000 values, 150 give black, 150 japan and the remaining 700 white.
ePilotRace Pilot::GetPilotRace(int32_t seed) {
    SeededDraws draws(seed);
    const int r = Random::Range(0, 1000);
    return r < 150 ? ePilotRace::black : r < 300 ? ePilotRace::japan : ePilotRace::white;
}

std::string Pilot::GetSkillDisplayValue(int, int lvl) { return "+" + std::to_string(std::max(lvl - 1, 0) * 10) + "%"; }

std::string Pilot::Num(int cnt) {
    // A count of 0 or less uses no draw at all and yields "_00".
    const int n = cnt > 0 ? Random::Range(0, cnt) : 0;
    return n < 10 ? "_0" + std::to_string(n) : "_" + std::to_string(n);
}

std::array<std::string, 8> Pilot::GetPortraitTextures() {
    const ePilotRace race = GetPilotRace();
    if (skills.empty()) Init(ePilotSkill::fighterPilot, false);
    SeededDraws draws(static_cast<int32_t>(std::min<int64_t>(int64_t{randomSeed} + 13, INT32_MAX)));
    const RaceParts& n = kParts[static_cast<int>(race)];
    const std::string sx = race == ePilotRace::black ? "_BL" : race == ePilotRace::japan ? "_JP" : "";
    std::array<std::string, 8> t;
    // The first match wins: a candidate shows the recruit background before wounds or planes are
    // considered.
    t[0] = forRecruit ? "Background_recruit"
           : IsWounded() ? "Background_wounded"
           : Player::GetPlayerPlaneWithPilot(this) ? "Background_assigned"
                                                   : "Background_free";
    t[1] = "Head" + sx;
    t[2] = "Eyes" + sx + Num(n.eyes);
    t[3] = "Nose" + sx + Num(n.nose);
    t[4] = "Mouth" + sx + Num(n.mouth);
    t[5] = "Beard" + sx + Num(n.beard);
    // Eyes, nose, mouth and beard are already drawn at this point, so a wound changes the head
    // cover and the clothes but not the face.
    if (IsWounded()) {
        t[6] = "Bandage" + sx + Num(n.bandage);
        t[7] = "Hospital_pyjamas_00";
    } else {
        const bool bomber = GetSkill(1) > 0;
        t[6] = bomber ? "Hat" + sx + Num(n.hat) : "Hair" + sx + Num(n.hair);
        // The suit is for a level in skill 0 without one in skill 1; everybody else wears a
        // jacket.
        const std::string clothes = !bomber && GetSkill(0) > 0 ? "Suit" : "Jacket";
        t[7] = clothes + Num(8);
    }
    return t;
}

// The material is made once but its textures are set on every call, so a change of state shows at
// the next call.
std::shared_ptr<eng::Material> Pilot::GetMaterial() {
    static constexpr const char* kLayers[8] = {"_MainTex",  "_MainTex1", "_MainTex2", "_MainTex3",
                                               "_MainTex4", "_MainTex5", "_MainTex6", "_MainTex7"};
    static const std::shared_ptr<eng::Texture2D> clear = [] {
        auto t = eng::Object::New<eng::Texture2D>(1, 1, eng::TextureFormat::RGBA32, false);
        t->SetPixel(0, 0, eng::Color(0, 0, 0, 0));
        return t;
    }();
    const auto names = GetPortraitTextures();
    if (!material) {
        auto base = eng::Resources::Load<eng::Material>("PILOTS/Generator/K5/Pilot");
        // Copied because the loaded material is shared; setting textures on it directly would give
        // all pilots one face.
        material = base ? eng::Material::Copy(*base) : eng::Material::Create("PilotPortrait");
    }
    for (size_t i = 0; i < names.size(); ++i) {
        auto t = eng::Resources::TryLoad<eng::Texture2D>("PILOTS/Generator/K5/" + names[i]);
        material->SetTexture(kLayers[i], t ? t : clear);
    }
    return material;
}

// A new pilot with seed 12345 and level 2 in the first skill reads "12345|0|2|0|0|0|-1|-1|".
std::string Pilot::GetSaveString() const {
    std::string s = std::to_string(randomSeed) + "|" + std::to_string(state) + "|";
    for (int i = 0; i < 4; ++i) s += std::to_string(GetSkill(i)) + "|";
    return s + std::to_string(planeBeforeHurtIdx) + "|" + std::to_string(pilotBeforeHurtIdx) + "|";
}

// Everything is read into locals and assigned only at the end, which is what leaves the pilot
// untouched on failure.
bool Pilot::LoadFromString(std::string_view text) {
    const auto parts = careertext::Split(text, '|');
    careertext::Fields f(parts);
    const int32_t seed = f.Int();
    const int32_t st = f.Int(0, 2);
    // 1 lies inside the accepted range but is ePilotState::inPlane, which is never saved.
    if (st == 1) f.Fail();
    std::vector<int32_t> sk(4);
    for (int32_t& v : sk) v = f.Int(0, maxPilotSkill);
    if (!f.ok()) return false;
    // An older text ends after the skills; its empty seventh piece (after the last "|") reads as 0.
    auto index = [](std::string_view s) {
        int32_t v = 0;
        if (!careertext::ParseInt(s, v)) return 0;
        return std::max(v, -1);
    };
    int32_t plane = -1, seat = -1;
    if (parts.size() >= 7) plane = index(parts[6]);
    // For an older text the seat stays -1, so Heal does not act on the plane slot 0 read from the
    // empty piece.
    if (parts.size() > 7) seat = index(parts[7]);
    randomSeed = seed;
    state = st;
    skills = std::move(sk);
    planeBeforeHurtIdx = plane;
    pilotBeforeHurtIdx = seat;
    return true;
}
