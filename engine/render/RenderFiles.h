// Where render resources (shaders, fonts, models) are read from: a file under the resources folder.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng::RenderFiles {

/// Full path of a resource stem with one of the extensions ("shaders/Lit" -> ".../shaders/Lit.glsl"),
/// or "" (with a logged error for "..", absolute paths) when there is none.
std::string ResourceFile(const std::string& stem, const std::vector<std::string>& extensions);
std::optional<std::string> ReadText(const std::string& fullPath);
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& fullPath);

}  // namespace eng::RenderFiles
