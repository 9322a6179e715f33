/*
 * Draws pictures by name through the catalogue into a surface in memory and judges them by the
 * pixels that come out. SoftwareRenderer owns the surface and its renderer; Painted clears, draws
 * and counts, and Pixel then looks at single points of the last drawing. SvgFolder adds a folder
 * for each test, which must be filled before the catalogue that reads it is made. The tests cover
 * the built-in pictures, the placeholder for unknown names, tints, the contact sheet, and SVG
 * files that add or replace pictures.
 */
#include "engine/picture_catalogue.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/widgets.h"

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

// A path in the temporary folder that no other test run on the machine uses at the same time.
std::filesystem::path ProcessTemp(const std::string& name) {
    // The process id keeps runs going on side by side apart; within one run the name has to
    // differ.
    return std::filesystem::temp_directory_path() /
           ("wordreef-" + std::to_string(getpid()) + "-" + name);
}

// A software renderer on a surface, as the game uses headless.
class SoftwareRenderer : public testing::Test {
  protected:
    void SetUp() override {
        // SDL picks its video driver during SDL_Init, so this has to come first; the offscreen
        // driver needs no display.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which is
        // why the tests can read byte 0 as red and byte 2 as blue.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer draws into the surface, so it has to go before the surface does.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Clears to black, draws one picture over the whole surface and returns how many pixels
    // are no longer black.
    int Painted(PictureCatalogue& catalogue, const char* name,
                SDL_Color tint = {255, 255, 255, 255}) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        catalogue.Draw(name, {0, 0, 64, 64}, 0, false, tint);
        // SDL may queue drawing commands. Presenting carries them out, and without it the pixels
        // read below could still be those from before the drawing.
        SDL_RenderPresent(renderer);
        int painted = 0;
        for (int i = 0; i < 64 * 64; ++i) {
            // Rows of 64 pixels at 4 bytes fill 256 bytes with no padding, so one running index
            // covers the surface. Another width might need the pitch, as in Pixel.
            const Uint8* p = static_cast<Uint8*>(surface->pixels) + i * 4;
            // Alpha is left out of the test because the clear to opaque black already sets it.
            painted += (p[0] | p[1] | p[2]) != 0 ? 1 : 0;
        }
        return painted;
    }
    // Points into the live surface rather than at a copy: the next drawing changes what an earlier
    // pointer shows. Coordinates must lie within 0 to 63, as nothing checks them.
    const Uint8* Pixel(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SoftwareRenderer, EveryScreenPictureIsInTheCatalogueAndPaintsSomething) {
    PictureCatalogue catalogue(renderer);
    // Has is asked separately because an unknown name still paints a placeholder, so the pixel
    // count alone would not show a missing picture.
    for (const char* name : kScreenPictures) EXPECT_TRUE(catalogue.Has(name)) << name;
    std::set<std::string> seen;
    for (const std::string& name : catalogue.Names()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        // A twentieth of the surface is 204 pixels, so a picture has to paint at least 205.
        EXPECT_GT(Painted(catalogue, name.c_str()), 64 * 64 / 20) << name << " is nearly empty";
    }
}

TEST_F(SoftwareRenderer, UnknownNameDrawsAPlaceholderInsteadOfFailing) {
    PictureCatalogue catalogue(renderer);
    EXPECT_FALSE(catalogue.Has("NoSuchPicture"));
    // More than half of the 4096 pixels must be painted, so a missing picture is plain to see.
    EXPECT_GT(Painted(catalogue, "NoSuchPicture"), 64 * 64 / 2);
}

// The sand's own drawings (its starfish, its shell) stay clear of the buttons in the top
// corners, the home button and the Repeat button beside it, where the screens on sand put them.
TEST_F(SoftwareRenderer, TheSandLeavesTheCornerButtonsClear) {
    constexpr int kW = 192, kH = 108;  // a tenth of the design size
    SDL_Surface* sand = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* drawer = SDL_CreateSoftwareRenderer(sand);
    ASSERT_NE(drawer, nullptr) << SDL_GetError();
    // The catalogue is a temporary and ends with this statement, while the drawer it painted with
    // lives on until the end of the test.
    PictureCatalogue(drawer).Draw("SandBackground", {0, 0, kW, kH}, 0, false, {255, 255, 255, 255});
    SDL_RenderPresent(drawer);
    const auto plainSand = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(sand->pixels) + y * sand->pitch + x * 4;
        // Lower limits on red, green and blue: a drawing shows up by falling below at least one of
        // them, while lighter ripples pass.
        return p[2] >= 90 && p[0] >= 190 && p[1] >= 150;  // the sand and its ripples
    };
    for (widgets::Corner corner : {widgets::Corner::TopLeft, widgets::Corner::TopRight})
        for (int step : {0, 1}) {
            const Vec2 at = widgets::AtCorner(corner, step);
            const Vec2 half = widgets::kCornerButtonSize * 0.5f;
            // Ten design units are one pixel of this small surface, so the steps visit the
            // button's area pixel by pixel.
            for (float dx = -half.x; dx <= half.x; dx += 10)
                for (float dy = -half.y; dy <= half.y; dy += 10) {
                    // Design coordinates start at the middle with y upwards, surface pixels at the
                    // top left with y downwards. The design's middle (0, 0) becomes pixel (96,
                    // 54), and its top left (-960, 540) becomes (0, 0).
                    const int x = int((at.x + dx + Camera::kDesignWidth / 2) / 10);
                    const int y = int((Camera::kDesignHeight / 2 - at.y - dy) / 10);
                    // Points outside the surface have no pixel to read, so they are passed over.
                    if (x < 0 || x >= kW || y < 0 || y >= kH) continue;
                    EXPECT_TRUE(plainSand(x, y))
                        << "corner " << int(corner) << " step " << step << " at " << x << "," << y;
                }
        }
    SDL_DestroyRenderer(drawer);
    SDL_FreeSurface(sand);
}

TEST_F(SoftwareRenderer, TransparentTintDrawsNothing) {
    PictureCatalogue catalogue(renderer);
    // Shows that the picture paints with the usual white tint; without this the two zeros below
    // would prove nothing.
    EXPECT_GT(Painted(catalogue, "Coin"), 0);
    EXPECT_EQ(Painted(catalogue, "Coin", {255, 255, 255, 0}), 0);
    EXPECT_EQ(Painted(catalogue, "Coin", {0, 0, 0, 255}), 0);  // black tint multiplies to black
}

TEST_F(SoftwareRenderer, ContactSheetIsWrittenWithARowPerTenPictures) {
    const auto path = ProcessTemp("contact-sheet.png");
    WriteContactSheet(renderer, path.string());
    SDL_Surface* sheet = IMG_Load(path.string().c_str());
    ASSERT_NE(sheet, nullptr) << IMG_GetError();
    // Adding 9 before dividing rounds up to whole rows: 60 names give 6 rows, 61 give 7.
    const int rows = int(PictureCatalogue(renderer).Names().size() + 9) / 10;
    // Ten pictures to a row make each column 180 pixels wide.
    EXPECT_EQ(sheet->w, 1800);
    EXPECT_EQ(sheet->h, rows * 214);
    SDL_FreeSurface(sheet);
    std::filesystem::remove(path);
}

// A picture folder of the test's own, removed after it.
class SvgFolder : public SoftwareRenderer {
  protected:
    void TearDown() override {
        SoftwareRenderer::TearDown();
        // A folder that was never made is no error for remove_all, so a test may leave without
        // writing a file.
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete when a catalogue reads it.
        std::ofstream(folder / file) << text;
    }
    // The rectangle covers the whole view box, so every pixel of the shown picture should take the
    // given colour.
    static std::string Square(const char* colour) {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)") +
               R"(<rect width="10" height="10" fill=")" + colour + R"("/></svg>)";
    }

    // Naming the folder after the running test keeps tests in one process apart. The name is known
    // already, as GoogleTest sets the current test before it builds the fixture.
    const std::filesystem::path folder =
        ProcessTemp(testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(SvgFolder, AnSvgFileIsThePictureOfItsNameAndTakesThePlaceOfABuiltInOne) {
    Write("RedSquare.svg", Square("#FF0000"));
    Write("Crab.svg", Square("#0000FF"));
    // The content is a valid drawing on purpose: the file is passed over for its ending, not for
    // what is in it.
    Write("notes.txt", Square("#00FF00"));
    PictureCatalogue catalogue(renderer, folder.string());
    EXPECT_TRUE(catalogue.Has("RedSquare"));
    EXPECT_FALSE(catalogue.Has("notes"));
    const auto names = catalogue.Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "RedSquare"), 1);
    // The built-in list has a Crab too, so a count of one shows that the file replaced the entry
    // instead of adding a second.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Crab"), 1);

    EXPECT_EQ(Painted(catalogue, "RedSquare"), 64 * 64);
    EXPECT_EQ(Pixel(32, 32)[0], 255);
    EXPECT_EQ(Pixel(32, 32)[2], 0);
    for (const char* crab : {"Crab", "CrabLevel1"}) {  // the aquarium's name for the same crab
        // Called for the drawing it leaves on the surface; the count is not needed here.
        Painted(catalogue, crab);
        EXPECT_EQ(Pixel(32, 32)[0], 0) << crab;
        EXPECT_EQ(Pixel(32, 32)[2], 255) << crab;
    }
}

TEST_F(SvgFolder, AnSvgKeepsItsProportions) {
    Write("Wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"></svg>)");
    PictureCatalogue catalogue(renderer, folder.string());
    const SDL_FPoint wide = catalogue.Proportions("Wide");
    // The longer side is scaled to 1 and the other follows: 20 by 10 gives 1 by 0.5. The file has
    // no view box, so the numbers come from its width and height.
    EXPECT_FLOAT_EQ(wide.x, 1);
    EXPECT_FLOAT_EQ(wide.y, 0.5f);
    // This test's folder holds no Crab file, so the built-in drawing answers, and both it and an
    // unknown name count as square.
    for (const char* square : {"Crab", "NoSuchPicture"}) {
        const SDL_FPoint p = catalogue.Proportions(square);
        EXPECT_FLOAT_EQ(p.x, 1) << square;
        EXPECT_FLOAT_EQ(p.y, 1) << square;
    }
}

TEST_F(SvgFolder, ABadgeIsItsCreatureOverItsMedal) {
    // A plain red medal makes the layers easy to tell apart: red at the corner is the medal, any
    // other colour further in is what lies over it.
    Write("MedalPeach.svg", Square("#FF0000"));
    PictureCatalogue catalogue(renderer, folder.string());
    Painted(catalogue, "Badge1");
    EXPECT_EQ(Pixel(2, 2)[0], 255);  // the medal, at a corner
    EXPECT_EQ(Pixel(2, 2)[1], 0);
    const Uint8* creature = Pixel(32, 40);
    EXPECT_FALSE(creature[0] == 255 && creature[1] == 0 && creature[2] == 0);
}

TEST_F(SvgFolder, AnSvgIsRasterisedAtTheSizeItIsShown) {
    // Stripes one pixel wide when shown as many pixels wide as drawn: a rasterisation of
    // another size scaled to it would have blurred them into grey. 1500 is a backdrop's size,
    // larger than any power-of-two painting kept.
    for (const int side : {256, 1500}) {
        const std::string name = "Stripes" + std::to_string(side);
        std::string stripes = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" +
                              std::to_string(side) + " " + std::to_string(side) + R"(">)";
        // Stripes fill the even columns and leave the odd ones clear, so over black the columns
        // alternate between 255 and 0.
        for (int x = 0; x < side; x += 2)
            stripes += R"(<rect x=")" + std::to_string(x) + R"(" width="1" height=")" +
                       std::to_string(side) + R"(" fill="#FFF"/>)";
        Write(name + ".svg", stripes + "</svg>");
        PictureCatalogue catalogue(renderer, folder.string());
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Each drawing unit covers exactly one pixel at this size. Both sizes reach past the
        // 64-pixel surface and are cut off there, which does no harm as the check reads just the
        // first eight columns.
        catalogue.Draw(name, {0, 0, float(side), float(side)}, 0, false, {255, 255, 255, 255});
        SDL_RenderPresent(renderer);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Pixel(x, 32)[0], x % 2 == 0 ? 255 : 0) << side << " at " << x;
    }
}

}  // namespace
}  // namespace wr
