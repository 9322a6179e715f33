#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace wr {

// SDL's resources, each given back by its own call when its holder goes.
struct SdlDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// SDL_ttf started for as long as it lives: the fonts opened meanwhile close before it ends.
class TtfSession {
  public:
    TtfSession() : started_(TTF_Init() == 0) {}  // counted: each session pairs it with TTF_Quit
    bool started() const { return started_; }
    ~TtfSession() { TTF_Quit(); }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;

  private:
    bool started_;
};

}  // namespace wr
