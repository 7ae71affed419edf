// The user's data folder: the one place the game writes files (saves, stores, caches, the log).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class DataFolder {
public:
    /// The folder's absolute path, created (mode 0700) on first use: $ZELVANITH_DATA_DIR, else
    /// $XDG_DATA_HOME/zelvanith, else ~/.local/share/zelvanith.
    static std::string Root();
    /// Points the folder elsewhere (tests); an empty path goes back to the environment's choice.
    static void SetRoot(const std::string& path);

    /// Whether a name is a safe relative name inside the folder ("saves/a.txt"): not empty, not
    /// absolute, no "." or ".." part, no empty part, no NUL.
    static bool IsValidName(std::string_view name);
    /// The full path of a name, or none (and an error in the log) when the name is not valid.
    static std::optional<std::string> FullPath(std::string_view name);

    static bool Exists(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name);
    /// Writes the whole file atomically (temporary file, sync, rename); creates parent folders.
    static bool WriteText(std::string_view name, std::string_view text);
    static bool WriteBytes(std::string_view name, const std::vector<uint8_t>& bytes);
    /// Writes like WriteBytes, but a new file gets the given mode (e.g. 0600 for secrets).
    static bool WriteFile(std::string_view name, const void* data, size_t size, unsigned mode);
    static bool Delete(std::string_view name);
    /// Creates a folder (and its parents) inside the data folder.
    static bool CreateFolder(std::string_view name);
    /// Moves a file aside within the data folder as "<name>.<tag>-<time>[-n]"; returns the new name.
    static std::optional<std::string> MoveAside(std::string_view name, std::string_view tag);
    /// The free name MoveAside would use now ("name.tag-YYYYMMDD-HHMMSS", "-2" ... when taken).
    static std::string AsideName(std::string_view name, std::string_view tag);
};

}  // namespace eng
