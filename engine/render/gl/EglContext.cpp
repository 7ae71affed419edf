/*
 * Makes a windowless OpenGL 3.3 core context through EGL and tears it down again. Create stores
 * the display, then the context, as each step succeeds, so that on a later failure Destroy can
 * undo just what exists. MakeCurrent binds the stored context to the calling thread, and both
 * Create and the destructor go through Destroy.
 */
#include "engine/render/gl/EglContext.h"

#include <epoxy/egl.h>

namespace eng {

EglContext::~EglContext() { Destroy(); }

bool EglContext::Create() {
    Destroy();
    EGLDisplay dpy = EGL_NO_DISPLAY;
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        dpy = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (dpy == EGL_NO_DISPLAY) {
        error_ = "EGL: no surfaceless platform";
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(dpy, &major, &minor)) {
        error_ = "EGL: eglInitialize failed";
        return false;
    }
    // Stored only once eglInitialize has succeeded, so an earlier failure leaves Destroy with
    // nothing to terminate.
    display_ = dpy;
    // Must come before eglCreateContext, which makes an OpenGL ES context unless desktop OpenGL is
    // bound on this thread.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error_ = "EGL: OpenGL API not available";
        Destroy();
        return false;
    }
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(dpy, configAttribs, &config, 1, &count);
    const EGLint ctxAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ctxAttribs);
    if (ctx == EGL_NO_CONTEXT) {
        error_ = "EGL: could not create an OpenGL 3.3 core context";
        Destroy();
        return false;
    }
    context_ = ctx;
    if (!MakeCurrent()) {
        error_ = "EGL: could not make the context current";
        Destroy();
        return false;
    }
    return true;
}

bool EglContext::MakeCurrent() {
    if (!context_) return false;
    // No draw or read surface is bound, so rendering has to go to framebuffer objects.
    return eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                          static_cast<EGLContext>(context_)) == EGL_TRUE;
}

void EglContext::Destroy() {
    auto dpy = static_cast<EGLDisplay>(display_);
    if (context_) {
        // Released first, because EGL puts off destroying a context for as long as it is current
        // on a thread.
        eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(dpy, static_cast<EGLContext>(context_));
        context_ = nullptr;
    }
    if (display_) {
        eglTerminate(dpy);
        display_ = nullptr;
    }
}

}  // namespace eng
