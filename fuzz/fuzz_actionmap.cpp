// Action-map resources: actions, players, controller maps and their bindings.
#include <fstream>

#include "FuzzSupport.h"
#include "engine/input/ActionMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = [] {
        zelfuzz::Init();
        std::string r = zelfuzz::DataRoot() + "/resources";
        std::filesystem::create_directories(r + "/INPUT");
        eng::Resources::SetRoot(r);
        eng::ActionMap::SetPersistBindings(false);
        return r;
    }();
    {
        // The inner block closes the stream, so the whole input is on disk before Load; trunc
        // keeps a longer earlier input from leaving its tail.
        std::ofstream out(root + "/INPUT/Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Each input reuses the same resource name, so a cached copy would hide the new file.
    eng::Resources::ClearCache();
    if (eng::ActionMap::Load("INPUT/Fuzz")) {
        for (const auto& a : eng::ActionMap::actions()) (void)eng::ActionMap::FindAction(a.name);
        eng::ActionMap::Update();
    }
    // Runs after a failed Load too, so no actions carry over to the next input.
    eng::ActionMap::Clear();
    return 0;
}
