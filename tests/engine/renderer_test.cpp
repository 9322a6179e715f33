#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/harness.h"
#include "engine/ui.h"

namespace wr {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;  // the harness window: one pixel a design unit

// Draws a screen of labels on the bare canvas and reads back what was drawn.
struct RendererTest : ::testing::Test {
    Harness h{[](ScreenRegistry& r) { r.Add("Blank", [](Screen&) {}); }};
    std::vector<Uint32> pixels;
    void SetUp() override { h.Open("Blank"); }
    Object& Label(const std::string& text, Vec2 size = {1600, 200}) {
        Object& o = h.engine().screen().Create("Label");
        o.size = size;
        Text& t = o.Add<Text>(text, 48, Color{255, 255, 255, 255});
        t.wrap = false;
        return o;
    }
    void Draw() {
        h.renderer().Draw(h.engine());
        pixels.assign(size_t(kWidth) * kHeight, 0);
        SDL_RenderReadPixels(h.renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4);
    }
    static int Pixels(const std::vector<SDL_Rect>& areas) {
        int sum = 0;
        for (const SDL_Rect& a : areas) sum += a.w * a.h;
        return sum;
    }
    static Uint8 R(Uint32 p) { return (p >> 16) & 0xFF; }
    static Uint8 G(Uint32 p) { return (p >> 8) & 0xFF; }
    static Uint8 B(Uint32 p) { return p & 0xFF; }
    // Columns from the first to the last with any pixel off the canvas's blue.
    int InkWidth() const {
        int first = kWidth, last = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (R(pixels[y * kWidth + x]) != 18) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last < first ? 0 : last - first + 1;
    }
};

TEST_F(RendererTest, ATabIsRoomToTheNextStopAndNeverABox) {
    Object& label = Label("\t");
    Draw();
    EXPECT_EQ(InkWidth(), 0);
    label.Get<Text>()->text = "ab";
    Draw();
    const int together = InkWidth();
    label.Get<Text>()->text = "a\tb";
    Draw();
    EXPECT_GT(InkWidth(), together + 40);
    EXPECT_EQ(label.Get<Text>()->text, "a\tb");  // the stored text keeps its tab
}

TEST_F(RendererTest, ALongListingDrawsOnlyTheLinesOnScreenFromSmallTextures) {
    std::string listing;
    for (int i = 0; i < 400; ++i) listing += "word\t" + std::to_string(i) + "\n";
    Object& label = Label(listing, {1200, 26000});
    label.localPosition.y = -(26000 - kHeight) / 2.f;  // its first line at the top
    Draw();
    EXPECT_GT(InkWidth(), 0);
    const size_t firstView = h.renderer().textTextures();
    EXPECT_GT(firstView, 0u);
    EXPECT_LT(firstView, 2u * 30);  // two runs a line, about 17 lines in the window
    label.localPosition.y = 0;      // the middle of the listing
    Draw();
    EXPECT_GT(InkWidth(), 0);
    EXPECT_LT(h.renderer().textTextures(), 4u * 30);
}

TEST_F(RendererTest, AScrollViewShowsItsContentOnlyInsideItself) {
    Object& view = h.engine().screen().Create("View");
    view.size = {400, 300};
    view.Add<ScrollView>();
    Object& content = h.engine().screen().Create("Content", &view);
    content.size = {1600, 200};
    content.Add<Text>("a line of words far wider than the view", 48, Color{255, 255, 255, 255})
        .wrap = false;
    Draw();
    EXPECT_GT(InkWidth(), 300);
    EXPECT_LE(InkWidth(), 400);
}

// A still layer over the canvas, gathering the red squares of a holder that also holds a green
// one that moves: the red ones are drawn into the layer's picture, below the green one whatever
// the holder's order, and shown again wherever one of them goes.
TEST_F(RendererTest, AStillLayerDrawsWhatItGathersBelowWhatMoves) {
    Screen& s = h.engine().screen();
    Object& still = s.Create("Still");
    StillLayer& layer = still.Add<StillLayer>();
    Object& water = s.Create("Water", &still);
    water.size = {1920, 1080};
    water.Add<Image>("", Color{0, 0, 200, 255});
    Object& holder = s.Create("Holder");
    auto square = [&](const char* name, Color color, float x) -> Object& {
        Object& o = s.Create(name, &holder);
        o.size = {200, 200};
        o.localPosition = {x, 0, 0};
        o.Add<Image>("", color);
        return o;
    };
    Object& fish = square("Fish", {0, 200, 0, 255}, 0);
    Object& rock = square("Rock", {200, 0, 0, 255}, 50);  // after the fish: above it in the tree
    layer.gathers = &holder;
    layer.joins = [](const Object& o) { return o.name() == "Rock"; };
    const auto at = [&](int x, int y) { return pixels[size_t(y) * kWidth + x]; };

    Draw();
    EXPECT_EQ(G(at(1040, 540)), 200);  // the fish over the rock
    EXPECT_EQ(R(at(1090, 540)), 200);  // the rock beside it
    EXPECT_EQ(B(at(1300, 540)), 200);  // the water

    rock.localPosition = {-400, 0, 0};
    Draw();
    EXPECT_EQ(R(at(560, 540)), 200);   // the rock where it went
    EXPECT_EQ(B(at(1090, 540)), 200);  // and water where it stood
    EXPECT_EQ(G(at(960, 540)), 200);

    fish.SetActive(false);
    Draw();
    EXPECT_EQ(B(at(960, 540)), 200);  // the fish gone, nothing of it kept in the picture
}

TEST_F(RendererTest, AButtonHasRoundedCornersAShadowAndDarkensWhilePressed) {
    Object& button = h.engine().screen().Create("Button");
    button.size = {400, 200};
    Image& face = button.Add<Image>("", Color{250, 250, 250, 255});
    face.cornerRadius = 50;
    face.shadow = true;
    button.Add<Button>();
    Draw();
    const auto at = [&](int x, int y) { return pixels[size_t(y) * kWidth + x]; };
    EXPECT_EQ(R(at(960, 540)), 250);             // the face
    EXPECT_EQ(R(at(963 - 200, 543 - 100)), 18);  // its cut corner shows the canvas
    EXPECT_EQ(R(at(960 - 200 + 4, 540)), 250);   // the straight edge is whole
    EXPECT_LT(B(at(960, 540 + 100 + 8)), 120);   // a shadow below: darker than the canvas blue
    EXPECT_EQ(B(at(960, 540 - 100 - 12)), 120);  // and none above

    h.engine().input().PointerDown(-1, {960, 540});
    h.Frames(1);
    Draw();
    EXPECT_EQ(R(at(960, 540)), 200);  // a fifth darker under the finger
    h.engine().input().PointerUp(-1, {960, 540});
    h.Frames(1);
    Draw();
    EXPECT_EQ(R(at(960, 540)), 250);
}

// Over a screen that stays still, each change draws again only around where what changed was
// and where it is, and the window then shows what a frame drawn whole shows: nothing is left
// where an object was (no trail), nothing missing where it went.
TEST_F(RendererTest, AFrameDrawnInPartIsTheFrameDrawnWhole) {
    Screen& s = h.engine().screen();
    Label("Words that stay where they are");
    Object& card = s.Create("Card");
    card.size = {300, 200};
    card.localPosition = {400, -300, 0};
    Image& face = card.Add<Image>("", Color{250, 200, 0, 255});
    face.cornerRadius = 40;
    face.shadow = true;
    Object& word = s.Create("Word", &card);
    word.size = {300, 200};
    word.Add<Text>("cat", 80, Color{20, 20, 20, 255});
    Object& crab = s.Create("Crab");
    crab.size = {200, 200};
    crab.localPosition = {-600, 300, 0};
    crab.Add<Image>("Crab");
    Draw();

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"the card moves", [&] { card.localPosition.x = -300; }},
        {"it moves a little", [&] { card.localPosition.x += 3; }},
        {"it turns", [&] { card.localAngle = 30; }},
        {"its word gets shorter", [&] { word.Get<Text>()->text = "a"; }},
        {"the crab turns round", [&] { crab.turned = true; }},
        {"the crab goes", [&] { crab.SetActive(false); }},
        {"the card goes over the words", [&] { card.localPosition.y = 0; }},
        {"it fades", [&] { card.Add<CanvasGroup>().alpha = 0.5f; }},
    };
    for (const Change& change : changes) {
        change.make();
        Draw();
        ASSERT_TRUE(h.renderer().drawnAreas()) << change.what;
        EXPECT_GT(Pixels(*h.renderer().drawnAreas()), 0) << change.what;
        EXPECT_LT(Pixels(*h.renderer().drawnAreas()), kWidth * kHeight / 4) << change.what;
        const std::vector<Uint32> inPart = pixels;
        h.renderer().Invalidate();
        Draw();
        EXPECT_FALSE(h.renderer().drawnAreas());
        EXPECT_TRUE(inPart == pixels) << change.what;
    }

    Draw();  // nothing changed: nothing to draw
    ASSERT_TRUE(h.renderer().drawnAreas());
    EXPECT_TRUE(h.renderer().drawnAreas()->empty());
    card.localScale = {6, 6, 1};  // most of the window changes: all of it is drawn
    Draw();
    EXPECT_FALSE(h.renderer().drawnAreas());
}

TEST_F(RendererTest, EmojiAndikaLacksAreDrawnInColourOnTheSameLine) {
    Label("Mia\xF0\x9F\x98\x80");  // "Mia" and a grinning face, yellow
    Draw();
    int yellowTop = kHeight, yellowBottom = -1, whiteTop = kHeight, whiteBottom = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Uint32 p = pixels[y * kWidth + x];
            // Over the canvas's blue, white text never drops blue below 120.
            if (R(p) > 180 && G(p) > 120 && B(p) < 80) {
                yellowTop = std::min(yellowTop, y);
                yellowBottom = std::max(yellowBottom, y);
            }
            if (R(p) > 240 && B(p) > 240) {
                whiteTop = std::min(whiteTop, y);
                whiteBottom = std::max(whiteBottom, y);
            }
        }
    ASSERT_GE(yellowBottom, 0);
    ASSERT_GE(whiteBottom, 0);
    EXPECT_LT(yellowBottom - yellowTop, 70);  // about the size of the letters
    EXPECT_LT(yellowTop, whiteBottom);        // and beside them, not on a line of its own
    EXPECT_GT(yellowBottom, whiteTop);
    EXPECT_NEAR(yellowBottom, whiteBottom, 10);  // standing on the letters' baseline
}

// Each window has its own fonts: the game's second window (or test) draws emoji pictures again
// instead of reaching into the fonts the first one closed.
TEST(PictureFonts, EmojiPicturesDrawInEveryWindowInTurn) {
    for (int window = 0; window < 2; ++window) {
        Harness h{[](ScreenRegistry& r) {
            r.Add("Crab", [](Screen& s) {
                Object& crab = s.Create("Crab");
                crab.size = {400, 400};
                crab.Add<Image>("Crab");
            });
        }};
        h.Open("Crab");
        h.renderer().Draw(h.engine());
        std::vector<Uint32> pixels(size_t(kWidth) * kHeight);
        SDL_RenderReadPixels(h.renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4);
        const Uint32 water = pixels[0];
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [&](Uint32 p) { return p != water; }),
                  10000)
            << "window " << window;
    }
}

}  // namespace
}  // namespace wr
