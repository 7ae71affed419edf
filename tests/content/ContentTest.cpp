// The built-in content holds together: every component type a template or scene names exists, every
// nested template and model it refers to is there, the language files have no clashing keys, and every
// tutorial text the radio speaks has its recorded voice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/scene/TypeInfo.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = ZEL_RESOURCE_DIR;

std::string Rel(const fs::path& p) { return fs::relative(p, kRoot).string(); }

// Object-tree files: scenes and templates (clip settings and action maps are other formats).
std::vector<fs::path> TreeFiles() {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(kRoot)) {
        const fs::path& p = e.path();
        if (p.extension() != ".json") continue;
        const std::string stem = p.stem().string();
        if (stem.find('.') != std::string::npos) continue;  // "clip.ogg.json" settings
        out.push_back(p);
    }
    return out;
}

void CheckNode(const nlohmann::json& node, const std::string& file, std::vector<std::string>& problems) {
    if (!node.is_object()) return;
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& c : *it) {
            const std::string type = c.value("type", std::string());
            const eng::TypeInfo* info = eng::TypeRegistry::Find(type);
            if (!info || !info->create) problems.push_back(file + ": unknown component type \"" + type + "\"");
        }
    }
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        if (!eng::Resources::Exists(it->get<std::string>(), {".json"}))
            problems.push_back(file + ": missing template \"" + it->get<std::string>() + "\"");
    }
    if (auto it = node.find("model"); it != node.end() && it->is_string()) {
        if (!eng::Resources::Exists(it->get<std::string>(), {".gltf", ".glb"}))
            problems.push_back(file + ": missing model \"" + it->get<std::string>() + "\"");
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& ch : *it) CheckNode(ch, file, problems);
    if (auto it = node.find("objects"); it != node.end() && it->is_array())
        for (const auto& ch : *it) CheckNode(ch, file, problems);
}

// Keys of a language file: lines "tKey=text"; comments, section headers and continuations skipped.
std::map<std::string, int> LanguageKeys(const fs::path& file, std::vector<std::string>& duplicates) {
    std::map<std::string, int> keys;
    std::ifstream in(file);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line[0] != 't') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        auto [it, fresh] = keys.emplace(key, n);
        if (!fresh)
            duplicates.push_back(Rel(file) + ":" + std::to_string(n) + " repeats " + key + " of line " +
                                 std::to_string(it->second));
    }
    return keys;
}

}  // namespace

TEST(Content, TemplatesAndScenesNameExistingTypesTemplatesAndModels) {
    eng::Resources::SetRoot(kRoot.string());
    std::vector<std::string> problems;
    int trees = 0;
    for (const fs::path& p : TreeFiles()) {
        std::ifstream in(p);
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(in, nullptr, true, true);
        } catch (const std::exception& e) {
            problems.push_back(Rel(p) + ": not valid JSON: " + e.what());
            continue;
        }
        CheckNode(j, Rel(p), problems);
        ++trees;
    }
    EXPECT_GT(trees, 10);
    for (const auto& s : problems) ADD_FAILURE() << s;
}

TEST(Content, LanguageFilesHaveNoRepeatedKeysAndTranslateOnlyEnglishKeys) {
    std::vector<std::string> duplicates;
    const auto en = LanguageKeys(kRoot / "Localization/locEN.txt", duplicates);
    ASSERT_GT(en.size(), 100u);
    for (const auto& e : fs::directory_iterator(kRoot / "Localization")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("loc", 0) != 0 || name == "locEN.txt") continue;
        for (const auto& [key, line] : LanguageKeys(e.path(), duplicates))
            EXPECT_TRUE(en.count(key)) << name << ":" << line << " translates " << key << ", which English lacks";
    }
    for (const auto& d : duplicates) ADD_FAILURE() << d;
}

// The tutorial's message boxes send their key to the radio ("t_Tutorial_BA" plays
// Tutorial/t_Tutorial_BA_01), and the flight tutorial's voices have numbered subtitles
// ("t_Tutorial_AA_01" for Tutorial/Tutorial_AA_01): each must find its clip, or the radio logs
// ClipNotFound at every box.
TEST(Content, EveryTutorialTextTheRadioSpeaksHasItsVoice) {
    std::vector<std::string> duplicates;
    const std::regex subtitle("t_(Tutorial_.*_[0-9][0-9])");
    int boxes = 0;
    for (const auto& [key, line] : LanguageKeys(kRoot / "Localization/locEN.txt", duplicates)) {
        if (key.rfind("t_Tutorial_", 0) != 0) continue;
        std::smatch m;
        const bool voice = std::regex_match(key, m, subtitle);
        const std::string clip = "RADIO/EN/Tutorial/" + (voice ? m[1].str() : key + "_01");
        boxes += !voice;
        EXPECT_TRUE(eng::Resources::Exists(clip, {".ogg", ".wav"})) << key << " (line " << line << "): no " << clip;
    }
    EXPECT_GT(boxes, 0);
}
