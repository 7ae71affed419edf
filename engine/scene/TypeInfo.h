// Reflection of component types: name, base, fields for templates, message handlers, order.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/MessageArg.h"

namespace eng {

class Component;
class LoadContext;

struct FieldInfo {
    std::string name;
    /// Reads the field of `c` from JSON; references resolve through the context.
    std::function<void(Component* c, const nlohmann::json& j, LoadContext& ctx)> read;
    /// Copies the field from an original to its clone (references remapped into the clone).
    std::function<void(Component* dst, const Component* src, LoadContext& ctx)> copy;
};

/// A handler of a named message. Returns false when the argument does not fit the parameter.
using MessageHandler = std::function<bool(Component* c, const MessageArg& arg)>;

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    int order = 0;
    bool orderSet = false;
    std::function<std::shared_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::map<std::string, MessageHandler, std::less<>> messages;

    bool IsA(const TypeInfo& other) const;
    /// Execution order, inherited from the base when not set on the type.
    int ExecutionOrder() const;
    /// The handler for a message name, looking through the bases.
    const MessageHandler* FindMessage(std::string_view msg) const;
    /// Every field of the type and its bases, bases first.
    std::vector<const FieldInfo*> AllFields() const;
};

class TypeRegistry {
public:
    static TypeInfo& Add(const std::string& name);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

}  // namespace eng
