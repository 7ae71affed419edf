// glTF models expand into scene objects with node names and hierarchy kept (no GL).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

using namespace eng;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init({});
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(ModelTest, NodeNamesAndHierarchyKept) {
    GameObject* root = Model::Instantiate("MODELS/test_hierarchy");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "test_hierarchy");
    Transform* body = root->transform()->Find("Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->childCount(), 2);
    EXPECT_EQ(body->GetChild(0)->gameObject()->name(), "l_aileron");
    EXPECT_EQ(body->GetChild(1)->gameObject()->name(), "Engine");
    Transform* rotor = root->transform()->Find("Body/Engine/rotor_1");
    ASSERT_TRUE(rotor);
    EXPECT_EQ(rotor->localScale(), Vector3(2, 2, 2));
    // x is mirrored: glTF's +x is our -x.
    EXPECT_EQ(root->transform()->Find("Body/l_aileron")->localPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(root->transform()->Find("Body/Engine")->localPosition(), Vector3(0, 0, 3));
    // A 90 degree turn about y keeps its size but turns the other way.
    Vector3 fwd = root->transform()->Find("Body/Engine")->localRotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(fwd.x, -1.0f, 1e-4);

    auto* filter = body->gameObject()->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh());
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 3);
    EXPECT_EQ(filter->sharedMesh()->vertices()[2], Vector3(-1, 0, 0));
    EXPECT_EQ(filter->sharedMesh()->normals()[0], Vector3(0, 0, -1));  // recalculated, still facing the viewer
    auto* r = body->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r && r->sharedMaterial());
    EXPECT_EQ(r->sharedMaterial()->name(), "Paint");
    EXPECT_EQ(r->sharedMaterial()->color(), Color(0.5f, 0.25f, 1, 1));
    // Both nodes using the mesh share it.
    EXPECT_EQ(root->transform()->Find("Body/l_aileron")->gameObject()->GetComponent<MeshFilter>()->sharedMesh(),
              filter->sharedMesh());
}

TEST_F(ModelTest, TemplateChildExpandsModel) {
    nlohmann::json node = {{"name", "Plane"},
                           {"children", nlohmann::json::array({{{"name", "Model"}, {"model", "MODELS/test_hierarchy"}}})}};
    GameObject* go = TemplateLoader::Build(node, nullptr, "test");
    ASSERT_TRUE(go);
    EXPECT_TRUE(go->transform()->Find("Model/Body/Engine/rotor_1"));
}

TEST_F(ModelTest, MissingOrBrokenModelsLogAndGiveNone) {
    LogCapture cap;
    EXPECT_FALSE(Model::Instantiate("MODELS/no_such_model"));
    EXPECT_TRUE(cap.ContainsError("no_such_model"));
    EXPECT_FALSE(Model::Instantiate("../outside"));
    const std::string broken = testing::TempDir() + "broken.gltf";
    FILE* f = std::fopen(broken.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("{\"asset\": {\"version\": \"2.0\"}, \"nodes\": [{\"mesh\": 7}], \"meshes\": [{\"primitives\": [{\"attributes\": {\"POSITION\": 3}}]}]}", f);
    std::fclose(f);
    auto data = Model::LoadFile(broken);
    ASSERT_TRUE(data);  // readable, but the bad references are dropped
    EXPECT_EQ(data->nodes.size(), 1u);
    EXPECT_EQ(data->nodes[0].mesh, -1);
    std::remove(broken.c_str());
}

namespace {

// A fault input as a .gltf file: the fuzz inputs ending in .bin carry a first byte that chose the format.
std::string FaultModel(const std::string& name) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/") + name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(text.empty()) << name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bin") == 0) text.erase(0, 1);
    const std::string path = testing::TempDir() + "fault-" + name + ".gltf";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

TEST_F(ModelTest, OffsetsAndCountsNearTheTopOfTheRangeAreRefusedNotWrapped) {
    // Each has one mesh whose positions lie outside the buffer once the numbers are read without wrapping.
    for (const char* name : {"model-byteoffset-wrap.bin", "model-viewoffset-wrap.bin", "model-count-wrap.bin", "countwrap.gltf"}) {
        LogCapture cap;
        const std::string path = FaultModel(name);
        auto data = Model::LoadFile(path);
        std::remove(path.c_str());
        ASSERT_TRUE(data) << name;
        EXPECT_TRUE(cap.ContainsError("unreadable positions")) << name;
        ASSERT_EQ(data->meshes.size(), 1u);
        EXPECT_EQ(data->meshes[0]->vertexCount(), 0) << name;
    }
}

TEST_F(ModelTest, NodesReachedTwiceAreRefused) {
    for (const char* name : {"selfloop.gltf", "dag.gltf"}) {
        LogCapture cap;
        const std::string path = FaultModel(name);
        EXPECT_FALSE(Model::LoadFile(path)) << name;
        std::remove(path.c_str());
        EXPECT_TRUE(cap.ContainsError("is reached more than once; the nodes must form a tree")) << name;
    }
}

TEST_F(ModelTest, EmbeddedImagesGoThroughTheImageCheck) {
    // The image is a 16-bit PPM behind a PNG data address: the model loads, its material has no texture.
    LogCapture cap;
    const std::string path = FaultModel("model-embedded-ppm.bin");
    auto data = Model::LoadFile(path);
    std::remove(path.c_str());
    ASSERT_TRUE(data);
    EXPECT_TRUE(cap.ContainsError("image 0: neither PNG nor JPEG"));
    ASSERT_EQ(data->meshMaterials.size(), 1u);
    ASSERT_EQ(data->meshMaterials[0].size(), 1u);
    EXPECT_FALSE(data->meshMaterials[0][0]->GetTexture("_MainTex"));
}
