// Store files found in the data folder: any bytes as a plain or a sealed store, opened, written, reopened.
#include <fstream>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 1) return 0;
    zelfuzz::FreshDataFolder();
    const bool sealedStore = (data[0] & 1) != 0;
    {
        std::ofstream out(zelfuzz::DataRoot() + "/fuzz.db", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    if (sealedStore) {
        std::ofstream key(zelfuzz::DataRoot() + "/fuzz.key", std::ios::binary);
        key << std::string(32, 'k');
    }
    const std::string keyFile = sealedStore ? "fuzz.key" : "";
    {
        eng::KeyValueStore store("fuzz.db", keyFile);
        for (const auto& k : store.Keys()) {
            (void)store.GetInt(k);
            (void)store.GetFloat(k);
            (void)store.GetString(k);
        }
        store.SetString("fuzzMark", "kept");
        store.Flush();
    }
    eng::KeyValueStore again("fuzz.db", keyFile);
    // A write that was flushed must be there on the next open.
    if (again.persistent() && again.GetString("fuzzMark") != "kept") __builtin_trap();
    return 0;
}
