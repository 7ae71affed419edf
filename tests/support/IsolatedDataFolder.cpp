// Every test program keeps its files in a data folder of its own, never in the user's.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct IsolatedDataFolder {
    IsolatedDataFolder() {
        if (getenv("ZELVANITH_DATA_DIR")) return;  // the caller chose one
        char dir[] = "/tmp/zel-test-XXXXXX";
        if (!mkdtemp(dir)) return;
        path = dir;
        setenv("ZELVANITH_DATA_DIR", dir, 1);
    }
    // Made before anything that writes there, so removed after all of it.
    ~IsolatedDataFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

IsolatedDataFolder isolated;

}  // namespace
