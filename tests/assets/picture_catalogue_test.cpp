#include "engine/picture_catalogue.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

namespace wr {
namespace {

// Every picture name the screens ask for by the game's own names.
const char* const kScreenPictures[] = {"Egg1",
                                       "Egg2",
                                       "Egg3",
                                       "Egg4",
                                       "Egg5",
                                       "HungryThought",
                                       "BuildTime",
                                       "Present1",
                                       "GreenFishLevel1",
                                       "OrangeJellyFishLevel1",
                                       "YellowTealTangLevel1",
                                       "StarFishLevel1",
                                       "CrabLevel1",
                                       "TurtleLevel1",
                                       "SeahorseLevel1",
                                       "OctopusLevel1",
                                       "DophinLevel1",
                                       "StingrayLevel1",
                                       "GreenFishI",
                                       "OrangeJellyfish",
                                       "YellowTealTang",
                                       "Starfish",
                                       "Crab",
                                       "Turtle",
                                       "Seahorse",
                                       "Octopus",
                                       "Dolphin",
                                       "Stingray",
                                       "GreenFish",
                                       "Jellyfish",
                                       "JellyfishOrange",
                                       "JellyfishBlue",
                                       "TapGlass",
                                       "ChristmasTree",
                                       "ValentineBear",
                                       "FishCanon",
                                       "DecorPlant",
                                       "DecorSkull",
                                       "MagnifyingGlass",
                                       "DecorRockArch",
                                       "DecorCoral",
                                       "DecorGem1",
                                       "DecorGem2",
                                       "DecorGem3",
                                       "DecorGems1",
                                       "DecorCupcakeHouse",
                                       "CupcakeHouse",
                                       "TreasureChest",
                                       "DecorWithBubbles",
                                       "Locked",
                                       "Unlocked",
                                       "PassedList",
                                       "ReviewList"};

// A software renderer on a surface, as the game uses headless.
class SoftwareRenderer : public testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Clears to black, draws one picture over the whole surface and returns how many pixels
    // are no longer black, and the colour at the centre.
    int Painted(PictureCatalogue& catalogue, const char* name,
                SDL_Color tint = {255, 255, 255, 255}) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        catalogue.Draw(name, {0, 0, 64, 64}, 0, false, tint);
        SDL_RenderPresent(renderer);
        int painted = 0;
        for (int i = 0; i < 64 * 64; ++i) {
            const Uint8* p = static_cast<Uint8*>(surface->pixels) + i * 4;
            painted += (p[0] | p[1] | p[2]) != 0 ? 1 : 0;
        }
        return painted;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SoftwareRenderer, EveryScreenPictureIsInTheCatalogueAndPaintsSomething) {
    PictureCatalogue catalogue(renderer);
    for (const char* name : kScreenPictures) EXPECT_TRUE(PictureCatalogue::Has(name)) << name;
    std::set<std::string> seen;
    for (const std::string& name : PictureCatalogue::Names()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        EXPECT_GT(Painted(catalogue, name.c_str()), 64 * 64 / 20) << name << " is nearly empty";
    }
}

TEST_F(SoftwareRenderer, UnknownNameDrawsAPlaceholderInsteadOfFailing) {
    PictureCatalogue catalogue(renderer);
    EXPECT_FALSE(PictureCatalogue::Has("NoSuchPicture"));
    EXPECT_GT(Painted(catalogue, "NoSuchPicture"), 64 * 64 / 2);
}

TEST_F(SoftwareRenderer, TransparentTintDrawsNothing) {
    PictureCatalogue catalogue(renderer);
    EXPECT_GT(Painted(catalogue, "Coin"), 0);
    EXPECT_EQ(Painted(catalogue, "Coin", {255, 255, 255, 0}), 0);
    EXPECT_EQ(Painted(catalogue, "Coin", {0, 0, 0, 255}), 0);  // black tint multiplies to black
}

TEST_F(SoftwareRenderer, ContactSheetIsWrittenWithARowPerTenPictures) {
    const auto path = std::filesystem::temp_directory_path() / "wordreef-contact-sheet-test.png";
    WriteContactSheet(renderer, path.string());
    SDL_Surface* sheet = IMG_Load(path.string().c_str());
    ASSERT_NE(sheet, nullptr) << IMG_GetError();
    const int rows = int(PictureCatalogue::Names().size() + 9) / 10;
    EXPECT_EQ(sheet->w, 1800);
    EXPECT_EQ(sheet->h, rows * 214);
    SDL_FreeSurface(sheet);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace wr
