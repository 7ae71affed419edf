// A headless engine with the game's own resources and a data folder of its own, so every test starts
// without a stored career and with the static profile in its start state.
#pragma once
#include <memory>
#include <string>

#include "SceneTestSupport.h"
#include "TempDataFolder.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "menus/Tutorial.h"

class CareerTest : public SceneTest {
public:
    /// The nation's start fighter (one fighter seat, 120 HP, 40 fuel) and a bomber with five seats.
    static constexpr const char* kFighter = "Af__F4F_Wildcat";
    static constexpr const char* kBomber = "Ab__B17_FlyingFortress";

protected:
    void SetUp() override {
        SceneTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        eng::Random::InitState(7);
    }
    void TearDown() override {
        data_.reset();
        SceneTest::TearDown();
    }

    static void SetMode(bool advanced) { Player::SetAdvancedMode(advanced); }
    static std::string Stored(const std::string& key) { return SaveWrapper::GetString(key); }

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};
