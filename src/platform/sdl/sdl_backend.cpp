#include "platform/sdl/sdl_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/input_translator.hpp"
#include "platform/sdl/logical_screen.hpp"
#include "platform/sdl/pinned_libraries.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_events.hpp"

namespace platform {

namespace {

bool g_running = false;  // SDL is process-wide: one backend at a time

// SDL and its libraries, started in the constructor and shut in the destructor.
class SdlLibraries {
  public:
    SdlLibraries() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // SDL's software renderer, where chosen (see make_renderer), draws straight into the
        // window's pixels rather than through a texture of another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("cannot start SDL: ") + SDL_GetError();
            return;
        }
        video_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            std::fprintf(stderr, "cerejeira: playing without gamepads: %s\n", SDL_GetError());
        IMG_Init(IMG_INIT_PNG);
        if (TTF_Init() != 0)
            std::fprintf(stderr, "cerejeira: texts are not drawn: %s\n", TTF_GetError());
        else
            ttf_ = true;
    }
    ~SdlLibraries() {
        if (ttf_) TTF_Quit();
        IMG_Quit();
        if (video_) SDL_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    const std::string& error() const { return error_; }

  private:
    std::string error_;
    bool video_ = false, ttf_ = false;
};

// Unless asked for a size, a window as large as fits comfortably on the desktop, up to the
// screen's own size; the hidden window used for screenshots is the screen's size exactly.
SDL_Point window_size(const SdlOptions& options) {
    if (options.window_width > 0 && options.window_height > 0)
        return {options.window_width, options.window_height};
    if (options.hidden_window) return {kScreenWidth, kScreenHeight};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {1280, 720};
    const double scale =
        std::min({0.9 * usable.w / kScreenWidth, 0.9 * usable.h / kScreenHeight, 1.0});
    return {std::max(640, int(kScreenWidth * scale)), std::max(360, int(kScreenHeight * scale))};
}

int software_driver() {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0)
            return i;
    }
    return -1;
}

// A window that shows the screen pixel for pixel is drawn by SDL's software renderer: where
// OpenGL is itself rasterised on the processor, as on machines without a graphics card, that
// costs a third of the processor time a frame, a third of the memory, and starts sooner. In a
// window of another size it would filter every picture it scales on the processor, which costs
// more than a frame's time, so there the graphics card's renderer draws. SDL_RENDER_DRIVER in
// the environment chooses for itself.
SDL_Renderer* make_renderer(SDL_Window* window, bool vsync) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                               (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && w == kScreenWidth && h == kScreenHeight)
        if (const int software = software_driver(); software >= 0)
            if (SDL_Renderer* r = SDL_CreateRenderer(window, software, SDL_RENDERER_TARGETTEXTURE))
                return r;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, accelerated)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

void sleep_until(std::uint64_t due, std::uint64_t ticks_per_second) {
    for (;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= due) return;
        const double left = double(due - now) / double(ticks_per_second);
        // Sleep most of the wait, and spin only the last fraction of a millisecond that a
        // sleep could overshoot.
        if (left > 0.002)
            std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.001));
        else if (left > 0.0002)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        else
            std::this_thread::yield();
    }
}

class SdlBackend final : public engine::Backend {
  public:
    explicit SdlBackend(const SdlOptions& options)
        : options_(options),
          input_(options.touch_from_mouse),
          pacer_(SDL_GetPerformanceFrequency()) {}

    ~SdlBackend() override {
        canvas_.reset();
        texts_.reset();
        atlas_.reset();
        audio_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        g_running = false;
    }

    bool open(std::string& error) {
        if (!libraries_.error().empty()) {
            error = libraries_.error();
            return false;
        }
        const SDL_Point size = window_size(options_);
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        flags |= options_.hidden_window ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        if (options_.fullscreen && !options_.hidden_window) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        renderer_ = make_renderer(window_, !options_.hidden_window);
        if (!renderer_) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
        atlas_ = std::make_unique<SpriteAtlas>(renderer_, options_.assets_dir);
        texts_ = std::make_unique<TextCache>(renderer_, options_.font_path);
        canvas_ = std::make_unique<SdlCanvas>(renderer_, *atlas_, *texts_);
        audio_ = std::make_unique<SdlAudio>(options_.assets_dir);
        pin_loaded_libraries();
        return true;
    }

    void load(const engine::SpriteRegistry& sprites, const engine::SoundRegistry&) override {
        atlas_->set_sprites(sprites);
    }

    engine::Canvas& canvas() override { return *canvas_; }
    engine::AudioOut& audio() override { return *audio_; }

    bool poll(std::vector<engine::InputEvent>& events) override {
        SDL_Event sdl;
        while (SDL_PollEvent(&sdl))
            if (auto e = device_event(sdl, pads_)) input_.feed(*e);
        if (input_.take_fullscreen_toggle()) toggle_fullscreen();
        input_.take(events);
        audio_->reap();
        return !input_.quit_requested();
    }

    void deliver(const std::vector<engine::InputEvent>& scripted,
                 std::vector<engine::InputEvent>& direct) override {
        const Uint32 window = SDL_GetWindowID(window_);
        for (const engine::InputEvent& e : scripted) {
            std::optional<SDL_Event> typed = typed_key(e, window);
            if (!typed) typed = moved_mouse(e, renderer_, window);
            if (!typed || SDL_PushEvent(&*typed) != 1) direct.push_back(e);
        }
    }

    // A frame begun too late to be shown is stepped but not drawn: rasterising it would only
    // make the next one later. Screenshots are always drawn.
    void begin_frame(engine::Color clear) override {
        canvas_->begin_frame(
            clear, options_.hidden_window || pacer_.may_show(SDL_GetPerformanceCounter()));
    }

    bool screenshot(const std::string& png_path, std::string& error) override;

    void present() override {
        canvas_->surface_target(0);
        if (pacer_.should_show(SDL_GetPerformanceCounter())) SDL_RenderPresent(renderer_);
    }

    void pace(int fps) override {
        sleep_until(pacer_.next_deadline(SDL_GetPerformanceCounter(), fps),
                    pacer_.ticks_per_second());
    }

  private:
    void toggle_fullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    SdlOptions options_;
    SdlLibraries libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteAtlas> atlas_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<SdlAudio> audio_;
    Gamepads pads_;
    InputTranslator input_;
    FramePacer pacer_;
};

bool SdlBackend::screenshot(const std::string& png_path, std::string& error) {
    const int target = canvas_->target();
    canvas_->surface_target(0);
    // Without the logical size the whole window is read, letterbox included, pixel for pixel.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                           shot->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    canvas_->surface_target(target);
    if (!ok) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    } else {
        // Opened here so that a file that cannot be written is told by its reason alone: the
        // caller names the file once.
        std::FILE* file = std::fopen(png_path.c_str(), "wb");
        SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
        if (!file) {
            error = std::string("cannot be written: ") + std::strerror(errno);
            ok = false;
        } else if (!out) {
            std::fclose(file);
            error = std::string("cannot be written: ") + SDL_GetError();
            ok = false;
        } else if (IMG_SavePNG_RW(shot, out, 1) != 0) {
            error = std::string("cannot be written: ") + IMG_GetError();
            ok = false;
        }
    }
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace

std::unique_ptr<engine::Backend> make_sdl_backend(const SdlOptions& options, std::string& error) {
    if (g_running) {
        error = "an SDL window is already open";
        return nullptr;
    }
    g_running = true;
    auto backend = std::make_unique<SdlBackend>(options);
    if (!backend->open(error)) return nullptr;
    return backend;
}

}  // namespace platform
