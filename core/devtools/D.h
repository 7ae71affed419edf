// Diagnostic logging calls; they write nothing in this build.
#pragma once
#include <string>

// Takes values of any type by const reference and drops them in empty bodies; the arguments at the
// call are still evaluated, so building a costly string there still costs time.
class D {
public:
    template <class T>
    static void LogR(const T&) {}
    template <class T>
    static void LogG(const T&) {}
    template <class T>
    static void LogY(const T&) {}
    template <class T>
    static void Log(const T&) {}
    template <class T>
    static void LogF(const T&) {}
    static void LogF_Start() {}
    static void LogF_End() {}
    static void TmpLog(const std::string& s) { LogY(s); }
};
