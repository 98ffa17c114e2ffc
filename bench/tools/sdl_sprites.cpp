// The yardstick for the window benchmark: the least a program can do to show the game's kind of
// picture with SDL2's renderer. Every frame it clears, draws a window-sized background and N round
// sprites (64x64 pixels, translucent edges) that drift a little, and presents, at the given rate.
//
//   sdl_sprites [--sprites N] [--fps F] [--seconds S] [--window WxH]
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

SDL_Texture* MakeBall(SDL_Renderer* renderer, int size) {
    std::vector<Uint32> px(static_cast<size_t>(size * size));
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float a = d < r - 8.f ? 1.f : std::max(0.f, (r - d) / 8.f);
            const Uint32 alpha = static_cast<Uint32>(a * 255.f);
            px[static_cast<size_t>(y * size + x)] = alpha << 24 | 0x3080e0u;
        }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    SDL_UpdateTexture(t, nullptr, px.data(), size * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* MakeBackground(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y * w + x)] = 0xff000000u | static_cast<Uint32>(40 + y * 100 / h) << 16 |
                                                 static_cast<Uint32>(60 + x * 80 / w) << 8 | 0x90u;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    int sprites = 425, w = 540, h = 960;
    double fps = 60.0, seconds = 10.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--sprites")
            sprites = std::atoi(argv[i + 1]);
        else if (opt == "--fps")
            fps = std::atof(argv[i + 1]);
        else if (opt == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (opt == "--window")
            std::sscanf(argv[i + 1], "%dx%d", &w, &h);
        else {
            std::fprintf(stderr, "sdl_sprites: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_sprites: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("sdl_sprites", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                          : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "sdl_sprites: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* background = MakeBackground(renderer, w, h);
    const int ball = 64;  // window pixels, as the game's bubble quads in a 540-pixel-wide window
    SDL_Texture* sprite = MakeBall(renderer, 64);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto next = start;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    long frames = 0;
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            quit = quit || e.type == SDL_QUIT;
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        if (t >= seconds) break;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        // Rows overlap as far as needed to fit every sprite in the window, like a full board.
        const int columns = std::max(1, w / ball);
        const int rows = std::max(1, (sprites + columns - 1) / columns);
        const int pitch = rows > 1 ? std::max(1, (h - ball) / (rows - 1)) : 0;
        for (int i = 0; i < sprites; ++i) {
            const SDL_Rect r{(i % columns) * ball + static_cast<int>(2.0 * std::sin(t + i)), (i / columns) * pitch,
                             ball, ball};
            SDL_RenderCopy(renderer, sprite, nullptr, &r);
        }
        SDL_RenderPresent(renderer);
        ++frames;
        next += frame;
        std::this_thread::sleep_until(next);
    }
    std::printf("frames %ld\n", frames);
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
