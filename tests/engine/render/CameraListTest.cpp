// The camera registry: the cameras a frame draws, by depth, and the main camera, with the null backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace eng;

class CameraListTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Init({}); }
    void TearDown() override { Engine::Shutdown(); }
    static Camera* Make(const std::string& name, float depth, bool tagged = false) {
        GameObject* go = GameObject::Create(name);
        if (tagged) go->SetTag("MainCamera");
        auto* c = go->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (Camera* c : Camera::allCameras()) out.push_back(c->gameObject()->name());
        return out;
    }
};

TEST_F(CameraListTest, DrawsByDepthEqualDepthsInEnablingOrderAndSkipsOffCameras) {
    Make("hud", 5);
    Make("world", -1, true);
    Make("overlay", 5, true);
    Make("sky", -2);
    Camera* off = Make("disabled", 0);
    off->SetEnabled(false);
    Make("inactive", 1)->gameObject()->SetActive(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"sky", "world", "hud", "overlay"}));
    // The main camera is the first tagged one in that order, whichever was made first.
    EXPECT_EQ(Camera::main()->gameObject()->name(), "world");
    GameObject::Find("world")->SetActive(false);
    EXPECT_EQ(Camera::main()->gameObject()->name(), "overlay");
    off->SetEnabled(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"sky", "disabled", "hud", "overlay"}));
}

TEST_F(CameraListTest, EachFrameRefillsTheSameList) {
    for (int i = 0; i < 6; ++i) Make("cam" + std::to_string(i), static_cast<float>(6 - i));
    const std::vector<Camera*>& first = Camera::allCameras();
    const Camera* const* buffer = first.data();
    const size_t capacity = first.capacity();
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<Camera*>& again = Camera::allCameras();
        EXPECT_EQ(&again, &first);
        EXPECT_EQ(again.data(), buffer);
        EXPECT_EQ(again.capacity(), capacity);
        ASSERT_EQ(again.size(), 6u);
        EXPECT_EQ(again.front()->gameObject()->name(), "cam5");
    }
    // Asking for the main camera leaves the list as it was.
    Camera::main();
    EXPECT_EQ(Camera::allCameras().size(), 6u);
}
