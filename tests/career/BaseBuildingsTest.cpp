// Base buildings: the registry that shows the owned number of each kind, the buildings window's rows
// with price, capacity, bars and the build button, the limit of a kind, and the base's counters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CareerTestSupport.h"
#include "career/BaseStructure.h"
#include "career/BaseStructures.h"
#include "career/BuildingTag.h"
#include "career/CashCounter.h"
#include "core/localization/Trl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "missions/Mission.h"
#include "ui/dialogs/MessageBox.h"

namespace {

using nlohmann::json;

// Player::structures is indexed by the enum's number, so a kind has to be turned into a size_t
// before it can pick its count.
size_t I(eBuilding b) { return static_cast<size_t>(b); }

// The scene pieces are built from JSON written in the test, so the tests choose how many buildings
// stand on the base and which parts a row has. Location makes the registry with its buildings, Row
// makes one line of the buildings window, and RunFrames lets their components start and update.
class BaseBuildingsTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // The game's texts first, so these come over them.
        Trl::Init();
        // The expected row texts are put together from these strings: with tBuilding_0 a hangar
        // row reads "2x Hangar", and with the fuel format a tank's capacity reads "fuel 500/1000".
        Trl::SetLanguageFromText("EN",
                                 "tBuilding_0=Hangar\ntBuilding_1=Workshop\ntBuilding_3=Fuel tank\ntBuilding_5=AA site\n"
                                 "tOverviewCapacityFormat={0}/{1}\ntOverviewFuelCapacityFormat=fuel {0}/{1}\n"
                                 "tResourceValueSuffix_kilo=k\nt_NoSilver=No silver\ntBuildingLimitReached=Full\n",
                                 false);
        // Tests that set no count rely on the start career this gives. It holds one hangar and one
        // workshop, which is why the next workshop costs 60 in the refusal test.
        Player::SetNation(eNation::us);
    }
    void TearDown() override {
        Trl::ResetForTests();
        CareerTest::TearDown();
    }

    /// A base location with `n` building objects of each kind given.
    static eng::GameObject* Location(const std::vector<std::pair<eBuilding, int>>& kinds) {
        json children = json::array();
        // Children are added in the order of the pairs, then by number. With five hangars listed
        // first, children 0 to 4 are the hangars, and GetChild in the tests relies on this.
        for (auto [kind, n] : kinds)
            for (int i = 0; i < n; ++i)
                children.push_back({{"name", "B" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(i)},
                                    {"components", {{{"type", "BaseStructure"}, {"buildingType", static_cast<int>(kind)}}}}});
        json node = {{"name", "Location"}, {"components", {{{"type", "BaseStructures"}}}}, {"children", children}};
        return eng::TemplateLoader::Build(node, nullptr, "buildings test");
    }
    static int Shown(eng::GameObject* loc, eBuilding kind) {
        int n = 0;
        // The search includes inactive objects, as a hidden building stays under the location. The
        // kind and the object's own active flag then decide what counts.
        for (BaseStructure* s : loc->GetComponentsInChildren<BaseStructure>(true))
            if (s->type == kind && s->gameObject()->activeSelf()) ++n;
        return n;
    }
    // A bar needs a renderer with a material, because the row writes its fill into the material's
    // "_progress" value and the tests read it back there.
    static json Bar(const std::string& name) {
        return {{"name", name},
                {"components", {{{"type", "MeshRenderer"}, {"materials", {"MUI/Materials/Button"}}}}}};
    }
    // The references are written as child name, then "#" and the component type, so the names in
    // the JSON must match the children added below. The two extra fuel bars are named only on
    // request; otherwise the row has just its main bar.
    static BuildingTag* Row(eBuilding kind, bool gold, bool fuelBars = false) {
        json text = {{"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}}}}};
        json n = text, p = text, cap = text;
        n["name"] = "N", p["name"] = "P", cap["name"] = "Cap";
        json comp = {{"type", "BuildingTag"}, {"buildingType", static_cast<int>(kind)}, {"tmN", "N#TextMesh"},
                     {"tmP", "P#TextMesh"}, {"btn", "Btn"}, {"textCapacity", "Cap#TextMesh"},
                     {"progress", "Bar#MeshRenderer"}, {"useGold", gold}};
        json children = {n, p, cap, {{"name", "Btn"}}, Bar("Bar")};
        if (fuelBars) {
            comp["progressMediumFuel"] = "Medium#MeshRenderer";
            comp["progressLowFuel"] = "Low#MeshRenderer";
            children.push_back(Bar("Medium"));
            children.push_back(Bar("Low"));
        }
        json node = {{"name", "Row"}, {"components", {comp}}, {"children", children}};
        eng::GameObject* go = eng::TemplateLoader::Build(node, nullptr, "buildings test");
        return go ? go->GetComponent<BuildingTag>() : nullptr;
    }
};

TEST_F(BaseBuildingsTest, TheBaseShowsTheOwnedNumberOfEachKind) {
    Player::structures[I(eBuilding::hangar)] = 2;
    Player::structures[I(eBuilding::workshop)] = 7;
    // Two hangars are owned out of five objects, but seven workshops against three. One kind has
    // objects to hide and the other has too few to show.
    eng::GameObject* loc = Location({{eBuilding::hangar, 5}, {eBuilding::workshop, 3}});
    ASSERT_NE(loc, nullptr);
    // After one frame the objects are registered, so the total is 5, but none is hidden yet. The
    // five frames that follow carry the test past the four-frame delay.
    RunFrames(1);
    EXPECT_EQ(BaseStructures::GetTotalBuildingsCount(eBuilding::hangar), 5);
    EXPECT_EQ(Shown(loc, eBuilding::hangar), 5) << "applied 4 frames after the base opens";
    RunFrames(5);
    EXPECT_EQ(Shown(loc, eBuilding::hangar), 2);
    EXPECT_EQ(Shown(loc, eBuilding::workshop), 3) << "more owned than the location holds";
    EXPECT_TRUE(loc->transform()->GetChild(0)->gameObject()->activeSelf()) << "the first registered are shown";
    EXPECT_FALSE(loc->transform()->GetChild(2)->gameObject()->activeSelf());

    BuildingTag* row = Row(eBuilding::hangar, false);
    ASSERT_NE(row, nullptr);
    // No frame runs between the purchase and the check, so Build itself has to bring out the third
    // hangar.
    row->Build();
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::hangar), 3);
    EXPECT_EQ(Shown(loc, eBuilding::hangar), 3) << "a purchase shows one more";
    // Clearing the flag makes Init load the career again, so the count of 3 comes from the save
    // and not from memory.
    Player::initialized = false;
    Player::Init();
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::hangar), 3) << "and saved";
}

TEST_F(BaseBuildingsTest, AMissionOnTheBaseKeepsOnlyTheOwnedBuildings) {
    Mission::on = true;
    Player::structures[I(eBuilding::workshop)] = 1;
    eng::GameObject* loc = Location({{eBuilding::workshop, 3}});
    RunFrames(2);
    int left = 0;
    // In a mission the surplus buildings are destroyed, not hidden. Destruction may still be
    // pending when they are looked up, so only those not marked for it are counted: of three
    // workshops, one stays.
    for (BaseStructure* s : loc->GetComponentsInChildren<BaseStructure>(true)) left += !s->IsDestroyPending();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(BaseStructures::GetTotalBuildingsCount(eBuilding::workshop), 1);
    Mission::on = false;
}

TEST_F(BaseBuildingsTest, RowsPrintCountPriceAndCapacity) {
    struct Case {
        eBuilding kind;
        int32_t owned, skill;
        const char* n;
        int32_t price;
        const char* capacity;
    };
    Player::repairsDone = 1;
    // In these rows the price is 50 plus 10 for each one owned: 0, 1 and 2 give 50, 60 and 70.
    // Skill 5 brings 70 down to 52. A hangar adds room for 3, so two give 6, and with none the row
    // prints 0/0.
    const Case cases[] = {
        {eBuilding::hangar, 0, 0, "0x Hangar", 50, "0/0"},
        {eBuilding::hangar, 1, 0, "1x Hangar", 60, "1/3"},
        {eBuilding::hangar, 2, 0, "2x Hangar", 70, "1/6"},
        {eBuilding::hangar, 2, 5, "2x Hangar", 52, "1/6"},
        {eBuilding::workshop, 2, 0, "2x Workshop", 70, "1/2"},
        {eBuilding::fuelTank, 1, 0, "1x Fuel tank", 60, "fuel 500/1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Player::structures[I(c.kind)] = c.owned;
        Player::skills[static_cast<size_t>(eSkills::raiseStructureCosts)] = c.skill;
        // The row is built after the count and skill are set, so its first frame already prints
        // this case's values.
        BuildingTag* row = Row(c.kind, true);
        RunFrames(1);
        EXPECT_EQ(row->tmN->text(), c.n);
        EXPECT_EQ(row->Price(), c.price);
        EXPECT_EQ(row->tmP->text(), std::to_string(c.price));
        EXPECT_EQ(row->textCapacity->text(), c.capacity);
        EXPECT_TRUE(row->btn->activeSelf());
        // Without a hangar the capacity is 0, and a plain division would give 0 / 0, which is not
        // a number. The bar must read exactly 0.
        if (c.owned == 0) {
            EXPECT_EQ(row->progress->material()->GetFloat("_progress"), 0.0f) << "no 0 / 0";
        }
        eng::Object::DestroyImmediate(row->gameObject());
    }
}

// The row's button, shown together with its window, takes the can't-afford look and gives it up once
// the money is there.
TEST_F(BaseBuildingsTest, TheButtonShownWithItsWindowLooksAsTheMoneyAllows) {
    json bkg = {{"name", "Bkg"}, {"components", {{{"type", "MeshRenderer"}, {"materials", {"MUI/Materials/Button"}}}}}};
    json btn = {{"name", "Btn"},
                {"components", {{{"type", "MUI_click_Effect"},
                                 {"visualStates", {{{"state", 1}, {"subobjects", {{{"renderer", "Row/Btn/Bkg#MeshRenderer"},
                                                                                   {"material", "MUI/Materials/CheckOff"}}}}}}}}}},
                {"children", {bkg}}};
    json row = {{"name", "Row"},
                {"components", {{{"type", "BuildingTag"}, {"buildingType", 1}, {"btn", "Row/Btn"}, {"useGold", true}}}},
                {"children", {btn}}};
    // The window starts inactive, so the row and its button wake together only at SetActive, with
    // the money already set.
    json window = {{"name", "Window"}, {"active", false}, {"children", {row}}};
    eng::GameObject* w = eng::TemplateLoader::Build(window, nullptr, "buildings test");
    ASSERT_NE(w, nullptr);
    auto* tag = w->GetComponentInChildren<BuildingTag>(true);
    ASSERT_NE(tag, nullptr);
    eng::Renderer* look = tag->btn->transform()->Find("Bkg")->gameObject()->GetComponent<eng::Renderer>();
    // The normal material is taken before the window opens, since the can't-afford state puts
    // another one in its place.
    const auto normal = look->sharedMaterials().front();
    Player::cash[static_cast<size_t>(eCash::gold)] = tag->Price() - 1;
    w->SetActive(true);
    RunFrames(1);
    EXPECT_NE(look->sharedMaterials().front(), normal) << "too little gold";
    Player::cash[static_cast<size_t>(eCash::gold)] = tag->Price();
    // Nothing tells the row about the new gold. It has to notice within one frame that the exact
    // price is now covered.
    RunFrames(1);
    EXPECT_EQ(look->sharedMaterials().front(), normal);
    eng::Object::DestroyImmediate(w);
}

TEST_F(BaseBuildingsTest, TheAARowNeverLowersTheCareer) {
    Player::structures[I(eBuilding::aa)] = 6;
    Location({{eBuilding::aa, 4}});
    RunFrames(6);
    BuildingTag* row = Row(eBuilding::aa, true);
    RunFrames(1);
    // Six sites are owned but the base holds four, so the label stops at 4/4 and the button goes,
    // while the career's own count stays 6.
    EXPECT_EQ(row->tmN->text(), "4/4x AA site");
    EXPECT_FALSE(row->btn->activeSelf());
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::aa), 6) << "bought sites are kept";
    Player::structures[I(eBuilding::aa)] = 2;
    row->Print();
    EXPECT_EQ(row->tmN->text(), "2/4x AA site");
    EXPECT_TRUE(row->btn->activeSelf());
}

TEST_F(BaseBuildingsTest, TheFuelTankRowShowsOneBarByLevel) {
    struct Case {
        int32_t fuel;
        const char* shown;
    };
    // One tank holds 1000, so 50 and 100 are low, 250 and 300 medium, and 900 takes the main bar.
    // The case of 100 shows that a tenth still counts as low.
    for (const Case& c : {Case{250, "Medium"}, Case{50, "Low"}, Case{100, "Low"}, Case{900, "Bar"}, Case{300, "Medium"}}) {
        SCOPED_TRACE(c.fuel);
        Player::cash[static_cast<size_t>(eCash::fuel)] = c.fuel;
        BuildingTag* row = Row(eBuilding::fuelTank, false, true);
        RunFrames(1);
        // All three bars are checked, so a second bar left on fails as surely as a missing one.
        for (eng::Renderer* r : {row->progress.get(), row->progressMediumFuel.get(), row->progressLowFuel.get()})
            EXPECT_EQ(r->gameObject()->activeSelf(), r->gameObject()->name() == c.shown) << r->gameObject()->name();
        eng::Renderer* shown = row->gameObject()->transform()->Find(c.shown)->gameObject()->GetComponent<eng::Renderer>();
        EXPECT_FLOAT_EQ(shown->material()->GetFloat("_progress"), c.fuel / 1000.0f);
        eng::Object::DestroyImmediate(row->gameObject());
    }
}

TEST_F(BaseBuildingsTest, BuildPaysRefusesAndStopsAtTheLimit) {
    BuildingTag* row = Row(eBuilding::workshop, false);
    RunFrames(1);
    Player::cash[static_cast<size_t>(eCash::silver)] = 59;
    // Saving first makes the stored text match the career with 59 silver. An unchanged text
    // afterwards shows that the refused purchase stored nothing new.
    Player::Save();
    const std::string saved = SaveWrapper::GetString(Player::GetSaveKey());
    row->Build();
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), 1) << "60 silver needed";
    EXPECT_EQ(Player::GetSilver(), 59);
    EXPECT_EQ(SaveWrapper::GetString(Player::GetSaveKey()), saved);

    Player::cash[static_cast<size_t>(eCash::silver)] = 1000000;
    // Starting one below the limit, the first Build reaches it and the second is refused, with
    // silver for many more.
    Player::structures[I(eBuilding::workshop)] = Player::kMaxBuildings - 1;
    row->Build();
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), Player::kMaxBuildings);
    const int32_t silver = Player::GetSilver();
    row->Build();
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), Player::kMaxBuildings) << "refused past the limit";
    EXPECT_EQ(Player::GetSilver(), silver) << "nothing paid";
    EXPECT_FALSE(row->btn->activeSelf());
    // The limit also holds for the calls that bypass the row's button.
    EXPECT_FALSE(Player::UpgradeStructure(eBuilding::workshop));
    BuildingTag::BasicMode_Build(eBuilding::workshop);
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), Player::kMaxBuildings);
    BuildingTag::BasicMode_Build(eBuilding::hangar);
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::hangar), 2) << "free, and saved";
}

TEST_F(BaseBuildingsTest, CountersFormatAndFollowTheCareer) {
    struct Case {
        int32_t v;
        const char* text;
    };
    // Up to 9999 the number is printed whole; from 10000 it is in thousands with one decimal,
    // rounded: 15050 is 15.05 and becomes 15.1k. The largest int32_t must pass without overflow.
    for (const Case& c : {Case{0, "0"}, Case{9999, "9999"}, Case{10000, "10.0k"}, Case{15000, "15.0k"},
                          Case{15050, "15.1k"}, Case{2147483647, "2147483.6k"}})
        EXPECT_EQ(CashCounter::GetFormattedValue(c.v), c.text);

    json node = {{"name", "Gold"},
                 {"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}},
                                 {{"type", "CashCounter"}, {"cashType", 0}}}}};
    eng::GameObject* g = eng::TemplateLoader::Build(node, nullptr, "counter test");
    node = {{"name", "Upkeep"},
            {"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}}, {{"type", "BaseCostCounter"}}}}};
    eng::GameObject* u = eng::TemplateLoader::Build(node, nullptr, "counter test");
    RunFrames(1);
    EXPECT_EQ(g->GetComponent<eng::TextMesh>()->text(), "10");
    // The start gold of 10 plus 12345 is 12355, or 12.355 thousand, printed as 12.4k.
    Player::AddGold(12345);
    RunFrames(1);
    EXPECT_EQ(g->GetComponent<eng::TextMesh>()->text(), "12.4k");
    // 1 hangar, 1 workshop, 2 barracks, 1 tank: crew 10 + 6 + 4 = 20; one plane, one pilot.
    EXPECT_EQ(u->GetComponent<eng::TextMesh>()->text(), std::to_string(Player::BaseCost()) + "\n1\n20/1");
    // The text above is compared with BaseCost itself, so a wrong cost would match there. The
    // fixed 75 catches it.
    EXPECT_EQ(Player::BaseCost(), 75);
}

}  // namespace
