/*
 * Resolves relative names under one root folder and reads, writes, moves and deletes files there.
 * Except in AsideName, a name passes FullPath, which checks it before asking Root for the folder,
 * so a refused name goes no further. Root works the folder out again on each call, from the
 * override or the environment, and creates it when it differs from the last one created. One
 * non-recursive mutex guards the override and the remembered roots, so code holding it must not
 * call Root or FullPath.
 */
#include "engine/io/DataFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

std::mutex gMutex;
std::string gOverride;
std::string gCreated;  // the last root made sure to exist
std::string gUnusable;  // the last root that could not be made, reported once

// The first variable that is set and not empty wins, but a relative XDG_DATA_HOME is skipped. With
// only HOME=/home/u the result is /home/u/.local/share/zelvanith; without HOME the password
// database is asked, then /tmp serves.
std::string EnvRoot() {
    if (const char* d = std::getenv("ZELVANITH_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/zelvanith";
    const char* home = std::getenv("HOME");
    std::string h = home && *home ? home : "";
    if (h.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) h = "/tmp";
    return h + "/.local/share/zelvanith";
}

// mkdir -p for an absolute path.
bool MakeDirs(const std::string& path, mode_t mode) {
    if (path.empty()) return false;
    std::string cur;
    size_t pos = 0;
    // Each pass makes one more level: "/a/b" gives "/a", then "/a/b", where find returns npos and
    // ends the loop.
    while (pos != std::string::npos) {
        size_t next = path.find('/', pos + 1);
        cur = path.substr(0, next);
        if (!cur.empty() && mkdir(cur.c_str(), mode) != 0 && errno != EEXIST) return false;
        pos = next;
    }
    struct stat st{};
    // EEXIST also comes back for a plain file, so only this check proves that the path is a
    // folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ParentOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on from
// where it stopped until nothing is left.
bool WriteAll(int fd, const void* data, size_t size) {
    auto p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A file that cannot be opened gives none without a log line, while an empty file gives an empty
// buffer; callers can tell the two apart.
template <typename Buffer>
std::optional<Buffer> ReadWhole(std::string_view name) {
    auto path = DataFolder::FullPath(name);
    if (!path) return std::nullopt;
    FILE* f = std::fopen(path->c_str(), "rb");
    if (!f) return std::nullopt;
    Buffer out;
    char chunk[16384];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    // fread returns 0 both at the end and on an error; only ferror separates them, and a partly
    // read file must not pass for a whole one.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        Log::Error("DataFolder: could not read " + std::string(name));
        return std::nullopt;
    }
    return out;
}

}  // namespace

// The path is returned even when the folder could not be made, so callers find out when their own
// file call fails. The error is logged once per bad root, not on each call.
std::string DataFolder::Root() {
    std::lock_guard lock(gMutex);
    std::string root = gOverride.empty() ? EnvRoot() : gOverride;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    if (root != gCreated) {
        if (MakeDirs(root, 0700)) {
            gCreated = root;
            gUnusable.clear();
        } else if (root != gUnusable) {
            gUnusable = root;
            struct stat st{};
            const bool isFile = stat(root.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
            Log::Error("DataFolder: cannot use " + root + ": " +
                       (isFile ? std::string("it is a file, not a folder") : std::strerror(errno)) +
                       "; nothing can be saved");
        }
    }
    return root;
}

void DataFolder::SetRoot(const std::string& path) {
    std::lock_guard lock(gMutex);
    gOverride = path;
}

bool DataFolder::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to the
    // size, and the empty last part is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> DataFolder::FullPath(std::string_view name) {
    if (!IsValidName(name)) {
        Log::Error("DataFolder: refused the name \"" + std::string(name) + "\" (must be relative, without ..)");
        return std::nullopt;
    }
    return Root() + "/" + std::string(name);
}

// True for folders as well as files, since only stat's success counts.
bool DataFolder::Exists(std::string_view name) {
    auto path = FullPath(name);
    struct stat st{};
    return path && stat(path->c_str(), &st) == 0;
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) { return ReadWhole<std::string>(name); }

std::optional<std::vector<uint8_t>> DataFolder::ReadBytes(std::string_view name) {
    return ReadWhole<std::vector<uint8_t>>(name);
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) {
    return WriteFile(name, text.data(), text.size(), 0644);
}

bool DataFolder::WriteBytes(std::string_view name, const std::vector<uint8_t>& bytes) {
    return WriteFile(name, bytes.data(), bytes.size(), 0644);
}

// The data goes to a temporary file that is synced and then renamed over the target, so a reader
// sees the old content or the new, never a half-written file.
bool DataFolder::WriteFile(std::string_view name, const void* data, size_t size, unsigned mode) {
    auto path = FullPath(name);
    if (!path) return false;
    std::string dir = ParentOf(*path);
    // Run on each save, so a folder removed since Root last created it is made again.
    if (!MakeDirs(dir, 0700)) {
        std::lock_guard lock(gMutex);
        // An unusable data folder was reported already; each save would only repeat it.
        if (dir.rfind(gUnusable, 0) != 0 || gUnusable.empty())
            Log::Error("DataFolder: cannot create the folder of " + std::string(name));
        return false;
    }
    // It sits in the target's own folder because rename cannot cross file systems; the process id
    // keeps two processes from sharing one temporary file.
    std::string tmp = *path + ".tmp-" + std::to_string(getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        Log::Error("DataFolder: cannot write " + std::string(name) + ": " + std::strerror(errno));
        return false;
    }
    // open's mode is narrowed by the umask and ignored for a leftover temporary file, so it is set
    // again here. The renamed file brings this mode along even when it replaces an older one.
    fchmod(fd, static_cast<mode_t>(mode));
    bool ok = WriteAll(fd, data, size) && fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(tmp.c_str(), path->c_str()) == 0) {
        // Syncing the folder puts the rename itself on disk. Failure here does not change the
        // result, as the new file is already in place.
        if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
            fsync(dfd);
            ::close(dfd);
        }
        return true;
    }
    Log::Error("DataFolder: cannot write " + std::string(name) + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
}

bool DataFolder::Delete(std::string_view name) {
    auto path = FullPath(name);
    return path && ::unlink(path->c_str()) == 0;
}

bool DataFolder::CreateFolder(std::string_view name) {
    auto path = FullPath(name);
    return path && MakeDirs(*path, 0700);
}

std::string DataFolder::AsideName(std::string_view name, std::string_view tag) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string base = std::string(name) + "." + std::string(tag) + "-" + stamp;
    std::string aside = base;
    struct stat st{};
    // While the name is taken a counter is added: first "-1", then "-2". The name keeps its folder
    // part, so the file stays beside the original.
    for (int n = 1; stat((Root() + "/" + aside).c_str(), &st) == 0; ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

// The new name is relative to the data folder, ready for the other calls. A missing source makes
// rename fail, which is logged and gives none.
std::optional<std::string> DataFolder::MoveAside(std::string_view name, std::string_view tag) {
    auto path = FullPath(name);
    if (!path) return std::nullopt;
    const std::string aside = AsideName(name, tag);
    if (std::rename(path->c_str(), (Root() + "/" + aside).c_str()) != 0) {
        Log::Error("DataFolder: cannot move " + std::string(name) + " aside: " + std::strerror(errno));
        return std::nullopt;
    }
    return aside;
}

}  // namespace eng
