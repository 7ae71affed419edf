// The system clipboard's text.
#pragma once
#include <functional>
#include <string>

class ClipboardHelper {
public:
    static std::string clipBoard();
    static void SetClipBoard(const std::string& text);
    /// Replaces the system clipboard (headless tests); an empty function restores it.
    static void SetForTests(std::function<std::string()> reader);

private:
    static inline std::function<std::string()> testReader_;
};
