/* Preloaded into a program under test: counts the frames it shows on screen (SDL2's
 * SDL_RenderPresent, SDL_GL_SwapWindow, SDL_UpdateWindowSurface and SDL_UpdateWindowSurfaceRects,
 * SDL 1.2's SDL_Flip, SDL_UpdateRect and SDL_UpdateRects,
 * and rectangles shown with glXCopySubBufferMESA found through SDL_GL_GetProcAddress: the copies
 * that follow one SDL_RenderFlush are one frame), in all and after ZR_PRESENT_WARMUP_S seconds, and
 * writes "total after-warm-up" to the file named by ZR_PRESENT_COUNT_FILE when the program exits or
 * is told to stop (SIGTERM, SIGINT). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long presents, warm_presents;
static double started, warm_up;

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

static void write_count(void) {
    static int written;
    const char* path = getenv("ZR_PRESENT_COUNT_FILE");
    if (path == NULL || written) return;
    written = 1;
    char line[64];
    int n = snprintf(line, sizeof line, "%ld %ld\n", presents, warm_presents);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (write(fd, line, (size_t)n) < 0) { /* nothing else to do */ }
    close(fd);
}

static void on_signal(int sig) {
    write_count();
    signal(sig, SIG_DFL);
    raise(sig);
}

__attribute__((constructor)) static void start(void) {
    started = now();
    const char* w = getenv("ZR_PRESENT_WARMUP_S");
    warm_up = w != NULL ? atof(w) : 0.0;
    atexit(write_count);
    signal(SIGTERM, on_signal);
    signal(SIGINT, on_signal);
}

static void count(void) {
    ++presents;
    if (now() - started >= warm_up) ++warm_presents;
}

/* The real function: next in the search order, or in the SDL library a plugin loaded privately
 * (Perl's SDL binding dlopens SDL 1.2 with local symbols). */
static void* real(const char* name) {
    static const char* const libraries[] = {"libSDL2-2.0.so.0", "libSDL-1.2.so.0"};
    void* f = dlsym(RTLD_NEXT, name);
    for (size_t i = 0; f == NULL && i < sizeof libraries / sizeof libraries[0]; ++i) {
        void* lib = dlopen(libraries[i], RTLD_LAZY | RTLD_NOLOAD);
        if (lib != NULL) f = dlsym(lib, name);
    }
    return f;
}

#define FORWARD(ret, name, params, args)                                 \
    ret name params {                                                    \
        static ret(*next) params;                                        \
        if (next == NULL) next = (ret(*) params)real(#name);             \
        count();                                                         \
        return next != NULL ? next args : (ret)0;                        \
    }

#define FORWARD_VOID(name, params, args)                                  \
    void name params {                                                    \
        static void(*next) params;                                        \
        if (next == NULL) next = (void(*) params)real(#name);             \
        count();                                                          \
        if (next != NULL) next args;                                      \
    }

FORWARD_VOID(SDL_RenderPresent, (void* renderer), (renderer))
FORWARD_VOID(SDL_GL_SwapWindow, (void* window), (window))
FORWARD(int, SDL_UpdateWindowSurface, (void* window), (window))
FORWARD(int, SDL_UpdateWindowSurfaceRects, (void* window, const void* rects, int n), (window, rects, n))
FORWARD(int, SDL_Flip, (void* screen), (screen))
FORWARD_VOID(SDL_UpdateRect, (void* screen, int x, int y, unsigned w, unsigned h), (screen, x, y, w, h))
FORWARD_VOID(SDL_UpdateRects, (void* screen, int n, void* rects), (screen, n, rects))

/* A frame shown by rectangles: the program flushes its renderer, then copies each rectangle. */
static int flushed;

int SDL_RenderFlush(void* renderer) {
    static int (*next)(void*);
    if (next == NULL) next = (int (*)(void*))real("SDL_RenderFlush");
    flushed = 1;
    return next != NULL ? next(renderer) : 0;
}

typedef void (*copy_sub_buffer_fn)(void*, unsigned long, int, int, int, int);
static copy_sub_buffer_fn real_copy_sub_buffer;

static void counted_copy_sub_buffer(void* display, unsigned long drawable, int x, int y, int w, int h) {
    if (flushed) count();
    flushed = 0;
    real_copy_sub_buffer(display, drawable, x, y, w, h);
}

void* SDL_GL_GetProcAddress(const char* name) {
    static void* (*next)(const char*);
    if (next == NULL) next = (void* (*)(const char*))real("SDL_GL_GetProcAddress");
    void* f = next != NULL ? next(name) : NULL;
    if (f != NULL && strcmp(name, "glXCopySubBufferMESA") == 0) {
        real_copy_sub_buffer = (copy_sub_buffer_fn)f;
        return (void*)counted_copy_sub_buffer;
    }
    return f;
}
