// Runs the game program for an end-to-end test, in a data folder of its own, and collects its output.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zeltest {

struct ProgramRun {
    int code = -1;  // exit code, -1 when it did not exit normally
    std::string output;
};

/// `args` are the program's arguments as typed on a shell command line.
inline ProgramRun RunProgram(const std::string& args) {
    ProgramRun r;
    char dir[] = "/tmp/zel-e2e-XXXXXX";
    if (!mkdtemp(dir)) {
        r.output = "cannot make a data folder";
        return r;
    }
    const std::string cmd = std::string("ZELVANITH_DATA_DIR=") + dir + " \"" + ZEL_PROGRAM + "\" " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::system((std::string("rm -rf ") + dir).c_str());
    return r;
}

}  // namespace zeltest
