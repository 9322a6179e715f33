/*
 * Picks how the window is drawn and tells the log why. CreateWindowRenderer first looks for signs
 * of a GPU, then asks a throwaway window which OpenGL there is, and takes the accelerated renderer
 * only if that OpenGL is not a software one. Each other path, including a GPU renderer that fails
 * to start, ends in SDL's software renderer.
 */
#include "app/window_renderer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace wr {
namespace {

// GL_RENDERER, from a context on a small hidden window of its own; "" where OpenGL cannot start.
std::string OpenGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        // The string belongs to OpenGL, so it is copied into name before the context is deleted.
        if (const unsigned char* s = getString ? getString(kGlRenderer) : nullptr)
            name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // frames presented without OpenGL
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool IsSoftwareGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The cast to unsigned char matters, since std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    constexpr std::array<std::string_view, 3> kSoftware{"llvmpipe", "softpipe", "swiftshader"};
    // An empty string counts as software, so a failed probe leads to the software renderer.
    return lower.empty() || std::any_of(kSoftware.begin(), kSoftware.end(), [&](auto name) {
               return lower.find(name) != std::string::npos;
           });
}

bool MayHaveGpu(const std::filesystem::path& dev) {
#if defined(__linux__) && !defined(__ANDROID__)
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code e;
    return std::filesystem::exists(dev / "dri", e) || std::filesystem::exists(dev / "nvidia0", e);
#else
    (void)dev;
    return true;
#endif
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, std::string& why) {
    // Without a GPU OpenGL is not even asked: loading a software one takes a tenth of a second
    // and tens of megabytes.
    if (!MayHaveGpu("/dev")) {
        why = "Drawing with the software renderer: there is no GPU";
        return SoftwareRenderer(window);
    }
    const std::string gl = OpenGlRenderer();
    if (!IsSoftwareGl(gl)) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
            why = "Drawing on the GPU: " + gl;
            return r;
        }
        // SDL_GetError is read here, before the software renderer's own SDL calls can replace the
        // message.
        why = "Drawing with the software renderer: the GPU's (" + gl +
              ") did not start: " + SDL_GetError();
    } else {
        why = gl.empty() ? "Drawing with the software renderer: there is no OpenGL"
                         : "Drawing with the software renderer: the only OpenGL is " + gl +
                               ", which draws on the processor";
    }
    return SoftwareRenderer(window);
}

}  // namespace wr
