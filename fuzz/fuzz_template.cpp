// Scene and template JSON placed as objects with every registered component's fields, then run for a
// few frames so the components' start-up routines and steps see what was read (a forest grows nine
// frames after its start).
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/scene/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    auto j = nlohmann::json::parse(zelfuzz::Text(data, size), nullptr, false, true);
    if (j.is_discarded()) return 0;
    zelfuzz::Frames frames;
    if (j.is_object() && j.contains("objects") && j["objects"].is_array()) {
        for (const auto& node : j["objects"]) eng::TemplateLoader::Build(node, nullptr, "fuzz");
    } else {
        eng::TemplateLoader::Build(j, nullptr, "fuzz");
    }
    zelfuzz::Frames::Run(12);
    return 0;
}
