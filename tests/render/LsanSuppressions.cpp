// Mesa's software renderer keeps a few allocations until exit (LLVM, ICU via LLVM); they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\n"
           "leak:libicuuc\n"
           "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa\n"
           "leak:libglapi\n"
           "leak:dri\n";
}
