// Point lights in property blocks: four per layer reach renderers and a fifth does not, attenuation from
// the range, a disabled light's slot empties and later ones move down, a light back from away or with
// a changed mask joins its layers again, and excepted renderers keep their block.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "world/render/CustomLightning.h"

using namespace eng;

namespace {

class CustomLightningTest : public SceneTest {
protected:
    static Light* MakeLight(float x, int mask = 1, float range = 10) {
        GameObject* go = GameObject::Create("light");
        go->transform()->SetPosition(Vector3(x, 0, 0));
        auto* l = go->AddComponent<Light>();
        l->type = LightType::Point;
        l->range = range;
        l->cullingMask = mask;
        l->color = Color(1, 0.5f, 0.25f, 1);
        l->intensity = 2;
        return l;
    }
    static MeshRenderer* MakeRenderer(int layer) {
        GameObject* go = GameObject::Create("unit");
        go->SetLayer(layer);
        return go->AddComponent<MeshRenderer>();
    }
};

TEST_F(CustomLightningTest, FourLightsPerLayerWithAttenuationAndShiftOnRemoval) {
    auto* cl = GameObject::Create("lights")->AddComponent<CustomLightning>();
    MeshRenderer* r = MakeRenderer(0);
    Light* l[5];
    for (int i = 0; i < 5; ++i) l[i] = MakeLight(static_cast<float>(i + 1));
    RunFrames(1);
    const MaterialPropertyBlock& b = r->propertyBlock();
    EXPECT_EQ(b.GetVector("vkt_lightPosX0"), Vector4(1, 2, 3, 4)) << "the fifth light reaches no renderer";
    EXPECT_EQ(cl->lightLayers[0].data.size(), 2u);
    EXPECT_EQ(cl->lightLayers[0].data[1].lightIndex, 1);
    EXPECT_FLOAT_EQ(b.GetVector("vkt_lightAtten0").x, 0.32f);
    EXPECT_EQ(b.GetColor("vkt_lightColor0"), Color(2, 1, 0.5f, 2));

    l[1]->SetEnabled(false);
    RunFrames(1);
    const MaterialPropertyBlock& b2 = r->propertyBlock();
    EXPECT_EQ(b2.GetVector("vkt_lightPosX0"), Vector4(1, 3, 4, 4));
    EXPECT_EQ(b2.GetColor("vkt_lightColor3"), Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(b2.GetVector("vkt_lightAtten0").w, 0);

    // Back again, it is tracked afresh and joins the layer's second block.
    l[1]->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(cl->lightLayers[0].data[1].lightIndex, 2);
}

TEST_F(CustomLightningTest, AllLayersAndMaskChangesKeepTheirLights) {
    auto* cl = GameObject::Create("lights")->AddComponent<CustomLightning>();
    MeshRenderer* r5 = MakeRenderer(5);
    MeshRenderer* r31 = MakeRenderer(31);
    Light* all = MakeLight(7, -1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(r5->propertyBlock().GetVector("vkt_lightPosX0").x, 7);
    EXPECT_FLOAT_EQ(r31->propertyBlock().GetVector("vkt_lightPosX0").x, 7);
    // An all-layer light that goes away and comes back is added again.
    all->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(cl->lightLayers[5].data[0].lightIndex, 0);
    all->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(cl->lightLayers[5].data[0].lightIndex, 1);
    EXPECT_EQ(cl->lightLayers[31].data[0].lightIndex, 1);

    // A mask that gains a layer though numerically smaller reaches the new layer and keeps the old.
    Light* l = MakeLight(3, 1 << 30);
    RunFrames(1);
    l->cullingMask = (1 << 2) | (1 << 30);
    MakeRenderer(2);
    RunFrames(1);
    bool found = false;
    for (int i = 0; i < cl->lightLayers[2].data[0].lightIndex; ++i) found |= cl->lightLayers[2].data[0].lights[i].get() == l;
    EXPECT_TRUE(found);
    EXPECT_EQ(cl->lightLayers[30].data[0].lightIndex, 2);
    l->cullingMask = 1 << 2;
    RunFrames(1);
    EXPECT_EQ(cl->lightLayers[30].data[0].lightIndex, 1) << "the layer it left drops it";
}

TEST_F(CustomLightningTest, ExceptedRendererKeepsItsBlockAndDisableClears) {
    auto* cl = GameObject::Create("lights")->AddComponent<CustomLightning>();
    MeshRenderer* kept = MakeRenderer(0);
    MaterialPropertyBlock own;
    own.SetFloat("mine", 1);
    kept->SetPropertyBlock(own);
    cl->exceptRenderers.emplace_back(kept);
    MakeLight(1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(kept->propertyBlock().GetFloat("mine"), 1);
    EXPECT_EQ(kept->propertyBlock().GetVector("vkt_lightPosX0"), Vector4(0, 0, 0, 0));
    cl->SetEnabled(false);
    EXPECT_EQ(cl->lightLayers[0].data[0].lightIndex, 0);
    EXPECT_EQ(cl->lightLayers[0].data[0].propertyBlock.GetColor("vkt_lightColor0"), Color(0, 0, 0, 1));
}

}  // namespace
