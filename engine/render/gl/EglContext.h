// An OpenGL 3.3 core context with no display: EGL on Mesa's surfaceless platform, for headless runs.
#pragma once
#include <string>

namespace eng {

class EglContext {
public:
    EglContext() = default;
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    /// Creates the context and makes it current; false (with the reason in error()) when EGL can't.
    bool Create();
    void Destroy();
    bool MakeCurrent();
    bool valid() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

}  // namespace eng
