/*
 * Checks the spelling activity from its geometry up to a whole round of five words. The layout
 * test works on plain numbers; the others open a necklace screen, carry letter pearls with a
 * simulated finger and look at where they come to rest. A drop is judged by the physics steps
 * after the finger lifts, so the helpers run frames between the press, the moves, the release and
 * the checks. Draws for the fillers and the shuffle are queued before the screen opens, because
 * the pearls are dealt as it opens.
 */
#include "activities/mermaid/mermaid_spelling.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "activities/mermaid/mermaid_layout.h"
#include "activity_fixture.h"
#include "engine/clips.h"

namespace wr {
namespace {

// The two empty screens are the activity's ways out: SelectThirdGame after the fifth word,
// FlashCardQuiz when a word's length has no necklace screen.
struct MermaidTest : ActivityFixture {
    MermaidTest() {
        RegisterMermaidScreens(registry);
        registry.Add("SelectThirdGame", [](Screen&) {});
        registry.Add("FlashCardQuiz", [](Screen&) {});
    }
    // The mermaid screen of the first current word, as the selection screen opens it.
    void OpenFirstWord(int32_t wordIndex) {
        // The word and the reset number have to be in place before Open, since the screen reads
        // its word from them. The screen's name comes from the text's length: word 59, "will",
        // opens Mermaid4.
        gm.CurrentWord[0] = wordIndex;
        gm.ResetMermaidWordNumber();
        Open(MermaidScreenFor(gm.wl.SightWords[wordIndex]));
    }
    MermaidSpelling& Controller() {
        return *engine.Find("MermaidSpelling")->Get<MermaidSpelling>();
    }
    // Places and pearls are both numbered from 1, so the place of word[i] is Place(i + 1).
    Object& Place(int i) { return *engine.Find("CorrectPearl" + std::to_string(i)); }
    Object& Pearl(int j) { return *engine.Find("GuessPearl" + std::to_string(j)); }
    std::vector<Object*> Pearls() { return engine.screen().FindAllWithTag("GuessPearl"); }
    std::string Letter(const Object& pearl) { return pearl.Get<Text>()->text; }
    bool Loose(const Object& pearl) { return pearl.Get<GuessPearl>()->IsLoose(); }
    // A loose pearl showing `letter`.
    Object& LoosePearl(std::string_view letter) {
        // The letter alone is not enough: once the first "l" of "will" is placed, a search by
        // letter could return that fixed pearl again.
        for (Object* p : Pearls())
            if (Letter(*p) == letter && Loose(*p)) return *p;
        // The failure is recorded and a real pearl returned, so the caller still has a valid
        // reference to go on with.
        ADD_FAILURE() << "no loose pearl " << letter;
        return Pearl(1);
    }
    // The lower bounds are inclusive and the upper ones exclusive, like the integer draws that
    // place a pearl. A draw answered with its lower bound puts the pearl right on the minimum, so
    // the slack is needed on that side.
    bool InItsArea(const Object& pearl) {
        const GuessPearl& g = *pearl.Get<GuessPearl>();
        const Vec3 p = pearl.localPosition;
        constexpr float kSlack = 0.01f;  // the physics step's rounding
        return p.x > g.minX - kSlack && p.x < g.maxX && p.y > g.minY - kSlack && p.y < g.maxY;
    }

    // `phase` is the Input method to call: PointerDown, PointerMove or PointerUp. `at` is in
    // design units and is turned into window coordinates first. The frame after each call lets the
    // screen see that phase before the next one comes.
    void Finger(void (Input::*phase)(int64_t, Vec2), Vec2 at) {
        const Vec3 s = engine.camera().WorldToScreen({at.x, at.y, 0});
        (engine.input().*phase)(-1, {s.x, s.y});
        Frames(1);
    }
    Vec2 At(const Object& o) { return {o.position().x, o.position().y}; }
    // The finger moves from one point to another over a few frames and stays there.
    void Move(Vec2 from, Vec2 to) {
        // Six equal steps, the last exactly on `to`: a move from x 0 to 300 passes 50, 100, 150,
        // 200 and 250.
        for (int i = 1; i <= 6; ++i) Finger(&Input::PointerMove, from + (to - from) * (i / 6.f));
    }
    // Picks the pearl up and carries it to `to`.
    void Carry(Object& pearl, Vec2 to) {
        Finger(&Input::PointerDown, At(pearl));
        Move(At(pearl), to);
    }
    void LetGo(Vec2 at) {
        Finger(&Input::PointerUp, at);
        Frames(3);  // the next physics steps judge where it landed
    }
    // Both calls read the target's position afresh; the target should be something that stays put,
    // such as a place on the necklace.
    void DropOn(Object& pearl, Object& target) {
        Carry(pearl, At(target));
        LetGo(At(target));
    }
    void SpellAll() {
        // A copy of the word, so the loop does not depend on the controller while the drops run
        // frames. Each letter looks for its pearl anew, which gives a repeated letter a pearl that
        // is still loose, be it the word's own or a filler.
        const std::string word = Controller().mermaidWord;
        for (size_t i = 0; i < word.size(); ++i)
            DropOn(LoosePearl(word.substr(i, 1)), Place(int(i) + 1));
    }
};

// However a pearl is re-placed, it lands in open water clear of every other pearl's area, so
// going back always ends at the first draw.
TEST(NecklaceLayout, EveryPearlAreaLiesInOpenWaterApartFromTheOthers) {
    constexpr float kSize = NecklaceLayout::kPearlSize;
    // Ten is left out because no necklace screen has that length.
    for (int characters : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        SCOPED_TRACE(characters);
        const NecklaceLayout layout = LayOutNecklace(characters);
        ASSERT_EQ(layout.places.size(), size_t(characters));
        // Each character has a pearl of its own and the fillers come on top: the one-letter word
        // "I" has one place but four pearls.
        ASSERT_EQ(layout.areas.size(), size_t(characters + NecklaceLayout::kFillers));
        for (size_t i = 1; i < layout.places.size(); ++i)
            EXPECT_GE(layout.places[i].x - layout.places[i - 1].x, kSize);
        // The places run from left to right, so if the last one's right edge is on the screen, no
        // other place passes that side.
        EXPECT_LE(layout.places.back().x + kSize / 2, Camera::kDesignWidth / 2);
        for (size_t a = 0; a < layout.areas.size(); ++a) {
            const PearlArea& area = layout.areas[a];
            EXPECT_LT(area.minX, area.maxX);
            EXPECT_LT(area.minY, area.maxY);
            // The upper bound is exclusive, so maxY - 1 is the highest centre a pearl can be
            // given; y grows upward. Adding half a pearl gives its top edge, which has to stay
            // below the zone, or a pearl put back there would be sent away again.
            EXPECT_LT(float(area.maxY - 1) + kSize / 2, NecklaceLayout::kDeathZoneBottom);
            EXPECT_GT(float(area.minY) - kSize / 2, -Camera::kDesignHeight / 2);
            EXPECT_GT(float(area.minX) - kSize / 2, -Camera::kDesignWidth / 2);
            EXPECT_LT(float(area.maxX - 1) + kSize / 2, Camera::kDesignWidth / 2);
            // Comparing each area with the earlier ones covers each pair once.
            for (size_t b = 0; b < a; ++b) {
                const PearlArea& other = layout.areas[b];
                // The nearest two centres of the two areas are a pearl apart at least.
                const float dx = std::max({0.f, float(other.minX - (area.maxX - 1)),
                                           float(area.minX - (other.maxX - 1))});
                const float dy = std::max({0.f, float(other.minY - (area.maxY - 1)),
                                           float(area.minY - (other.maxY - 1))});
                // With x ranges 0 to 100 and 300 to 400, the nearest centres are at 99 and 300, so
                // dx is 201. Ranges that overlap give 0, and then the other axis alone has to make
                // up the distance. Comparing squares avoids the root.
                EXPECT_GE(dx * dx + dy * dy, kSize * kSize) << a << " and " << b;
            }
        }
    }
}

TEST_F(MermaidTest, TheNecklaceShowsTheWordAndThePearlsDealItsCharactersWithLowercaseFillers) {
    fake.random.AnswerUnscriptedWithLowerBound();
    struct Case {
        int32_t word;
        const char* screen;
        std::vector<std::string> places;
    };
    for (const Case& c :
         {Case{214, "Mermaid5", {"d", "o", "n", "'", "t"}}, Case{15, "Mermaid1", {"I"}},
          Case{59, "Mermaid4", {"w", "i", "l", "l"}},
          Case{313, "Mermaid11", {"S", "a", "n", "t", "a", " ", "C", "l", "a", "u", "s"}}}) {
        SCOPED_TRACE(c.screen);
        // A draw counts from "a" as 0, so 25 gives "z" and 11 gives "l". The fillers are the first
        // draws a screen takes, so the queued values go to them and the shuffle falls back on the
        // lower bound.
        for (int filler : {25, 11, 0}) fake.random.PushInt(filler);  // z, l, a
        OpenFirstWord(c.word);
        EXPECT_EQ(ScreenName(), c.screen);
        std::vector<std::string> places, pearls;
        for (size_t i = 1; i <= c.places.size(); ++i)
            places.push_back(TextOf("CorrectPearl" + std::to_string(i)));
        EXPECT_EQ(places, c.places);
        // The necklace ends with the word: no place is left over that could never be filled.
        EXPECT_EQ(engine.Find("CorrectPearl" + std::to_string(c.places.size() + 1)), nullptr);
        for (Object* p : Pearls()) pearls.push_back(Letter(*p));
        std::vector<std::string> dealt = c.places;
        for (const char* filler : {"z", "l", "a"}) dealt.push_back(filler);
        // The shuffle makes the pearls' order irrelevant here. Sorting both lists still compares
        // how often each character occurs, so the two "l" of "will" and the space of "Santa Claus"
        // have to be there too.
        std::sort(pearls.begin(), pearls.end());
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(pearls, dealt);
        for (Object* p : Pearls()) EXPECT_TRUE(InItsArea(*p));
    }
}

TEST_F(MermaidTest, TheLettersAreShuffledOntoTheLoosePearls) {
    fake.random.AnswerUnscriptedWithLowerBound();
    for (int filler : {25, 11, 0}) fake.random.PushInt(filler);  // z, l, a
    // The shuffle draws after the fillers, so its draws are queued after theirs. Before it, the
    // letters stand as the word's characters followed by the fillers.
    QueueDeal<std::string>({"I", "z", "l", "a"}, {"l", "a", "I", "z"});
    OpenFirstWord(15);  // "I"
    std::vector<std::string> pearls;
    for (int j = 1; j <= 4; ++j) pearls.push_back(Letter(Pearl(j)));
    EXPECT_EQ(pearls, (std::vector<std::string>{"l", "a", "I", "z"}));
}

TEST_F(MermaidTest, APearlFillsOnlyAFreePlaceWithExactlyItsCharacter) {
    fake.random.AnswerUnscriptedWithLowerBound();
    fake.random.PushInt(8);  // a filler "i", which does not fill the "I" of another word
    OpenFirstWord(59);       // "will"
    Object& first = LoosePearl("l");
    // The wrong letter leaves the place as it was, still tagged "CorrectPearl" and so free, and
    // sends the pearl back into its own area.
    DropOn(first, Place(1));  // "w"
    EXPECT_TRUE(Loose(first));
    EXPECT_TRUE(InItsArea(first));
    EXPECT_EQ(Place(1).tag(), "CorrectPearl");
    EXPECT_EQ(TimesPlayed(clips::kTryAgainTone), 1);  // a soft tone, once for the drop

    // A fitting pearl is centred on its place and made kinematic, so the physics no longer moves
    // it. The place's tag changes to "FilledPearl", which is how later drops find it taken.
    DropOn(first, Place(3));
    EXPECT_FALSE(Loose(first));
    EXPECT_EQ(At(first), At(Place(3)));
    EXPECT_EQ(Place(3).tag(), "FilledPearl");
    EXPECT_TRUE(first.Get<RigidBody>()->isKinematic());
    EXPECT_TRUE(Played("sfx/snap"));

    Object& second = LoosePearl("l");
    // The character fits, but the first "l" already holds this place. The same pearl then fits
    // place 4, so it was the place that refused it and not the letter.
    DropOn(second, Place(3));  // taken now
    EXPECT_TRUE(Loose(second));
    EXPECT_TRUE(InItsArea(second));
    DropOn(second, Place(4));
    EXPECT_FALSE(Loose(second));
    // Four drops so far, of which two were right: the refused ones must not count toward finishing
    // the word.
    EXPECT_EQ(MermaidSpelling::countCorrectLetters, 2);

    Object& i = LoosePearl("i");
    DropOn(i, Place(2));
    EXPECT_FALSE(Loose(i));  // the filler "i" is as good as the word's own
}

TEST_F(MermaidTest, AnUppercasePlaceTakesOnlyTheUppercasePearl) {
    fake.random.AnswerUnscriptedWithLowerBound();
    fake.random.PushInt(8);  // a filler "i"
    OpenFirstWord(15);       // "I"
    Object& lower = LoosePearl("i");
    // The comparison heeds case: "i" is refused where "I" is accepted two lines on.
    DropOn(lower, Place(1));
    EXPECT_TRUE(Loose(lower));
    DropOn(LoosePearl("I"), Place(1));
    EXPECT_EQ(Place(1).tag(), "FilledPearl");
}

TEST_F(MermaidTest, AHeldPearlStaysInTheFingerAndIsJudgedWhereItIsLetGo) {
    fake.random.AnswerUnscriptedWithLowerBound();
    OpenFirstWord(214);  // "don't"
    Object& d = LoosePearl("d");
    Object& o = LoosePearl("o");
    // Noted before the other pearl is carried on top, to show that the resting one is not pushed
    // aside.
    const Vec2 oWasAt = At(o);
    Carry(d, At(o));  // over another pearl
    Frames(10);
    EXPECT_EQ(At(d), At(o));
    EXPECT_NEAR(At(o).x, oWasAt.x, 0.01);
    EXPECT_NEAR(At(o).y, oWasAt.y, 0.01);
    Move(At(o), At(Place(2)));  // over a place that does not fit, inside the "DeathZone"
    Frames(10);
    EXPECT_EQ(At(d), At(Place(2)));
    // The log entry is the trace of a pearl judged inside the zone. While the finger holds the
    // pearl nothing may be judged, however long it hovers there.
    EXPECT_FALSE(fake.log.Contains("DeathZone"));
    Move(At(Place(2)), At(Place(1)));
    LetGo(At(Place(1)));
    EXPECT_EQ(Place(1).tag(), "FilledPearl");
    EXPECT_FALSE(fake.log.Contains("DeathZone"));

    struct Drop {
        const char* what;
        Vec2 at;
        bool deathZone;
    };
    // The order of the two drops matters: the log keeps its entries, so the case that expects no
    // "DeathZone" has to come before the one that causes it. Both drop points are worked out
    // before either drop.
    for (const Drop& drop : {Drop{"another pearl", At(LoosePearl("n")), false},
                             Drop{"the mermaid", At(*engine.Find("Mermaid")), true}}) {
        SCOPED_TRACE(drop.what);
        Object& t = LoosePearl("t");
        Carry(t, drop.at);
        LetGo(drop.at);
        EXPECT_TRUE(Loose(t));
        EXPECT_TRUE(InItsArea(t));
        EXPECT_EQ(fake.log.Contains("DeathZone"), drop.deathZone);
    }
}

// A pearl is taken only by a press on its round picture, and whatever the finger does, it rests
// wholly on the screen.
TEST_F(MermaidTest, APearlIsPickedUpOnlyWhereItIsRoundAndRestsWhollyOnTheScreen) {
    fake.random.AnswerUnscriptedWithLowerBound();
    OpenFirstWord(214);  // "don't"
    Object& d = LoosePearl("d");
    // 60 across and 60 up is about 85 from the centre: each offset is within half the side, but
    // the distance is beyond the radius.
    const Vec2 corner = At(d) + Vec2{60, 60};  // inside its square, outside the pearl
    const Vec2 wasAt = At(d);
    Finger(&Input::PointerDown, corner);
    Move(corner, corner + Vec2{200, 0});
    LetGo(corner + Vec2{200, 0});
    EXPECT_NEAR(At(d).x, wasAt.x, 0.01);
    EXPECT_NEAR(At(d).y, wasAt.y, 0.01);

    constexpr float kHalf = NecklaceLayout::kPearlSize / 2;
    const Vec2 edge{Camera::kDesignWidth / 2, Camera::kDesignHeight / 2};
    // The two lower corners, one unit inside the screen. A pearl left centred there would hang
    // over two edges by almost half its size, so it has to come to rest further in.
    for (Vec2 at : {Vec2{edge.x - 1, -edge.y + 1}, Vec2{-edge.x + 1, -edge.y + 1}}) {
        SCOPED_TRACE(at.x);
        Object& o = LoosePearl("o");
        Carry(o, at);
        LetGo(at);
        EXPECT_LE(std::abs(At(o).x) + kHalf, edge.x);
        EXPECT_LE(std::abs(At(o).y) + kHalf, edge.y);
    }
}

TEST_F(MermaidTest, ThePointingHandDrawsTheFirstLettersPearlOntoItsPlace) {
    fake.random.AnswerUnscriptedWithLowerBound();
    OpenFirstWord(214);  // "don't"
    Frames(1);
    const Object* hand = engine.Find("PointingHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->position().x, LoosePearl("d").position().x, 1);
    Seconds(2);  // pressed and drawn over
    // Looking the hand up again proves it still exists before the pointer from the first look is
    // read.
    ASSERT_NE(engine.Find("PointingHand"), nullptr);
    EXPECT_NEAR(hand->position().x, Place(1).position().x, 1);
    // By now, 3.5 seconds in, the demonstration has ended and the hand is gone.
    Seconds(1.5);
    EXPECT_EQ(engine.Find("PointingHand"), nullptr);
}

TEST_F(MermaidTest, FiveWordsPayFourCoinsEachWordOnItsOwnScreenThenTheActivityEnds) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // The lengths 1, 4, 5, 1 and 2 give the screens listed below; the first and fourth words share
    // Mermaid1, which has to open afresh with another letter.
    gm.CurrentWord = {15, 59, 214, 0, 16};  // I, will, don't, a, on
    OpenFirstWord(15);
    const int coins = gm.GetCoins();
    const float playTime = gm.GetTime();
    for (const char* screen : {"Mermaid1", "Mermaid4", "Mermaid5", "Mermaid1", "Mermaid2"}) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(ScreenName(), screen);
        const int32_t word = Controller().curWordAudioIndex;
        SpellAll();
        const std::vector<std::string> heard = PlayedSince();
        // Searching backward finds the latest snap, the one of the word's last letter. The next
        // search runs from the end of the list back to that snap, so it sees just the clips played
        // after it; if no voice is among them it returns lastSnap, which the assertion catches.
        const auto lastSnap = std::find(heard.rbegin(), heard.rend(), "sfx/snap");
        const auto voice = std::find_if(heard.rbegin(), lastSnap,
                                        [](const std::string& id) { return Audio::IsVoice(id); });
        ASSERT_NE(voice, lastSnap);
        EXPECT_EQ(*voice, clips::WordClip(word));  // said once it is spelled
        const bool last = std::string_view(screen) == "Mermaid2";
        // The fifth word brings the congratulations in place of a flying coin, which is why five
        // words pay four coins.
        EXPECT_EQ(Shown("CongratsCanvas"), last);
        EXPECT_EQ(engine.Find("FlyingCoin") != nullptr, !last);  // on its way to the coin count
        Seconds(1);
        EXPECT_EQ(engine.Find("FlyingCoin"), nullptr);
        // Together with the second above, 3.1 seconds pass, enough for the next word's screen, or
        // after the fifth word the closing one, to open.
        Seconds(2.1);
    }
    EXPECT_EQ(gm.GetCoins(), coins + 4);
    EXPECT_EQ(TimesPlayed(clips::kCoin), 5);  // the fifth word's sound, without its coin
    EXPECT_EQ(TimesPlayed("voice/directions-mermaid"), 1);  // once a round, not once a word
    EXPECT_EQ(ScreenName(), "SelectThirdGame");
    EXPECT_GT(gm.GetTime(), playTime);
}

TEST_F(MermaidTest, ANextWordWithoutAScreenLeadsToTheQuiz) {
    fake.random.AnswerUnscriptedWithLowerBound();
    gm.CurrentWord = {15, 0, 0, 0, 0};
    // The second current word is number 0, so lengthening that entry is what the activity meets
    // after "I" is spelled.
    gm.wl.SightWords[0] = "abcdefghij";  // ten characters: no necklace that long
    OpenFirstWord(15);
    SpellAll();
    Seconds(3.1);
    EXPECT_EQ(ScreenName(), "FlashCardQuiz");
    // The log entry shows that the quiz was reached as the fallback for an unknown length.
    EXPECT_TRUE(fake.log.Contains("Default"));
}

TEST_F(MermaidTest, TheHelpButtonsWaitWhileTheDirectionsTheWordOrTheSpellingAreSpoken) {
    fake.random.AnswerUnscriptedWithLowerBound();
    OpenFirstWord(313);  // "Santa Claus"
    // Tapped while the directions are still being spoken. The word then comes by itself, and its
    // count of one shows that the tap added no second reading.
    Tap("ReplayAudio");
    Seconds(3.1);
    EXPECT_EQ(PlayedSince().back(), clips::WordClip(313));
    EXPECT_EQ(TimesPlayed(clips::WordClip(313)), 1);
    // Lets the word finish, since SpellWord has to wait for it as well.
    Seconds(1.2);

    Tap("SpellWord");
    // Taken after the tap, so the list below starts with the first letter spoken.
    const size_t heard = audio.played().size();
    Seconds(1.9);
    Tap("ReplayAudio");  // while spelling
    // With the 1.9 seconds before, 12.9 seconds pass: room for eleven characters spoken one second
    // apart.
    Seconds(11);
    std::vector<std::string> expected;
    // The space has a clip of its own, so "Santa Claus" gives eleven and keeps its rhythm between
    // the two words.
    for (char c : std::string("Santa Claus")) expected.push_back(clips::LetterClip(c));
    std::vector<std::string> letters;
    std::vector<double> times;
    for (size_t i = heard; i < audio.played().size(); ++i)
        if (audio.played()[i].id != clips::kClick) {
            letters.push_back(audio.played()[i].id);
            times.push_back(audio.played()[i].time);
        }
    EXPECT_EQ(letters, expected);
    // The tolerance of 0.02 seconds leaves room for a clip starting on the nearest frame.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0, 0.02);
    EXPECT_EQ(TimesPlayed(clips::WordClip(313)), 1);
    // With the spelling over the button works again, and the count rises from one to two.
    Tap("ReplayAudio");
    EXPECT_EQ(TimesPlayed(clips::WordClip(313)), 2);
}

// The length counts characters, the apostrophe included, so "don't" needs five places. Ten, twelve
// and zero characters have no necklace, and each gets the quiz's name rather than that of a screen
// that does not exist.
TEST(MermaidScreenFor, ALengthWithoutAScreenLeadsToTheQuiz) {
    EXPECT_EQ(MermaidScreenFor("said"), "Mermaid4");
    EXPECT_EQ(MermaidScreenFor("don't"), "Mermaid5");
    EXPECT_EQ(MermaidScreenFor("abcdefghij"), "FlashCardQuiz");
    EXPECT_EQ(MermaidScreenFor("abcdefghijkl"), "FlashCardQuiz");
    EXPECT_EQ(MermaidScreenFor(""), "FlashCardQuiz");
}

}  // namespace
}  // namespace wr
