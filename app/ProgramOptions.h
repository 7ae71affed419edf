// The program's command line: our own "--" options; single-dash options ("-fps 30") are the game's.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct ProgramOptions {
    bool headless = false;
    bool offscreenGL = false;
    std::string scene;
    long long frames = 0;  // 0: run until quit
    long long frameRate = 60;  // headless frames per second of game time
    std::string script;
    std::string resources;
    std::vector<std::string> gameArgs;  // everything else, handed to the game's command-line reads

    /// Parses argv; on a bad argument returns nullopt and sets `error`.
    static std::optional<ProgramOptions> Parse(const std::vector<std::string>& args, std::string& error);
    /// The options, and the scenes `--scene` can name when given.
    static std::string Usage(const std::vector<std::string>& scenes = {});
};
