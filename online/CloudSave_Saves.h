// A save set: what the cloud-save client moves between the game and the game server. Named saves,
// each a data text with a short list of properties; names compare without case.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/CloudSave_Save.h"

class CloudSave_Saves {
public:
    CloudSave_Saves() = default;
    CloudSave_Saves(const CloudSave_Saves& other) { Copy(other); }
    CloudSave_Saves& operator=(const CloudSave_Saves& other) {
        if (this != &other) Copy(other);
        return *this;
    }

    /// Empties this set, then appends every save of the other in order, duplicates kept.
    void Copy(const CloudSave_Saves& other);
    void Clear() { saves.clear(); }
    /// Replaces the save of that name (without case) in place, new spelling and no properties, or appends.
    void AddSave(const std::string& name, const std::string& data);
    void AddSave(const std::string& name, const std::string& data, const CloudSave_Properties& props);

    /// "" (and an error logged) outside the set.
    std::string GetSave(int index) const;
    /// The first save of that name, or "".
    std::string GetSave(std::string_view name) const;
    std::string GetSaveName(int index) const;
    /// The save's own list; outside the set a fresh empty list that belongs to no save.
    CloudSave_Properties& GetSaveProperties(int index);
    CloudSave_Properties& GetSaveProperties(std::string_view name);
    bool HaveSave(std::string_view name) const { return Find(name) >= 0; }
    int GetSavesCount() const { return static_cast<int>(saves.size()); }

    /// Names compared ordinally without case.
    static bool SameName(std::string_view a, std::string_view b);

    std::vector<std::pair<std::string, CloudSave_Save>> saves;

private:
    int Find(std::string_view name) const;
    CloudSave_Properties detached_;
};
