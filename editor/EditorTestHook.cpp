#include "editor/EditorTestHook.h"

#include "editor/MissionEditor.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/device/Device.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Ascii.h"
#include "engine/text/Number.h"

ZEL_REGISTER(EditorTestHook) {}

[[maybe_unused]] static const bool kEditorTestHookReset = eng::TestReset::Register(6, [] { EditorTestHook::used = false; });

namespace {

bool TakeNumber(const std::vector<std::string>& args, size_t& i, const char* what, int& out) {
    if (i + 1 < args.size() && eng::Number::TryParse(args[i + 1], out) && out >= 0) {
        ++i;
        return true;
    }
    eng::Log::Error(std::string("EditorTestHook: ") + what + " wants a whole number from 0 up");
    return false;
}

}  // namespace

EditorTestHook::Choice EditorTestHook::ReadCommandLine(const std::vector<std::string>& args) {
    Choice c;
    bool editorScene = false, ok = true;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--scene" && i + 1 < args.size()) {
            editorScene = args[i + 1] == "editor";
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-campaign")) {
            c.requested = true;
            ok = TakeNumber(args, i, "-campaign's uid", c.campaignUID) && TakeNumber(args, i, "-campaign's mission", c.mission) && ok;
        } else if (eng::Ascii::EqualsIgnoreCase(args[i], "-seed")) {
            c.seeded = TakeNumber(args, i, "-seed", c.seed);
        }
    }
    if (c.requested && (!editorScene || !ok)) {
        if (!editorScene) eng::Log::Error("EditorTestHook: -campaign works only with --scene editor; ignored");
        c.requested = false;
    }
    return c;
}

void EditorTestHook::Awake() {
    if (used) return;
    const Choice c = ReadCommandLine(eng::Device::CommandLineArgs());
    if (!c.requested) return;
    used = true;
    if (c.seeded) eng::Random::InitState(c.seed);
    MissionEditor::campaignBeforeTestUID = c.campaignUID;
    MissionEditor::missionBeforeTestIdx = c.mission;
    eng::Log::Info("EditorTestHook: campaign " + std::to_string(c.campaignUID) + " mission " + std::to_string(c.mission) + " asked for");
}
