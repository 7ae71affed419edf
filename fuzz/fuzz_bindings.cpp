// Stored input bindings ("InputBindings" in the plain store) applied over an action map. The input is
// the map's JSON, a line "====", then the stored text; without that line, the shipped map and the input.
#include <fstream>

#include "FuzzSupport.h"
#include "engine/input/ActionMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = [] {
        zelfuzz::Init();
        std::string r = zelfuzz::DataRoot() + "/resources";
        std::filesystem::create_directories(r + "/INPUT");
        eng::ActionMap::SetPersistBindings(true);
        return r;
    }();
    std::string_view in = zelfuzz::Text(data, size);
    const size_t sep = in.find("\n====\n");
    std::string stored(sep == std::string_view::npos ? in : in.substr(sep + 6));
    if (sep == std::string_view::npos) {
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    } else {
        std::ofstream out(root + "/INPUT/ControllerInput.json", std::ios::binary | std::ios::trunc);
        out << in.substr(0, sep);
        out.close();
        eng::Resources::SetRoot(root);
    }
    eng::Resources::ClearCache();
    eng::PlainStore::Instance().SetString("InputBindings", stored);
    if (eng::ActionMap::Load("INPUT/ControllerInput")) eng::ActionMap::Update();
    eng::ActionMap::Clear();
    return 0;
}
