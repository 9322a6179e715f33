/*
 * Tells the child, in text and by voice, that a part of the game is still to come, and leads back
 * to the player's home screen. BuildComingSoonPage adds the ComingSoon component, whose Start
 * plays the spoken line, and both the Home button and the Back key end in LoadPlayerHome.
 */
#include "menus/coming_soon.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/menu_clips.h"

namespace wr {

void ComingSoon::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");  // which opens the main menu when no player is chosen
}

// Spoken on arrival, for a child who cannot read the text yet.
void ComingSoon::Start() {
    engine().audio().Play(menu_clips::kComingSoon);
}

void ComingSoon::Update() {
    if (input().backPressed()) LoadPlayerHome();
}

void BuildComingSoonPage(Screen& screen) {
    using namespace widgets;
    Background(screen, "WaterBackground");
    ComingSoon& page = screen.Create("ComingSoon").Add<ComingSoon>();
    Object& picture = screen.Create("ComingSoonPicture");
    picture.localPosition = {0, 200, 0};
    picture.size = {300, 300};
    picture.Add<Image>("Egg1");
    Label(screen, {.name = "ComingSoonText",
                   .at = {0, -40},
                   .size = {1400, 200},
                   .text = "Coming soon",
                   .fontSize = 140,
                   .color = kWhite,
                   .bold = true,
                   .banner = kTitleBanner});
    BigButton(screen, {.name = "LoadPlayerHome",
                       .at = {0, -300},
                       .size = {600, 220},
                       .color = kSand,
                       .picture = "IconHome",
                       .word = "Home",
                       .onClick = [page = Ref(&page)] { page->LoadPlayerHome(); }});
}

}  // namespace wr
