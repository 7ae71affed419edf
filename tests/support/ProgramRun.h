// Runs the game program for an end-to-end test, in a data folder of its own, and collects its output.
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zeltest {

struct ProgramRun {
    int code = -1;  // exit code, -1 when it did not exit normally
    std::string output;
    long peakKb = 0;  // the largest resident size (KiB) of any program this test process has run yet
};

/// The program in the data folder `dir`, which it keeps. `args` are the program's arguments as typed
/// on a shell command line; `prefix` goes before the program (environment settings such as
/// "DISPLAY=:5", or "env -u DISPLAY").
inline ProgramRun RunProgramIn(const std::string& dir, const std::string& args, const std::string& prefix = "") {
    ProgramRun r;
    const std::string cmd = "ZELVANITH_DATA_DIR=" + dir + " " + prefix + " \"" + ZEL_PROGRAM + "\" " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    rusage usage{};
    if (getrusage(RUSAGE_CHILDREN, &usage) == 0) r.peakKb = usage.ru_maxrss;
    return r;
}

/// The program in a fresh data folder of its own, removed afterwards.
inline ProgramRun RunProgram(const std::string& args, const std::string& prefix = "") {
    char dir[] = "/tmp/zel-e2e-XXXXXX";
    if (!mkdtemp(dir)) {
        ProgramRun r;
        r.output = "cannot make a data folder";
        return r;
    }
    ProgramRun r = RunProgramIn(dir, args, prefix);
    std::system((std::string("rm -rf ") + dir).c_str());
    return r;
}

}  // namespace zeltest
