// The engine log: two levels, to stderr and to a file in the data folder; tests capture it.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
    /// Starts this run's log file (empty path: no file). A file left by an earlier run moves aside to
    /// "<name>-prev<ext>", so the folder keeps this run and the one before; past `maxBytes` the file
    /// takes no more lines. Each line in the file begins with the local date and time.
    static void SetFile(const std::string& path, size_t maxBytes = kMaxFileBytes);
    static constexpr size_t kMaxFileBytes = 16u << 20;
    /// Where SetFile moves an earlier run's file ("zelvanith.log" -> "zelvanith-prev.log").
    static std::string PreviousFile(const std::string& path);
    /// Whether lines go to stderr (on by default; quiet runs turn it off).
    static void SetEcho(bool toStderr);
    static bool Echo();
};

/// Collects every line logged while it lives (from any thread). Nested captures each see all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    /// Whether any line (of the level, when given) contains the text.
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view text) const;
    int Count(std::string_view text) const;
    int ErrorCount() const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace eng
