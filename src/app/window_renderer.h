#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace wr {

// Whether an OpenGL renderer string names one that draws on the processor (llvmpipe, softpipe,
// SwiftShader), or names none.
bool IsSoftwareGl(std::string_view glRenderer);

// Whether a machine whose device nodes are in `dev` may have a GPU: Linux shows one as
// dev/dri or, with NVIDIA's own driver, dev/nvidia0. Elsewhere always true.
bool MayHaveGpu(const std::filesystem::path& dev);

// The renderer for the window: SDL's software renderer, its frames presented without OpenGL,
// where the only OpenGL draws on the processor (SDL would otherwise take that OpenGL first);
// the GPU's, with vsync, where there is one. `why` says which and why, for the log.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, std::string& why);

}  // namespace wr
