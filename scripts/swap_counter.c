// Counts a program's buffer swaps (SDL 2 and SDL 1.2), loaded with LD_PRELOAD by scripts/peer-fps.
// From SWAP_COUNTER_SKIP seconds after the first swap on, it rewrites SWAP_COUNTER_FILE about once
// a second with "frames seconds longest_ms": swaps since then, the time they took and the longest
// gap, so a run that is stopped from outside still leaves its figures.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static double first = -1, start = -1, last = -1, written = -1, longest = 0;
static long frames = 0;

static void count(void) {
    const double t = now();
    if (first < 0) first = t;
    const char* skip = getenv("SWAP_COUNTER_SKIP");
    if (start < 0) {
        if (t - first < (skip ? atof(skip) : 0)) return;
        start = last = written = t;
        return;
    }
    ++frames;
    if (t - last > longest) longest = t - last;
    last = t;
    const char* path = getenv("SWAP_COUNTER_FILE");
    if (!path || t - written < 1.0) return;
    written = t;
    FILE* f = fopen(path, "w");
    if (!f) return;
    fprintf(f, "%ld %.4f %.2f\n", frames, t - start, longest * 1000.0);
    fclose(f);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    real(window);
    count();
}

void SDL_GL_SwapBuffers(void) {
    static void (*real)(void);
    if (!real) real = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
    real();
    count();
}
