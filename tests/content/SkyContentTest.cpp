// The sky's built-in content: the ten colour styles, the sky and cloud templates with their
// materials, shaders and pictures (atlases of the sizes the cloud layers address), and a fallback
// in every world shader above the lowest detail level.
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "world/sky/CloudArea.h"
#include "world/sky/DistantClouds.h"
#include "world/sky/LensFlare2.h"
#include "world/sky/Weather.h"

using namespace eng;

namespace {

// The fixture only points resource loading at the content folder; the tests then load materials,
// templates, pictures and shaders straight from it and look at what came back. No frames are run,
// so what is checked is the state right after loading or instantiating. Fatal checks guard the
// pointers that later lines follow, and the path or object name in the message tells which entry
// of a loop failed.
class SkyContent : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
};

TEST_F(SkyContent, TenColourStylesTakeThePictureAndTheGain) {
    for (int i = 0; i < 10; ++i) {
        const std::string path = "COLOR_STYLE/COLOR_STYLE_" + std::to_string(i);
        auto m = Resources::Load<Material>(path);
        ASSERT_TRUE(m) << path;
        ASSERT_TRUE(m->shader()) << path;
        // Both properties are looked up on the shader, and the gain's value is then read from the
        // material, so a style needs the declaration as well as the right number.
        EXPECT_TRUE(m->shader()->FindProperty("_MainTex")) << path;
        EXPECT_TRUE(m->shader()->FindProperty("_gain")) << path;
        EXPECT_FLOAT_EQ(m->GetFloat("_gain"), 3) << path;
    }
}

TEST_F(SkyContent, SkyAndCloudTemplatesHoldTheirLayersWithDrawableMaterials) {
    GameObject* sky = Template::Instantiate("WEATHER/SKY");
    GameObject* clouds = Template::Instantiate("WEATHER/CLOUDS");
    GameObject* flare = Template::Instantiate("WEATHER/FLARE");
    ASSERT_TRUE(sky && clouds && flare);
    EXPECT_TRUE(sky->GetComponent<MoveSky>());
    EXPECT_TRUE(sky->GetComponentInChildren<SunFlare>());
    auto* moon = sky->GetComponentInChildren<SunMoonTexture>();
    ASSERT_TRUE(moon);
    EXPECT_TRUE(moon->moonMaterial && moon->sunMaterial);
    EXPECT_TRUE(sky->GetComponentInChildren<DistantClouds>());
    EXPECT_TRUE(sky->GetComponentInChildren<Cirrus>());
    EXPECT_TRUE(flare->GetComponent<LensFlare2>());
    EXPECT_TRUE(clouds->GetComponent<CloudArea>());
    // Counted over all three roots together, so a renderer added to or dropped from any of them
    // changes the sum compared below.
    int renderers = 0;
    for (GameObject* root : {sky, clouds, flare})
        for (auto* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
            ++renderers;
            // Exactly one material per renderer, which lets the single sharedMaterial() below
            // stand for the whole list.
            ASSERT_EQ(r->sharedMaterials().size(), 1u) << r->gameObject()->name();
            Material* m = r->sharedMaterial();
            ASSERT_TRUE(m && m->shader()) << r->gameObject()->name();
            EXPECT_TRUE(m->mainTexture()) << r->gameObject()->name();
            EXPECT_TRUE(r->GetComponent<MeshFilter>()) << r->gameObject()->name();
        }
    EXPECT_EQ(renderers, 6);
    // The atlases: 4 x 4 and 2 x 4 tiles of whole texels.
    auto close = Resources::Load<Texture2D>("WEATHER/TEXTURES/clouds_close");
    auto distant = Resources::Load<Texture2D>("WEATHER/TEXTURES/clouds_distant");
    ASSERT_TRUE(close && distant);
    // A remainder would put tile borders inside a texel: a width of 1024 gives four columns of
    // 256, while 1022 would leave 2 over.
    EXPECT_EQ(close->width() % 4, 0);
    EXPECT_EQ(close->height() % 4, 0);
    EXPECT_EQ(distant->width() % 2, 0);
    EXPECT_EQ(distant->height() % 4, 0);
    for (const char* t : {"sun", "moon", "cirrus", "flare", "sky_profile"})
        EXPECT_TRUE(Resources::Load<Texture2D>(std::string("WEATHER/TEXTURES/") + t)) << t;
}

TEST_F(SkyContent, EveryWorldShaderHasAFallback) {
    // The names are listed by hand, so a new world shader is checked only once it is added here.
    for (const char* name : {"Sky", "SunMoon", "Clouds", "DistantClouds", "Cirrus", "LensFlare", "ColorStyle",
                             "TestShader", "Terrain", "Forest", "Road", "Building"}) {
        auto s = Shader::Find(name);
        ASSERT_TRUE(s) << name;
        if (s->maximumLOD() <= 100) continue;  // drawn the same at every level
        // The three source parts are joined because the fallback may stand in any one of them.
        const std::string all = s->common() + s->vertex() + s->fragment();
        EXPECT_NE(all.find("ZEL_FALLBACK"), std::string::npos) << name;
    }
}

}  // namespace
