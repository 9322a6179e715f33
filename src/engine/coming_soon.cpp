/*
 * Fills a screen with a plain backdrop, a fixed title and the screen's own name, and adds a button
 * back to Home when that screen is registered.
 */
#include "engine/engine.h"
#include "engine/ui.h"

namespace wr {

void BuildComingSoon(Screen& screen) {
    Object& background = screen.Create("ComingSoonBackground");
    background.size = {Camera::kDesignWidth, Camera::kDesignHeight};
    background.Add<Image>("", Color{30, 110, 170, 255});

    Object& title = screen.Create("ComingSoonText");
    title.localPosition = {0, 180, 0};
    title.size = {1600, 200};
    title.Add<Text>("Coming soon", 140, Color{255, 255, 255, 255}).bold = true;

    Object& name = screen.Create("ComingSoonName");
    name.localPosition = {0, 20, 0};
    name.size = {1600, 100};
    name.Add<Text>(screen.name(), 60, Color{220, 235, 255, 255});

    // The click loads "Home", so without that screen the button is left out.
    if (!screen.engine().registry().Has("Home")) return;
    Object& back = screen.Create("HomeButton");
    back.localPosition = {0, -250, 0};
    back.size = {600, 220};
    back.Add<Image>("", Color{255, 200, 60, 255});
    back.Add<Text>("Back", 110, Color{40, 40, 40, 255}).bold = true;
    // The lambda's capture refers to the engine itself, not to this local name, so it still holds
    // after the function returns.
    Engine& engine = screen.engine();
    back.Add<Button>().onClick = [&engine] { engine.LoadScreen("Home"); };
}

}  // namespace wr
