#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

// For now the game opens its window with the title and waits for Escape or the close button.
int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "Word Reef cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Word Reef", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/andika/Andika-Regular.ttf", 120);
    if (!window || !renderer || !font) {
        std::fprintf(stderr, "Word Reef cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, "Word Reef", SDL_Color{255, 255, 255, 255});
    SDL_Texture* title = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect place{(1280 - surface->w) / 2, (720 - surface->h) / 2, surface->w, surface->h};
    SDL_FreeSurface(surface);

    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
                running = false;
            }
        }
        SDL_SetRenderDrawColor(renderer, 20, 90, 160, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, title, nullptr, &place);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(title);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
