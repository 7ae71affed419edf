/*
 * Holds the name-to-type registry and answers queries about a type by walking its base chain.
 * Types are created on first Add and kept for the life of the process, so pointers to them can be
 * stored freely.
 */
#include "engine/scene/TypeInfo.h"

#include <memory>
#include <mutex>

namespace eng {
namespace {
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    // Allocated on first use and not destroyed, so it works from static initialisers and during
    // shutdown alike.
    static auto* m = new std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>();
    return *m;
}
}  // namespace

// Compares addresses, and a type is itself a match.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

int TypeInfo::ExecutionOrder() const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->orderSet) return t->order;
    return 0;
}

// The most derived handler wins and hides those of its bases.
const MessageHandler* TypeInfo::FindMessage(std::string_view msg) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->messages.find(msg);
        if (it != t->messages.end()) return &it->second;
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

TypeInfo& TypeRegistry::Add(const std::string& name) {
    auto& m = Types();
    auto it = m.find(name);
    // A repeated name returns the existing entry, with whatever was already filled in.
    if (it != m.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    TypeInfo& ref = *info;
    m.emplace(name, std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& m = Types();
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [k, v] : Types()) out.push_back(v.get());
    return out;
}

}  // namespace eng
