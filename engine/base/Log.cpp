/*
 * Sends each line through Log::Write, which tags it and passes it to stderr, the log file and the
 * living captures. One mutex guards the shared state, so lines from several threads don't mix. A
 * LogCapture adds itself to that state when built and leaves it when destroyed, and has its own
 * mutex for the lines it collected.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    size_t fileBytes = 0, maxFileBytes = 0;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState* s = new LogState();  // never destroyed: logging may happen during exit
    return *s;
}

// "2026-12-29 00:46:29.123 ", local time.
void WriteTime(std::ofstream& out) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[40];
    const size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    // n is 19 here, so 19 + 5 characters make up the 24 that Write counts for the time.
    std::snprintf(stamp + n, sizeof stamp - n, ".%03d ", ms);
    out << stamp;
}

// Texts from outside (resource names, keys, downloads) reach the log: control characters are shown
// escaped, so no text can start a line of its own or rewrite the terminal.
std::string_view Escaped(std::string_view text, std::string& buffer) {
    auto control = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    // Plain text comes back as it is, without a copy; otherwise the view points into buffer, which
    // must outlive it. Bytes from 0x80 up are left alone, so UTF-8 text passes unchanged.
    if (std::none_of(text.begin(), text.end(), [&](char c) { return control(static_cast<unsigned char>(c)); }))
        return text;
    buffer.clear();
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!control(c)) buffer += ch;
        else if (c == '\n') buffer += "\\n";
        else if (c == '\r') buffer += "\\r";
        else if (c == '\t') buffer += "\\t";
        else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            buffer += hex;
        }
    }
    return buffer;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    std::string buffer;
    const std::string_view shown = Escaped(text, buffer);
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(shown.size()), shown.data());
    }
    if (s.file.is_open()) {
        // The time takes 24 bytes and the line break 1: "hello" as info needs 24 + 7 + 5 + 1 = 37.
        const size_t bytes = 24 + std::char_traits<char>::length(tag) + shown.size() + 1;
        if (s.fileBytes + bytes <= s.maxFileBytes) {
            WriteTime(s.file);
            s.file << tag << shown << '\n';
            s.fileBytes += bytes;
        } else {
            // This notice replaces the line that would pass the limit and isn't counted itself.
            // Closing the file makes is_open false, so the notice is written once per file.
            WriteTime(s.file);
            s.file << "[error] the log is full; later lines go to the console only\n";
            s.file.close();
        }
        s.file.flush();
    }
    // Captures get the raw text, not the escaped one, so a search finds what the caller passed in.
    for (LogCapture* c : s.captures) c->Add(level, text);
}

std::string Log::PreviousFile(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot in a folder name, or right after the last slash, starts no extension: a/b.log gives
    // a/b-prev.log, a.d/b gives a.d/b-prev and a/.b gives a/.b-prev.
    const size_t at = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) ? dot : path.size();
    return path.substr(0, at) + "-prev" + path.substr(at);
}

void Log::SetFile(const std::string& path, size_t maxBytes) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.fileBytes = 0;
    s.maxFileBytes = maxBytes;
    if (path.empty()) return;
    std::rename(path.c_str(), PreviousFile(path).c_str());  // none yet is fine
    s.file.open(path, std::ios::trunc);
}

void Log::SetEcho(bool toStderr) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = toStderr;
}

bool Log::Echo() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.echo;
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.push_back(this);
}

// Taking the log's mutex waits for a Write in progress, so no Write still uses this capture once
// it is off the list.
LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

// Write calls this with the log's mutex held, so the order is the log's mutex, then mutex_. Code
// holding mutex_ must not log, or two threads could block each other.
void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

// Takes no lock itself: Count does, and one thread can't lock mutex_ twice.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsError(std::string_view text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == LogLevel::Error && l.text.find(text) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the text twice adds 1.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

int LogCapture::ErrorCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace eng
