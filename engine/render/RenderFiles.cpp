/*
 * Resolves resource stems to full paths and reads whole files into memory, with failure shown in
 * the return value.
 */
#include "engine/render/RenderFiles.h"

#include <fstream>
#include <iterator>

#include "engine/io/Resources.h"

namespace eng::RenderFiles {

std::string ResourceFile(const std::string& stem, const std::vector<std::string>& extensions) {
    auto p = Resources::FullPath(stem, extensions);
    return p ? *p : std::string();
}

std::optional<std::string> ReadText(const std::string& fullPath) {
    // Binary mode keeps the bytes unchanged. A file that can't be opened gives nullopt, while an
    // empty one gives an empty string.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace eng::RenderFiles
