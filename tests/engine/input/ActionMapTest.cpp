// The action map read frame by frame from scripted keyboard, mouse and gamepad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RemapScreen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/TempDataFolder.h"

using namespace eng;

namespace {

// Category 0 holds the flying actions and category 1 the menu selection. FlyHorizontal gets its
// sign from the "+" and "-" contributions of two keys, or directly from the stick. The PlayStation
// map shares category 0 with the general joystick map, which lets the tests see which of them a
// given pad uses. The category 1 joystick map names no dead zone, so its stick reads with the
// default.
const char* kMap = R"({
  "actions": [
    {"name": "FlyHorizontal", "type": "axis", "category": 0, "positiveName": "Right", "negativeName": "Left"},
    {"name": "ShootPrimary", "type": "button", "category": 0, "displayName": "Shoot"},
    {"name": "Menu", "type": "button", "category": 0},
    {"name": "UI_Selection_Up", "type": "button", "category": 1}
  ],
  "maps": [
    {"controller": "keyboard", "category": 0, "bindings": [
      {"action": "FlyHorizontal", "key": "D", "contribution": "+"},
      {"action": "FlyHorizontal", "key": "A", "contribution": "-"},
      {"action": "ShootPrimary", "key": "Space"},
      {"action": "Menu", "key": "M", "modifiers": ["Ctrl"]}]},
    {"controller": "keyboard", "category": 1, "bindings": [{"action": "UI_Selection_Up", "key": "UpArrow"}]},
    {"controller": "mouse", "category": 0, "bindings": [{"action": "ShootPrimary", "element": "LeftButton"}]},
    {"controller": "joystick", "category": 0, "deadZone": 0.2, "bindings": [
      {"action": "FlyHorizontal", "element": "LeftStickX"},
      {"action": "ShootPrimary", "element": "RightTrigger"}]},
    {"controller": "joystick", "kind": "PlayStation", "category": 0, "bindings": [
      {"action": "ShootPrimary", "element": "X"}]},
    {"controller": "joystick", "category": 1, "bindings": [
      {"action": "UI_Selection_Up", "element": "LeftStickY", "range": "+"},
      {"action": "UI_Selection_Up", "element": "DPadUp"}]}
  ]
})";

// Loads kMap afresh for each test and leaves both the input state and the map empty afterwards,
// since both are static and shared.
class ActionMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputSystem::Init();
        InputSystem::Reset();
        // Keeps bindings stored by a player or another test from replacing the ones in kMap, and
        // keeps rebinding in a test from being stored.
        ActionMap::SetPersistBindings(false);
        ASSERT_TRUE(ActionMap::LoadJson(nlohmann::json::parse(kMap), "test"));
        p_ = ActionMap::GetPlayer(0);
        ASSERT_NE(p_, nullptr);
        // One poll with nothing held gives the tests a resting frame to compare with, so the first
        // key down counts as a press.
        InputSystem::Update();
    }
    void TearDown() override {
        InputSystem::Reset();
        ActionMap::Clear();
    }
    InputPlayer* p_ = nullptr;
};

// One scripted frame and what the map must read after it.
struct Frame {
    const char* what;
    // Changes the scripted devices only; the values are read after the next InputSystem::Update.
    // The argument is the id of the test's gamepad.
    std::function<void(int pad)> feed;
    const char* action;
    // held is the state after the poll, while pressed is true just in the frame where the action
    // goes from rest to held.
    bool held, pressed;
    float axis;
    // Empty when the action is at rest, as no controller is then driving it.
    std::optional<ControllerType> source;
};

TEST_F(ActionMapTest, ReadsAcrossFrames) {
    int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
    InputSystem::Update();
    // The rows run in order and build on each other: a key stays down until a later row releases
    // it. When two bindings are equally strong, the one listed first in the map wins, not the one
    // pressed first. A is pressed before D, yet the axis turns to +1 because D is listed first.
    // That change of sign is no new press, since the action never came to rest. In the same way
    // the keyboard stays the source when the mouse button joins Space.
    const Frame frames[] = {
        {"key down", [](int) { ScriptedInput::KeyDown(KeyCode::Space); }, "ShootPrimary", true, true, 1, ControllerType::Keyboard},
        {"key still held", [](int) {}, "ShootPrimary", true, false, 1, ControllerType::Keyboard},
        {"mouse joins", [](int) { ScriptedInput::MouseButton(0, true); }, "ShootPrimary", true, false, 1, ControllerType::Keyboard},
        {"key up, mouse holds", [](int) { ScriptedInput::KeyUp(KeyCode::Space); }, "ShootPrimary", true, false, 1, ControllerType::Mouse},
        {"released", [](int) { ScriptedInput::MouseButton(0, false); }, "ShootPrimary", false, false, 0, std::nullopt},
        {"keys to an axis", [](int) { ScriptedInput::KeyDown(KeyCode::A); }, "FlyHorizontal", true, true, -1, ControllerType::Keyboard},
        {"both keys: larger wins, first kept", [](int) { ScriptedInput::KeyDown(KeyCode::D); }, "FlyHorizontal", true, false, 1, ControllerType::Keyboard},
        {"keys up", [](int) { ScriptedInput::KeyUp(KeyCode::A); ScriptedInput::KeyUp(KeyCode::D); }, "FlyHorizontal", false, false, 0, std::nullopt},
        {"stick inside dead zone", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::LeftStickX, 0.15f); }, "FlyHorizontal", false, false, 0, std::nullopt},
        {"stick beyond dead zone, stretched", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::LeftStickX, 0.6f); }, "FlyHorizontal", true, true, 0.5f, ControllerType::Joystick},
        {"stick full left", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::LeftStickX, -1); }, "FlyHorizontal", true, false, -1, ControllerType::Joystick},
        {"stick back", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::LeftStickX, 0); }, "FlyHorizontal", false, false, 0, std::nullopt},
        {"trigger shoots", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::RightTrigger, 1); }, "ShootPrimary", true, true, 1, ControllerType::Joystick},
        {"PlayStation map not used on an Xbox pad", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::RightTrigger, 0); ScriptedInput::GamepadButtonState(p, GamepadButton::X, true); }, "ShootPrimary", false, false, 0, std::nullopt},
        {"menu without its modifier", [](int) { ScriptedInput::KeyDown(KeyCode::M); }, "Menu", false, false, 0, std::nullopt},
        {"menu with Ctrl", [](int) { ScriptedInput::KeyDown(KeyCode::LeftControl); }, "Menu", true, true, 1, ControllerType::Keyboard},
        {"category 1 from the stick's upper half", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::LeftStickY, 0.9f); }, "UI_Selection_Up", true, true, 0.75f / 0.85f, ControllerType::Joystick},
        {"lower half does not count", [](int p) { ScriptedInput::GamepadAxisValue(p, GamepadAxis::LeftStickY, -0.9f); }, "UI_Selection_Up", false, false, 0, std::nullopt},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        f.feed(pad);
        // Scripted changes become visible at this poll, so it must sit between the feed and the
        // reads.
        InputSystem::Update();
        EXPECT_EQ(p_->GetButton(f.action), f.held);
        EXPECT_EQ(p_->GetButtonDown(f.action), f.pressed);
        // Beyond the dead zone the value is stretched to start from zero. With a dead zone of 0.2,
        // a stick at 0.6 reads (0.6 - 0.2) / (1 - 0.2) = 0.5. The category 1 row works out the
        // same way with 0.15: (0.9 - 0.15) / (1 - 0.15) = 0.75 / 0.85.
        EXPECT_NEAR(p_->GetAxis(f.action), f.axis, 1e-5f);
        EXPECT_EQ(p_->CurrentSource(f.action), f.source);
    }
}

TEST_F(ActionMapTest, MapsSwitchedOffByTypeAndCategory) {
    ScriptedInput::KeyDown(KeyCode::UpArrow);
    ScriptedInput::KeyDown(KeyCode::Space);
    InputSystem::Update();
    EXPECT_TRUE(p_->GetButton("UI_Selection_Up"));
    // Switches off one controller type in one category; the change shows in the action values
    // after the next poll.
    p_->SetMapsEnabled(false, ControllerType::Keyboard, 1);
    InputSystem::Update();
    EXPECT_FALSE(p_->GetButton("UI_Selection_Up"));
    // UpArrow is still physically down, but losing its map counts as a release, so code waiting
    // for the button to go up is not left hanging.
    EXPECT_TRUE(p_->GetButtonUp("UI_Selection_Up"));
    EXPECT_TRUE(p_->GetButton("ShootPrimary"));  // category 0 stays on
    EXPECT_FALSE(p_->MapsEnabled(ControllerType::Keyboard, 1));
    // Element maps of switched-off maps are skipped unless asked for.
    EXPECT_TRUE(p_->ElementMapsWithAction("UI_Selection_Up").empty());
    // Passing false includes the switched-off maps, and the entry says through its enabled flag
    // that it is not in use.
    ASSERT_EQ(p_->ElementMapsWithAction("UI_Selection_Up", false).size(), 1u);
    EXPECT_FALSE(p_->ElementMapsWithAction("UI_Selection_Up", false)[0].enabled);
    // A player without a keyboard reads nothing from it.
    p_->SetHasKeyboard(false);
    InputSystem::Update();
    // Space was never released, so the false comes from the missing keyboard and not from the key.
    EXPECT_FALSE(p_->GetButton("ShootPrimary"));
}

TEST_F(ActionMapTest, ElementMapsNameTheirElementsPerController) {
    EXPECT_TRUE(p_->ElementMapsWithAction("FlyHorizontal").size() == 2u);  // no pad yet: keys only
    // The last argument is the number of motors, which the vibration checks further down rely on.
    int pad = ScriptedInput::AddGamepad(GamepadKind::PlayStation, "Pad", 1);
    InputSystem::Update();
    auto maps = p_->ElementMapsWithAction("ShootPrimary");
    // For this pad the PlayStation map takes the place of the general joystick map in category 0,
    // so RightTrigger is not among the entries. Had both applied, there would be four.
    ASSERT_EQ(maps.size(), 3u);  // Space, left button, then the PlayStation map's X
    EXPECT_EQ(maps[0].elementIdentifierName, "Space");
    EXPECT_EQ(maps[1].controllerType, ControllerType::Mouse);
    EXPECT_EQ(maps[1].elementIdentifierName, "Left Mouse Button");
    EXPECT_EQ(maps[2].controllerType, ControllerType::Joystick);
    EXPECT_EQ(maps[2].controllerId, pad);
    EXPECT_EQ(maps[2].elementIdentifierId, static_cast<int>(GamepadButton::X));
    auto menu = p_->ElementMapsWithAction("Menu");
    ASSERT_EQ(menu.size(), 1u);
    RemapLanguage lang;
    // The modifier is part of the shown name, so a player sees the whole combination to press.
    EXPECT_EQ(lang.GetElementIdentifierName(menu[0]), "Control + M");
    auto* act = ActionMap::FindAction("FlyHorizontal");
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->positiveDescriptiveName, "Right");
    EXPECT_EQ(act->negativeDescriptiveName, "Left");
    // The "displayName" of the map becomes the descriptive name, while lookups go on using
    // "ShootPrimary".
    EXPECT_EQ(ActionMap::FindAction("ShootPrimary")->descriptiveName, "Shoot");
    // Vibration goes to the player's pads, clamped to the motors they have.
    EXPECT_EQ(p_->joystickCount(), 1);
    p_->SetVibration(0, 0.8f, 5);
    EXPECT_FLOAT_EQ(Gamepads::ById(pad)->vibrationLevel(0), 0.8f);
    p_->SetVibration(1, 0.5f, 5);  // this pad has one motor
    EXPECT_FLOAT_EQ(Gamepads::ById(pad)->vibrationLevel(1), 0.0f);
    p_->StopVibration();
    EXPECT_FLOAT_EQ(Gamepads::ById(pad)->vibrationLevel(0), 0.0f);
}

TEST_F(ActionMapTest, UnknownNamesReadAsRestAndBadFilesLeaveTheMapEmpty) {
    EXPECT_FALSE(p_->GetButton("NoSuchAction"));
    EXPECT_EQ(p_->GetAxis("NoSuchAction"), 0.0f);
    LogCapture log;
    EXPECT_FALSE(ActionMap::LoadJson(nlohmann::json::parse(R"({"maps": []})"), "broken"));
    EXPECT_TRUE(log.ContainsError("no \"actions\" list"));
    // A failed load removes the previous map along with its players. The checks that use p_
    // therefore come before it.
    EXPECT_EQ(ActionMap::GetPlayer(0), nullptr);
    // Neither action gives a type or category, and both bindings are faulty. The load still
    // succeeds, because a bad binding is logged and the rest of the map is kept.
    ASSERT_TRUE(ActionMap::LoadJson(nlohmann::json::parse(
        R"({"actions": [{"name": "A"}], "maps": [{"controller": "keyboard", "bindings": [{"action": "A", "key": "Nope"}, {"action": "B", "key": "X"}]}]})")));
    EXPECT_TRUE(log.ContainsError("unknown Keyboard element \"Nope\""));
    EXPECT_TRUE(log.ContainsError("unknown action \"B\""));
}

TEST_F(ActionMapTest, ScriptedActionValues) {
    // Sets the action itself rather than a device, so it reads as a joystick value although no pad
    // is connected.
    p_->SetScriptedValue("FlyHorizontal", 0.25f, ControllerType::Joystick);
    InputSystem::Update();
    EXPECT_FLOAT_EQ(p_->GetAxis("FlyHorizontal"), 0.25f);
    EXPECT_EQ(p_->CurrentSource("FlyHorizontal"), ControllerType::Joystick);
    p_->ClearScriptedValue("FlyHorizontal");
    InputSystem::Update();
    EXPECT_EQ(p_->GetAxis("FlyHorizontal"), 0.0f);
    // The last source is remembered after the action comes to rest, unlike the current source,
    // which is then empty.
    EXPECT_EQ(p_->LastActiveSource("FlyHorizontal"), ControllerType::Joystick);
}

// Adds a running engine, because the remap screen is a component and does its listening during
// engine frames. The engine starts before the input set-up and shuts down after the input has been
// cleared.
class RemapScreenTest : public ActionMapTest {
protected:
    void SetUp() override {
        Engine::Init(EngineOptions{});
        ActionMapTest::SetUp();
    }
    void TearDown() override {
        ActionMapTest::TearDown();
        Engine::Shutdown();
    }
};

TEST_F(RemapScreenTest, ListensForTheNextKeyAndTellsWhenClosed) {
    GameObject* go = GameObject::Create("Remap");
    auto* screen = go->AddComponent<RemapScreen>();
    int closed = 0;
    // The id is what removes the listener later. The lambda counts in a local variable, so the
    // screen must not call it after this test ends.
    int id = screen->AddScreenClosedListener([&] { ++closed; });
    screen->Open();
    EXPECT_TRUE(screen->isOpen());
    screen->BeginListening("ShootPrimary", ControllerType::Keyboard);
    // Without this frame, the key below would arrive in the skipped one and the screen would go on
    // listening.
    Engine::RunFrame();  // the frame that started listening is skipped
    ScriptedInput::KeyDown(KeyCode::K);
    Engine::RunFrame();
    EXPECT_FALSE(screen->isListening());
    auto maps = p_->ElementMapsWithAction("ShootPrimary");
    ASSERT_FALSE(maps.empty());
    // K takes over the place of Space instead of being added behind it, so it is the first entry.
    EXPECT_EQ(maps[0].keyCode(), KeyCode::K);
    // K is still down here, so the button reads held through K, whatever Space does.
    ScriptedInput::KeyDown(KeyCode::Space);
    Engine::RunFrame();
    EXPECT_TRUE(p_->GetButton("ShootPrimary"));  // the new binding reads from the next poll on
    // Space stays down while K goes up, which leaves the old key as the one thing that could still
    // hold the action.
    ScriptedInput::KeyUp(KeyCode::K);
    Engine::RunFrame();
    EXPECT_FALSE(p_->GetButton("ShootPrimary"));  // Space no longer shoots
    screen->Close();
    screen->Close();  // closing twice tells once
    EXPECT_EQ(closed, 1);
    screen->RemoveScreenClosedListener(id);
    // Opening and closing once more after the removal must leave the count at 1.
    screen->Open();
    screen->Close();
    EXPECT_EQ(closed, 1);
}

TEST(GameActions, TheGamesActionFileLoadsEveryAction) {
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    // Turned off so that stored bindings cannot alter what the game's own file is checked for.
    ActionMap::SetPersistBindings(false);
    ASSERT_TRUE(ActionMap::Load("INPUT/ControllerInput"));
    // Adding or removing an action in the game's file means changing this number, here and in the
    // stored bindings test.
    EXPECT_EQ(ActionMap::actions().size(), 33u);
    for (const char* a : {"FlyHorizontal", "ShootPrimary", "UI_Action_OK", "UI_BaseCamera_Zoom", "Menu"})
        EXPECT_NE(ActionMap::FindAction(a), nullptr) << a;
    ActionMap::Clear();
}

}  // namespace

TEST(StoredBindings, UnreadableEntriesAreLoggedAndTheDefaultsStand) {
    zeltest::TempDataFolder data;
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    // With persistence on, Load also reads the "InputBindings" text from the store and applies it
    // over the file's bindings.
    ActionMap::SetPersistBindings(true);
    // The first text fails to parse at all. The second is valid JSON, but its entries have wrong
    // types or are no objects, so the faults appear only while the entries are read.
    const char* stored[] = {
        "not json at all",
        R"([{"controller": 5}, {"controller": "Keyboard", "player": "zero", "category": []}, 3, null])",
    };
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        // Stored before Load, as that is when the text is read.
        PlainStore::Instance().SetString("InputBindings", text);
        LogCapture cap;
        // Bad stored text is logged but does not fail the load, so a player with a damaged store
        // still gets working controls.
        ASSERT_TRUE(ActionMap::Load("INPUT/ControllerInput"));
        EXPECT_GT(cap.ErrorCount(), 0);
        EXPECT_EQ(ActionMap::actions().size(), 33u);
        EXPECT_FALSE(ActionMap::GetPlayer(0)->ElementMapsWithAction("ShootPrimary").empty());
    }
    ActionMap::SetPersistBindings(false);
    // Both the persistence switch and the store are shared, so the broken text must not reach a
    // later test.
    PlainStore::ResetForTests();
}

namespace {

// Reads the bytes unchanged in binary mode. A file that cannot be opened gives an empty string, so
// callers check the content before relying on it.
std::string FaultInput(const std::string& name) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/") + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lists the element names of player 0's enabled bindings in map order. A map must be loaded, as
// the player pointer is used unchecked.
std::vector<std::string> KeysOf(const std::string& action) {
    std::vector<std::string> out;
    for (const auto& m : ActionMap::GetPlayer(0)->ElementMapsWithAction(action)) out.push_back(m.elementIdentifierName);
    return out;
}

}  // namespace

TEST(ActionMapNumbers, NumbersNoIntCanHoldAreErrorsAndTheDefaultsStand) {
    ActionMap::SetPersistBindings(false);
    const std::string text = FaultInput("actionmap-min");  // "category": 7e70
    ASSERT_FALSE(text.empty());
    LogCapture cap;
    ASSERT_TRUE(ActionMap::LoadJson(nlohmann::json::parse(text), "actionmap-min"));
    ASSERT_EQ(ActionMap::actions().size(), 1u);
    // The value that does not fit is replaced by category 0, and the action itself is kept.
    EXPECT_EQ(ActionMap::actions()[0].categoryId, 0);
    EXPECT_TRUE(cap.ContainsError("ActionMap: actionmap-min: \"category\": 7e+70 is not a number the field can hold"));
    // Every number of a map: ids, categories, dead zones, scales.
    ASSERT_TRUE(ActionMap::LoadJson(nlohmann::json::parse(R"({
        "players": [{"id": 1e19, "name": "P"}],
        "actions": [{"name": "Fire", "id": -1e30}, {"name": "Turn", "type": "axis", "id": 2.5}],
        "maps": [{"controller": "Keyboard", "category": 1e300, "deadZone": 1e300,
                  "bindings": [{"action": "Fire", "key": "Space", "scale": -1e39}]}]})"), "numbers"));
    EXPECT_EQ(ActionMap::players().size(), 1u);
    EXPECT_NE(ActionMap::GetPlayer(0), nullptr);
    EXPECT_EQ(ActionMap::actions()[0].id, 0);
    // 2.5 fits an int once its fraction is dropped, so it becomes 2 and is not logged as an error.
    EXPECT_EQ(ActionMap::actions()[1].id, 2);
    // -1e39 is beyond the range of a float, so the scale falls back to 1 and the binding still
    // works.
    EXPECT_EQ(ActionMap::GetPlayer(0)->ElementMapsWithAction("Fire").at(0).scale, 1.0f);
    // One error comes from the first load and five from the second: the player id, the id of
    // "Fire", and the map's category, dead zone and scale.
    EXPECT_EQ(cap.Count("is not a number the field can hold"), 6);
    ActionMap::Clear();
}

TEST(StoredBindings, AnEntryWithANumberNoIntCanHoldIsSkipped) {
    zeltest::TempDataFolder data;
    const std::string text = FaultInput("actionmap-stored-huge.bin");  // the map, "====", the stored text
    // The fixture carries two texts in one file. Finding the separator also proves that the file
    // was read, since an empty string has none.
    const size_t sep = text.find("\n====\n");
    ASSERT_NE(sep, std::string::npos);
    const std::string root = data.path() + "/resources";
    std::filesystem::create_directories(root + "/INPUT");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(root + "/INPUT/Fault.json") << text.substr(0, sep);
    Resources::SetRoot(root);
    ActionMap::SetPersistBindings(true);
    ASSERT_TRUE(ActionMap::Load("INPUT/Fault"));
    // Taken while the store holds no bindings, so these are the defaults to compare with after the
    // second load.
    const auto before = KeysOf("Accelerate");
    // The separator is six characters long: four equals signs and a newline on either side.
    PlainStore::Instance().SetString("InputBindings", text.substr(sep + 6));  // "player": 1e300
    LogCapture cap;
    ASSERT_TRUE(ActionMap::Load("INPUT/Fault"));
    EXPECT_TRUE(cap.ContainsError("a stored binding cannot be read: \"player\": 1e+300 is not a number the field can hold"));
    EXPECT_EQ(KeysOf("Accelerate"), before);
    ActionMap::SetPersistBindings(false);
    ActionMap::Clear();
    PlainStore::ResetForTests();
    // The root pointed into this test's temporary folder, so later tests need the real one back.
    Resources::SetRoot(ZEL_RESOURCE_DIR);
}
