/*
 * Holds named saves in insertion order and finds them by position or by name. Each lookup by name
 * goes through Find, a linear scan without case that stops at the first match, so adding a known
 * name overwrites its slot and a new one goes to the end. A position out of range is logged and
 * answered with an empty value; an unknown name gets the empty value without a log.
 */
#include "online/CloudSave_Saves.h"

#include <cctype>

#include "engine/base/Log.h"

namespace {
void LogOutside(const char* op, int index, size_t count) {
    eng::Log::Error(std::string("CloudSave_Saves.") + op + " - index " + std::to_string(index) + " outside size " +
                    std::to_string(count));
}
}  // namespace

bool CloudSave_Saves::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative values other than EOF, which a plain
    // char above 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

int CloudSave_Saves::Find(std::string_view name) const {
    for (size_t i = 0; i < saves.size(); ++i)
        if (SameName(saves[i].first, name)) return static_cast<int>(i);
    return -1;
}

void CloudSave_Saves::Copy(const CloudSave_Saves& other) {
    std::vector<std::pair<std::string, CloudSave_Save>> copy;
    copy.reserve(other.saves.size());
    for (const auto& [name, save] : other.saves) copy.emplace_back(name, save.Clone());
    // The new list is complete before it is moved in, so a throwing copy leaves the old saves
    // intact.
    saves = std::move(copy);
}

void CloudSave_Saves::AddSave(const std::string& name, const std::string& data) { AddSave(name, data, {}); }

void CloudSave_Saves::AddSave(const std::string& name, const std::string& data, const CloudSave_Properties& props) {
    int i = Find(name);
    if (i >= 0) saves[static_cast<size_t>(i)] = {name, CloudSave_Save(data, props)};
    else saves.emplace_back(name, CloudSave_Save(data, props));
}

std::string CloudSave_Saves::GetSave(int index) const {
    if (index < 0 || index >= GetSavesCount()) {
        LogOutside("GetSaveData", index, saves.size());
        return {};
    }
    return saves[static_cast<size_t>(index)].second.save;
}

std::string CloudSave_Saves::GetSave(std::string_view name) const {
    int i = Find(name);
    return i < 0 ? std::string() : saves[static_cast<size_t>(i)].second.save;
}

std::string CloudSave_Saves::GetSaveName(int index) const {
    if (index < 0 || index >= GetSavesCount()) {
        LogOutside("GetSaveName", index, saves.size());
        return {};
    }
    return saves[static_cast<size_t>(index)].first;
}

CloudSave_Properties& CloudSave_Saves::GetSaveProperties(int index) {
    if (index < 0 || index >= GetSavesCount()) {
        LogOutside("GetSavePropertis", index, saves.size());
        // Cleared on each miss, because an earlier caller may have written into it.
        detached_.clear();
        return detached_;
    }
    // Points into the vector: an append, Clear or Copy can invalidate it.
    return saves[static_cast<size_t>(index)].second.properties;
}

CloudSave_Properties& CloudSave_Saves::GetSaveProperties(std::string_view name) {
    int i = Find(name);
    if (i < 0) {
        detached_.clear();
        return detached_;
    }
    return saves[static_cast<size_t>(i)].second.properties;
}
