// A fresh temporary data folder for one test; the data folder points back to the environment after.
// Every registered process-wide state is reset with it (the stores reopen in the new folder).
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/TestReset.h"
#include "engine/io/DataFolder.h"

namespace zeltest {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zel-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        eng::TestReset::All();
        eng::DataFolder::SetRoot(path_);
    }
    ~TempDataFolder() {
        eng::TestReset::All();
        eng::DataFolder::SetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace zeltest
