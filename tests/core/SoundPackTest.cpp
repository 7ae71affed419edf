// A sound pack's fields from scene data: a number its int field cannot hold keeps the default.
#include "core/audio/SoundPack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "CoreServicesTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace {

class SoundPackTest : public zeltest::CoreServicesTest {};

TEST_F(SoundPackTest, AnIntFieldGivenANumberOutOfRangeKeepsItsDefault) {
    // The regression input: "pitchVariationInPercent": 2E10.
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/scene-int-field-min.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    eng::LogCapture cap;
    eng::GameObject* go = eng::TemplateLoader::Build(nlohmann::json::parse(text), nullptr, "scene-int-field-min");
    ASSERT_TRUE(go);
    auto* pack = go->GetComponent<SoundPack>();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->pitchVariationInPercent, 0);
    EXPECT_TRUE(cap.ContainsError("field pitchVariationInPercent: 20000000000.0 is not a number the field can hold"));
}

}  // namespace
