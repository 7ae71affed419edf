// Start-up notices wait for the first screen with a user interface and show there in one message box,
// each text once; a screen without a box of its own gets the kit's box.
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "core/startup/StartupNotices.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDataFolder.h"
#include "ui/dialogs/MessageBox.h"

namespace {

class StartupNoticesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        data_ = std::make_unique<zeltest::TempDataFolder>();
    }
    void TearDown() override {
        data_.reset();
        SceneTest::TearDown();
    }
    static std::string BoxText() {
        const MessageBox* box = MessageBox::instance.get();
        if (!box || !box->tm) return "";
        return box->tm->text();
    }
    static size_t Count(const std::string& s, const std::string& part) {
        size_t n = 0;
        for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
        return n;
    }

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(StartupNoticesTest, WaitForAScreenWithAnInterfaceAndShowThereEachOnce) {
    StartupNotices::Add("The saved career could not be read.");
    StartupNotices::Add("A second notice.");
    StartupNotices::Add("The saved career could not be read.");
    StartupNotices::Add("");
    // No interface yet: an object without the UI camera, as in the start scene.
    eng::GameObject::Create("Plain");
    RunFrames(3);
    EXPECT_FALSE(MessageBox::IsOpen());
    EXPECT_EQ(StartupNotices::Pending().size(), 2u);

    eng::SceneManager::LoadScene("menu");
    RunFrames(3);
    ASSERT_TRUE(MessageBox::IsOpen());
    const std::string text = BoxText();
    EXPECT_EQ(Count(text, "The saved career could not be read."), 1u) << text;
    EXPECT_EQ(Count(text, "A second notice."), 1u) << text;
    EXPECT_LT(text.find("career"), text.find("second")) << "in the order they came";
    EXPECT_TRUE(StartupNotices::Pending().empty());

    // Shown once: the next screen shows nothing, and the same text is not queued again.
    StartupNotices::Add("A second notice.");
    eng::SceneManager::LoadScene("menu");
    RunFrames(3);
    EXPECT_FALSE(MessageBox::IsOpen());
}

TEST_F(StartupNoticesTest, AScreenWithItsOwnBoxShowsThemInThatBox) {
    eng::SceneManager::LoadScene("ui_test");
    RunFrames(2);
    const MessageBox* own = MessageBox::instance.get();
    ASSERT_NE(own, nullptr);
    StartupNotices::Add("Notice for a screen with a box.");
    RunFrames(2);
    EXPECT_EQ(MessageBox::instance.get(), own);
    EXPECT_TRUE(MessageBox::IsOpen());
    EXPECT_NE(BoxText().find("Notice for a screen with a box."), std::string::npos);
}

}  // namespace
