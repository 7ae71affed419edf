// One save of a cloud save set: its data text, opaque here, and its ordered key/value properties.
#pragma once
#include <string>
#include <utility>
#include <vector>

using CloudSave_Properties = std::vector<std::pair<std::string, std::string>>;

class CloudSave_Save {
public:
    std::string save;
    /// Keys are not unique; readers take the first match.
    CloudSave_Properties properties;

    CloudSave_Save() = default;
    explicit CloudSave_Save(std::string data) : save(std::move(data)) {}
    CloudSave_Save(std::string data, CloudSave_Properties props) : save(std::move(data)), properties(std::move(props)) {}

    CloudSave_Save Clone() const { return *this; }
};
