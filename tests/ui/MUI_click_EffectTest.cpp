// Press looks, visual states and the disabled look; the interface sound pool; the back key.
#include "UiTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "ui/audio/MUI_Sound.h"
#include "ui/controls/MUI_click_Effect.h"

using namespace eng;
using Msgs = std::vector<std::string>;

namespace {

// Drives press effects, visual states, interface sounds and the back key through messages and
// scripted input, then reads transforms, materials, colliders and voices. An effect remembers the
// control's transform on Down and puts it back on Up, and its visual states are laid over an
// original look that can be restored. A press also asks the sound player, reached through a static
// instance, for a voice. The fixture clears that instance around each test, and the null audio
// backend lets voices count as playing without a sound device.
class MUI_click_EffectTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        // The backend has to be chosen before the device is opened; both happen once for the whole
        // suite.
        AudioDevice::UseNullBackend();
        ASSERT_TRUE(AudioDevice::Open());
    }
    void SetUp() override {
        UiTest::SetUp();
        // With an older player still registered, the one a test creates would count as a second
        // copy and destroy itself.
        MUI_Sound::instance = nullptr;
        // At full volume a voice plays at the sound's own volume, 0.5 for those made by Sounds.
        MUI_data::SetFloat(eSlider::volumeInterface, 1);
    }
    void TearDown() override {
        MUI_Sound::instance = nullptr;
        UiTest::TearDown();
    }
    /// A sound player with `count` one-second sounds and its four voices.
    MUI_Sound* Sounds(int count) {
        // Placed under the camera so that a test can see the player detach itself.
        auto* go = GameObject::Create("Sounds", cam->transform());
        auto* voice = GameObject::Create("Voice", go->transform());
        voice->AddComponent<AudioSource>();
        go->SetActive(false);
        auto* s = go->AddComponent<MUI_Sound>();
        // Sound i has pitch 1 + i, so the pitch of a voice tells which sound it plays: 3 means
        // sound 2. At a second each, the sounds are still playing when the tests count voices.
        for (int i = 0; i < count; ++i)
            s->soundParam.push_back({AudioClip::Create("ui" + std::to_string(i), 22050, 1, 22050), 0.5f, 1.0f + i});
        // The sounds were added after the component was created, so Awake is called with the list
        // filled, before the object is activated.
        s->Awake();
        go->SetActive(true);
        return s;
    }
    static int Playing(MUI_Sound* s) {
        int n = 0;
        for (auto& a : s->audios) n += a->isPlaying();
        return n;
    }
};

TEST_F(MUI_click_EffectTest, APressShrinksAndShiftsTheControlAndTheReleaseRestoresItExactly) {
    auto* b = Panel("Button", {1, 1, 0});
    b->transform()->SetLocalScale({2, 1, 1});
    auto* fx = b->AddComponent<MUI_click_Effect>();
    fx->offset2 = {0, -0.1f, 0};
    ClickAt(ScreenOf({1, 1, 0}));  // the whole cycle through the dispatcher
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 1, 1));
    b->SendMessage("Down");
    // The factors multiply the control's own scale: 2 * 0.95 = 1.9 and 1 * 0.95 = 0.95, with z
    // unchanged.
    EXPECT_EQ(b->transform()->localScale(), Vector3(1.9f, 0.95f, 1));
    EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0.9f, 0));
    // If this press stored the transform again, the shrunk 1.9 would become the scale that the
    // release restores.
    b->SendMessage("Down");  // a second press changes nothing
    EXPECT_EQ(b->transform()->localScale(), Vector3(1.9f, 0.95f, 1));
    BoolRef ref;
    // A message returns nothing to its sender, so the receiver writes the answer through the
    // reference.
    b->SendMessage("IsDown", RecordRef::Of(ref));
    EXPECT_TRUE(ref.val);
    b->transform()->SetLocalPosition({5, 5, 0});  // moved meanwhile
    // The release goes back to the position stored at the press; merely taking the offset off
    // again would end at (5, 5.1).
    b->SendMessage("Up");
    EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 1, 1));
    b->SendMessage("Up");  // release without press: nothing
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 1, 1));
}

TEST_F(MUI_click_EffectTest, ControlsWithUnevenPressFactorsGetAKinematicBody) {
    auto* go = Panel("Squash", {0, 0, 0});
    go->AddComponent<MUI_click_Effect>();  // the default factors (0.95, 0.95, 1) are uneven
    // The body is added as the effect is created. Being kinematic and free of gravity, it does not
    // let physics move the control.
    auto* body = go->GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    auto* even = Panel("Even", {3, 0, 0});
    even->SetActive(false);
    auto* fx = even->AddComponent<MUI_click_Effect>();
    // The body is there although the object is inactive, because the effect was created with its
    // uneven default factors.
    EXPECT_TRUE(even->GetComponent<Rigidbody>());
    // A plain Destroy waits for the end of the frame, and the check below would still find this
    // body.
    Object::DestroyImmediate(even->GetComponent<Rigidbody>());
    fx->scaleMul = {0.9f, 0.9f, 0.9f};
    fx->Awake();
    EXPECT_FALSE(even->GetComponent<Rigidbody>());
}

TEST_F(MUI_click_EffectTest, DisablingReleasesFirstShowsTheDisabledLookAndSwitchesCollidersOff) {
    auto* b = Panel("Button", {0, 0, 0});
    auto* label = GameObject::Create("Label", b->transform());
    auto* text = label->AddComponent<TextMesh>();
    text->SetColor(Color(1, 1, 1, 1));
    auto* bkg = GameObject::Create("Bkg", b->transform());
    MeshRenderer* bkgR = Quad(bkg, 1, 1);
    // Taken before any look is applied, to compare with what enabling brings back.
    auto original = bkgR->sharedMaterials().front();
    auto grey = Material::Create("Transparent");
    auto gold = Material::Create("Transparent");
    auto* fx = b->AddComponent<MUI_click_Effect>();
    MUI_click_Effect::ObjectViualState disabledLook{MUI_click_Effect::stateDisabled, {}, 3};
    disabledLook.subobjects.push_back({bkgR, grey, Color(1, 1, 1, 1), nullptr, {}});
    // The null material leaves the label's material alone, and the colour goes to the text itself.
    disabledLook.subobjects.push_back({label->GetComponent<Renderer>(), nullptr, Color(0.5f, 0.5f, 0.5f, 1), nullptr, {}});
    MUI_click_Effect::ObjectViualState goldLook{2, {{bkgR, gold, Color(1, 1, 0, 1), nullptr, {}}}, 0};
    fx->visualStates = {disabledLook, goldLook};

    b->SendMessage("SetVisualState", 2);
    EXPECT_EQ(bkgR->sharedMaterials().front(), gold);
    b->SendMessage("Down");
    // The control is still held down here. Disabling ends the press first, or the shrunk scale
    // would stay for as long as it is disabled.
    b->SendMessage("SetDisabled", true);
    EXPECT_FALSE(fx->down);
    EXPECT_EQ(b->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(fx->IsDisabled());
    EXPECT_EQ(bkgR->sharedMaterials().front(), grey);
    EXPECT_EQ(text->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(b->GetComponent<BoxCollider>()->enabled());
    UiRecorder::log.clear();
    // With the collider off the pointer finds nothing, so not one message is logged.
    ClickAt(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(Log().empty());
    // A direct message does not depend on the collider, so the effect itself has to refuse the
    // press.
    b->SendMessage("Down");  // disabled: no press
    EXPECT_FALSE(fx->down);

    b->SendMessage("SetEnabled", true);
    EXPECT_TRUE(fx->IsEnabled());
    // The gold look was showing before the disabled one, yet enabling returns to the original
    // material.
    EXPECT_EQ(bkgR->sharedMaterials().front(), original);  // no other look comes back
    EXPECT_EQ(text->color(), Color(1, 1, 1, 1));
    EXPECT_TRUE(b->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(fx->FindVisualState(7), nullptr);
    b->SendMessage("SetVisualState", 7);  // no such look: the current one is reverted
    // -1 stands for no look being applied.
    EXPECT_EQ(fx->currState, -1);
}

TEST_F(MUI_click_EffectTest, APressPlaysTheSoundOfTheCurrentLookOrItsOwn) {
    MUI_Sound* sounds = Sounds(4);
    auto* b = Panel("Button", {0, 0, 0});
    auto* fx = b->AddComponent<MUI_click_Effect>();
    fx->SoundNumDown = 2;
    fx->visualStates = {{5, {}, 1}};
    b->SendMessage("Down");
    b->SendMessage("Up");
    // Only Down plays a sound; the release neither adds one nor stops the voice.
    ASSERT_EQ(Playing(sounds), 1);
    EXPECT_FLOAT_EQ(sounds->audios[0]->pitch, 3);  // sound 2
    EXPECT_FLOAT_EQ(sounds->audios[0]->volume, 0.5f);
    b->SendMessage("SetVisualState", 5);
    b->SendMessage("Down");
    b->SendMessage("Up");
    // No frame has passed, so the first voice is still busy and this sound goes to the second.
    EXPECT_FLOAT_EQ(sounds->audios[1]->pitch, 2);  // the look's sound 1
    fx->SoundNumDown = -1;
    // There is no look 0, so the current look is dropped and the effect's own number counts again.
    // That is now -1, which plays nothing.
    b->SendMessage("SetVisualState", 0);
    b->SendMessage("Down");
    EXPECT_EQ(Playing(sounds), 2);
}

TEST_F(MUI_click_EffectTest, TheSoundPoolHasFourVoicesAndTheVolumeOptionGatesIt) {
    MUI_Sound* sounds = Sounds(2);
    ASSERT_EQ(sounds->audios.size(), 4u);
    // All five calls fall within one frame, so no voice can finish and become free in between.
    for (int i = 0; i < 5; ++i) MUI_Sound::Play(0);
    EXPECT_EQ(Playing(sounds), 4);  // the fifth is dropped
    EXPECT_EQ(sounds->FindFreeSource(), nullptr);
    for (auto& a : sounds->audios) a->Stop();
    // Two sounds exist, so 0 and 1 are the valid numbers; others are ignored on either side of the
    // range.
    MUI_Sound::Play(2);   // no such sound
    MUI_Sound::Play(-1);
    EXPECT_EQ(Playing(sounds), 0);
    // A volume this low counts as switched off: no voice is taken at all.
    MUI_data::SetFloat(eSlider::volumeInterface, 0.09f);
    MUI_Sound::Play(0);
    EXPECT_EQ(Playing(sounds), 0);
    MUI_data::SetFloat(eSlider::volumeInterface, 0.5f);
    MUI_Sound::Play(1);
    // The option scales the sound's own volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(sounds->audios[0]->volume, 0.25f);
}

TEST_F(MUI_click_EffectTest, ThePlayerOutlivesItsSceneAndASecondCopyDestroysItself) {
    MUI_Sound* first = Sounds(1);
    EXPECT_EQ(first->transform()->parent(), nullptr);  // detached from the camera it came with
    EXPECT_TRUE(first->gameObject()->keptAlive());
    EXPECT_FALSE(cam->gameObject()->keptAlive());
    Handle<MUI_Sound> second(Sounds(1));  // a handle: the copy is gone after the frame
    RunFrames(1);
    // The first player stays registered, and the copy removes itself when it finds the place
    // taken.
    EXPECT_EQ(MUI_Sound::instance.get(), first);
    EXPECT_FALSE(second);
    MUI_Sound::instance = nullptr;
    EXPECT_EQ(MUI_Sound::FindInstance(), first);  // found in the loaded scenes when none is set
}

TEST_F(MUI_click_EffectTest, TheUiCameraTemplateBringsTheSixInterfaceSoundsAndFourVoices) {
    GameObject* camera = Template::Instantiate("MUI/UICamera");
    ASSERT_TRUE(camera);
    MUI_Sound* s = MUI_Sound::instance.get();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->soundParam.size(), 6u);  // 0 press ... 2 mission end ... 5 typewriter
    for (const auto& p : s->soundParam) {
        ASSERT_TRUE(p.clip);
        // A clip that was found but holds no samples would pass the pointer check and fail here.
        EXPECT_GT(p.clip->length(), 0.01f);
    }
    EXPECT_EQ(s->audios.size(), 4u);
    // The player has left the camera it came with, as one built by hand does.
    EXPECT_NE(s->transform()->parent(), camera->transform());
    MUI_Sound::Play(0);
    EXPECT_EQ(Playing(s), 1);
}

TEST_F(MUI_click_EffectTest, TheBackKeyClicksTheNearestBackButtonOncePerPress) {
    auto* far = Panel("Far", {0, 0, 5});
    far->AddComponent<MUI_backButton>();
    auto* near = Panel("Near", {2, 0, 1});
    // Near and Same share z 1, in front of Far at 5, so creation order decides between them.
    near->AddComponent<MUI_backButton>()->soundNum = -1;
    auto* same = Panel("Same", {4, 0, 1});
    same->AddComponent<MUI_backButton>();
    auto* beyond = Panel("Beyond", {4, 0, 10000});
    beyond->AddComponent<MUI_backButton>();
    RunFrames(1);
    ScriptedInput::KeyDown(KeyCode::Escape);
    RunFrames(1);
    ScriptedInput::KeyUp(KeyCode::Escape);
    // Further frames after the release show that one press gives one click.
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs{"Near:Click"}));  // the first found of two at the same z
    // With these three inactive only Beyond is left, so the second press shows whether it can be
    // chosen.
    near->SetActive(false);
    same->SetActive(false);
    far->SetActive(false);
    ScriptedInput::KeyDown(KeyCode::Escape);
    RunFrames(1);
    ScriptedInput::KeyUp(KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(Log(), (Msgs{"Near:Click"}));  // z 10000 is never chosen
    far->SetActive(true);
    // Far is active again and would be clicked, so an unchanged log shows that None turns the back
    // key off.
    MUI_Input::backKeyCode = KeyCode::None;
    ScriptedInput::KeyDown(KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(Log(), (Msgs{"Near:Click"}));
}

}  // namespace
