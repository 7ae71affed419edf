// glTF models with embedded buffers and images. A first byte 0 or 1 chooses .gltf or .glb for the rest;
// any other input is a whole file (.glb when it starts with the binary magic).
#include <cstring>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 1) return 0;
    bool binary = size >= 4 && std::memcmp(data, "glTF", 4) == 0;
    if (data[0] <= 1) {
        binary = data[0] == 1;
        ++data;
        --size;
    }
    const std::string path = zelfuzz::DataRoot() + (binary ? "/fuzz.glb" : "/fuzz.gltf");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (auto model = eng::Model::LoadFile(path)) {
        eng::EngineOptions o;
        o.headless = true;
        eng::Engine::Init(o);
        eng::Model::Build(*model, eng::GameObject::Create("Fuzz")->transform());
        eng::Engine::Shutdown();
    }
    return 0;
}
