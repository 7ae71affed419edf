// Mesa's software renderer (used by the screenshot capture test) keeps a few allocations until exit; not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\n"
           "leak:libicuuc\n"
           "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa\n"
           "leak:libglapi\n"
           "leak:dri\n";
}
