// The layout of the screen "Aquarium": the wide tank in its scrolling view, the bar with the
// home and next buttons and the coin count, and the shop panel with one card per entry.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "aquarium/aquarium.h"
#include "aquarium/decor.h"
#include "aquarium/fish_swim_aquarium.h"
#include "aquarium/select_a_fish.h"
#include "aquarium/tank_arrows.h"
#include "aquarium/tank_effects.h"
#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/drawn_states.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "screens/current_player.h"
#include "screens/timer.h"

namespace wr {
namespace {

using namespace widgets;

// The screen shows kScreenWidth of the tank at a time.
constexpr float kScreenWidth = Camera::kDesignWidth;
constexpr float kTankBottom = -20;  // where the tank's y = 0 stands on the screen

// Shop cards: two rows, scrolled sideways.
constexpr Vec2 kCardSize{280, 330};
constexpr float kColumn = 300, kShopViewWidth = 1500;

Object& Picture(Screen& s, Object* parent, std::string_view name, Vec2 at, Vec2 size,
                std::string_view picture) {
    Object& o = s.Create(name, parent);
    o.localPosition = {at.x, at.y, 0};
    o.size = size;
    o.Add<Image>(std::string(picture));
    return o;
}

Object& Zone(Screen& s, Object& tank, std::string_view tag, Vec2 at, Vec2 size) {
    Object& zone = s.Create(tag, &tank);
    zone.SetTag(tag);
    zone.localPosition = {at.x, at.y, 10};
    zone.Add<BoxCollider>(size).isTrigger = true;
    return zone;
}

// A label below a fish or decoration: its countdown, "Done" or "Open".
void CountDownLabel(Object& o, float above) {
    Object& label = o.screen().Create("countDownText", &o);
    label.localPosition = {0, above, 0};
    label.size = {200, 76};
    // A dark band behind the white text, shown with a text: readable on the brightest water.
    label.Add<Image>("", kTitleBanner).cornerRadius = 24;
    Text& text = label.Add<Text>("", 54, kWhite);
    text.bold = true;
    text.wrap = false;
}

void FishTemplate(Object& fish) {
    fish.SetName("SmallFish");
    fish.SetTag("SmallFish");
    fish.size = {200, 200};
    fish.Add<Image>("GreenFishLevel1");
    fish.Add<CircleCollider>(75);
    fish.Add<RigidBody>(RigidBody::Type::Kinematic);
    fish.Add<CanvasGroup>();
    fish.Add<FishRecord>();
    fish.Add<FishSwimAquarium>();
    CountDownLabel(fish, 150);
    Object& bubble = fish.screen().Create("ThoughtBubble", &fish);
    bubble.localPosition = {110, 70, 0};
    bubble.size = {110, 110};
    bubble.Add<Image>("HungryThought");
}

void DecorParts(Object& decor) {
    decor.SetTag("SmallFish");  // the picture: a finished decoration hides only its label
    decor.size = {240, 240};
    decor.Add<CircleCollider>(110);
    decor.Add<CanvasGroup>();
    decor.Add<DecorRecord>();
    decor.Add<Decor>();
    CountDownLabel(decor, 150);
}

void DecorTemplate(Object& decor) {
    decor.SetName("Decor");
    decor.Add<Image>("Present1");
    DecorParts(decor);
}

void ChestTemplate(Object& chest) {
    chest.SetName("DailyTreasureChest");
    chest.Add<Image>("TreasureChest");
    chest.Add<Animator>();
    chest.Add<DrawnStates>().states = {{"isIdle", 1, "TreasureChest"},
                                       {"", 0, "TreasureChestOpen"}};
    chest.Add<DailyTreasureChest>();
    DecorParts(chest);
}

void FoodTemplate(Object& food) {
    food.SetName("FishFood");
    food.SetTag("FishFood");
    food.size = {90, 90};
    food.Add<Image>("FishFood");
    // A fixed collider that the game moves: the fish (moving bodies) meet it, while portions
    // piled on the sand do not meet each other, which would cost a contact for every pair.
    food.Add<CircleCollider>(40);
    food.Add<FishFood>();
    food.Add<FollowPointer>().keepWithin = KeptInTank;
}

// Bubbles rise through the water from a few spots on the sand, always the same way: they draw
// nothing from the game's random numbers.
class TankBubbles final : public Behaviour {
  public:
    void Awake() override {
        for (int i = 0; i < 12; ++i) {
            Object& bubble = object().AddChild("TankBubble");
            const float side = 26 + 9 * float(i % 4);
            bubble.size = {side, side};
            bubble.Add<Image>("Bubble");
            bubble.localPosition = {Spot(i), kTankFloor + 70.f * float(i % 12), 0};
        }
    }
    void Update() override {
        const float t = float(time());
        for (size_t i = 0; i < object().children().size(); ++i) {
            Object& bubble = *object().children()[i];
            float y = bubble.localPosition.y + (55 + 6 * float(i % 5)) * deltaTime();
            if (y > kTankTop + 150) y = kTankFloor + 80;
            bubble.localPosition = {Spot(int(i)) + 14 * std::sin(t * 1.7f + float(i)), y, 0};
        }
    }

  private:
    static float Spot(int i) {
        return std::array{230.f, 1350.f, 2480.f}[size_t(i % 3)] + 25 * float(i % 2);
    }
};

// Speaks why a locked card cannot be bought, for a child who cannot read its label yet. Judged
// at the press: the release that buys a card may leave it locked (owned, or the coins spent).
class LockedEntryVoice final : public Behaviour {
  public:
    LockedEntryVoice(const ShopEntry& entry, Aquarium& aquarium)
        : entry_(entry), aquarium_(aquarium) {}
    void OnPointerDown(const PointerEvent&) override {
        const Aquarium::EntryPanel& p = aquarium_.panels.at(std::string(entry_.operation));
        lockedAtPress_ = !p.button->interactable && p.lock && p.lock->localScale.x != 0;
    }
    void OnPointerUp(const PointerEvent&) override {
        if (!std::exchange(lockedAtPress_, false)) return;
        const Aquarium::EntryPanel& p = aquarium_.panels.at(std::string(entry_.operation));
        engine().audio().Play(ReasonClip(p.info->text));
    }

  private:
    const ShopEntry& entry_;
    Aquarium& aquarium_;
    bool lockedAtPress_ = false;
};

// What a child hears when a purchase went through.
std::string_view PraiseClip(const ShopEntry& e) {
    switch (e.family) {
        case Family::Decoration:
            return "voice/shop-present-coming";
        case Family::Food:
            return "voice/shop-got-food";
        case Family::Species:
        case Family::RandomClass:
            break;
    }
    return "voice/shop-got-egg";
}

// Buys and praises the purchase; after a fish or decoration the shop closes, so the child sees
// the new egg or build site arrive in the tank with a sparkle.
void BuyAndShow(Aquarium& aquarium, const ShopEntry& e, Object& panel) {
    const int32_t counted = aquarium.Count(e.counter);
    aquarium.Buy(e);
    if (aquarium.Count(e.counter) == counted) return;
    panel.engine().audio().Play(PraiseClip(e));
    if (e.family == Family::Food) return;
    panel.Get<CanvasGroup>()->Hide();
    const auto& placed = aquarium.AddFishParent->children();
    if (!placed.empty()) Burst(*placed.back(), "Sparkle", 12, 300);
}

void ShopCard(Screen& s, Object& content, Aquarium& aquarium, const ShopEntry& e, int place,
              Object& panel) {
    const int column = place / 2;  // two cards a column, top then bottom
    const Vec2 at{-kShopViewWidth / 2 + kColumn / 2 + kColumn * float(column),
                  place % 2 == 0 ? 175.f : -175.f};
    Object& card =
        BigButton(s, {.name = std::string(e.operation),
                      .parent = &content,
                      .at = at,
                      .size = kCardSize,
                      .color = Color{226, 242, 252, 255},  // water-blue, on the panel's white
                      .onClick = [aquarium = Ref(&aquarium), &e, panel = Ref(&panel)] {
                          BuyAndShow(*aquarium, e, *panel);
                      }});
    card.Add<LockedEntryVoice>(e, aquarium);
    const std::string prefix(e.prefix);
    if (e.family == Family::RandomClass) {
        // A surprise: either of the class's two fish.
        Picture(s, &card, prefix + "Picture", {-55, 70}, {150, 150},
                SpeciesNamed(e.creates[0])->grownPicture);
        Picture(s, &card, prefix + "Picture2", {55, 30}, {150, 150},
                SpeciesNamed(e.creates[1])->grownPicture);
    } else {
        Picture(s, &card, prefix + "Picture", {0, 55}, {190, 190}, e.picture);
    }
    Picture(s, &card, prefix + "CostCoin", {-70, -85}, {64, 64}, "Coin");
    Object& cost = Label(s, {.name = e.CostName(),
                             .parent = &card,
                             .at = {30, -85},
                             .size = {150, 70},
                             .bold = true,
                             .align = TextAlign::Left});

    Object& lock = s.Create(e.LockName(), &card);
    lock.size = kCardSize;
    // A shade light enough that the reason below reads at 6 to 1 on it.
    lock.Add<Image>("", Color{20, 30, 60, 90});
    Object& padlock = Picture(s, &lock, prefix + "LockIcon", {-90, 115}, {90, 90}, "Locked");
    Object& reason = Picture(s, &lock, prefix + "LockReason", {90, 115}, {90, 90}, "");

    Object& info = Label(s, {.name = e.InfoName(),
                             .parent = &card,
                             .at = {0, -140},
                             .size = {270, 50},
                             .fontSize = 30,  // 20 pixels high in a window of 1280 x 720
                             .bold = true});
    aquarium.panels[std::string(e.operation)] = {&lock,
                                                 info.Get<Text>(),
                                                 card.Get<Button>(),
                                                 cost.Get<Text>(),
                                                 reason.Get<Image>(),
                                                 padlock.Get<Image>()};
}

// A coin and the child's coins beside it, on a light band, the digits clear of the coin.
Object& CoinCount(Screen& s, Object* parent, std::string_view name, std::string label, Vec2 at) {
    Object& band = s.Create(name, parent);
    band.localPosition = {at.x, at.y, 0};
    band.size = {300, 130};
    band.Add<Image>("", Color{255, 255, 255, 200}).cornerRadius = 30;
    Picture(s, &band, std::string(name) + "Coin", {-95, 0}, {90, 90}, "Coin");
    Object& count = Label(s, {.name = std::move(label),
                              .parent = &band,
                              .at = {45, 0},
                              .size = {190, 110},
                              .fontSize = 64,
                              .bold = true,
                              .align = TextAlign::Left});
    count.Get<Text>()->wrap = false;
    return count;
}

// The savings jar in the bar: how far the coins reach toward the next thing to save for.
Object& SavingsJar(Screen& s, Aquarium& aquarium, float top) {
    Object& jar = s.Create("SavingsJar");
    jar.localPosition = {70, top, 0};
    jar.size = {600, 150};
    jar.Add<Image>("", Color{255, 255, 255, 200}).cornerRadius = 30;
    Object& glass = s.Create("SavingsJarGlass", &jar);
    glass.localPosition = {-240, -14, 0};
    glass.size = {72, 84};
    Object& fill = s.Create("SavingsJarFill", &glass);
    fill.Add<Image>("", Color{252, 196, 25, 255}).cornerRadius = 12;
    Picture(s, &jar, "SavingsJarPicture", {-240, 0}, {104, 135}, "SavingsJar");
    Object& label = Label(s, {.name = "SavingsJarText",
                              .parent = &jar,
                              .at = {20, 0},
                              .size = {340, 140},
                              .fontSize = 42,
                              .bold = true});
    Object& goal = Picture(s, &jar, "SavingsJarGoal", {240, 0}, {120, 120}, "");
    aquarium.savingsJar = {&jar, &glass, &fill, label.Get<Text>(), goal.Get<Image>()};
    return jar;
}

Object& ShopPanel(Screen& s, Aquarium& aquarium) {
    auto [panel, card] = Panel(s, {.name = "ShopPanel", .cardSize = {1820, 960}});
    panel.Get<CanvasGroup>()->Hide();
    card.localPosition = {0, -40, 0};
    Picture(s, &card, "ShopTitleCoin", {-120, 400}, {90, 90}, "Coin");
    aquarium.shopCoinsText =
        CoinCount(s, &card, "ShopCoinCount", "ShopCoins", {-640, 400}).Get<Text>();
    Label(s, {.name = "ShopTitle",
              .parent = &card,
              .at = {40, 400},
              .size = {300, 100},
              .text = "Shop",
              .fontSize = 80,
              .bold = true});
    BigButton(s, {.name = "CloseShop",
                  .parent = &card,
                  .at = {820, 390},
                  .color = kCoral,
                  .picture = "IconClose",
                  .onClick = [panel = Ref(&panel)] { panel->Get<CanvasGroup>()->Hide(); }});

    Object& view = s.Create("ShopScroll", &card);
    view.localPosition = {0, -40, 0};
    view.size = {kShopViewWidth, 720};
    ScrollView& scroll = view.Add<ScrollView>();
    Object& content = s.Create("ShopContent", &view);
    scroll.content = &content;
    const int columns = int(ShopEntries().size() + 1) / 2;
    scroll.minX = std::min(0.f, kShopViewWidth - kColumn * float(columns));
    scroll.maxX = 0;
    int place = 0;
    for (const ShopEntry& e : ShopEntries()) ShopCard(s, content, aquarium, e, place++, panel);

    // Big arrows page through the cards: a small finger on a card would press it, not scroll.
    auto page = [scroll = Ref(&scroll)](float by) {
        scroll->content->localPosition.x =
            std::clamp(scroll->content->localPosition.x + by, scroll->minX, scroll->maxX);
    };
    BigButton(s, {.name = "ShopLeft",
                  .parent = &card,
                  .at = {-835, -40},
                  .size = {150, 300},
                  .color = kSea,
                  .picture = "IconBack",
                  .onClick = [page] { page(5 * kColumn); }});
    BigButton(s, {.name = "ShopRight",
                  .parent = &card,
                  .at = {835, -40},
                  .size = {150, 300},
                  .color = kSea,
                  .picture = "IconNext",
                  .onClick = [page] { page(-5 * kColumn); }});
    return panel;
}

// Opens the shop scrolled to the entry's card.
void ShowShopAt(Object& panel, const ShopEntry& entry) {
    panel.Get<CanvasGroup>()->Show();
    Object* view = panel.screen().Find("ShopScroll");
    ScrollView* scroll = view ? view->Get<ScrollView>() : nullptr;
    if (!scroll) return;
    const int column = int(&entry - ShopEntries().data()) / 2;
    scroll->content->localPosition.x =
        std::clamp(-kColumn * float(column - 2), scroll->minX, scroll->maxX);
}

}  // namespace

std::string ReasonClip(std::string_view reason) {
    if (reason == "Already Own") return "voice/shop-already-own";
    if (reason.starts_with("Max: ")) return "voice/shop-max";
    if (reason.starts_with("Pass Word List "))
        return "voice/shop-pass-list-" + std::string(reason.substr(15));
    return "voice/shop-not-enough-coins";
}

void BuildAquarium(Screen& s) {
    if (!Timer::myTimer) Timer::Place(s.engine());  // the hunger clock, if no screen made it

    Object& tankView = s.Create("AquariumCanvasGroup");
    tankView.SetTag("AquariumCanvasGroup");
    tankView.size = {Camera::kDesignWidth, Camera::kDesignHeight};
    ScrollView& scroll = tankView.Add<ScrollView>();
    Object& content = s.Create("TankContent", &tankView);
    scroll.content = &content;
    scroll.minX = kScreenWidth - kTankWidth;
    scroll.maxX = 0;
    const float left = -kScreenWidth / 2;             // the tank's x = 0 on the content
    Object& still = s.Create("TankStill", &content);  // drawn once until the tank scrolls
    StillLayer& stillLayer = still.Add<StillLayer>();
    Picture(s, &still, "TankWater", {left + kTankWidth / 2, 0}, {kTankWidth, Camera::kDesignHeight},
            "TankWaterBackground");
    Picture(s, &still, "TankSand", {left + kTankWidth / 2, -440}, {kTankWidth, 240},
            "TankSandBackground");

    Object& bubbles = s.Create("TankBubbles", &content);
    bubbles.localPosition = {left, kTankBottom, 0};
    bubbles.Add<TankBubbles>();
    s.Create("TankEffects", &content).localPosition = {left, kTankBottom, 0};
    Object& holder = s.Create("AddFishParent", &content);
    holder.localPosition = {left, kTankBottom, 0};
    Zone(s, holder, "SideOfTank", {-60, 0}, {120, 1400});
    Zone(s, holder, "SideOfTank", {kTankWidth + 60, 0}, {120, 1400});
    Zone(s, holder, "TopOfTank", {kTankWidth / 2, 450}, {kTankWidth + 400, 100});
    Zone(s, holder, "BottomOfTank", {kTankWidth / 2, -450}, {kTankWidth + 400, 100});
    // The decorations and their labels are drawn with the water and the sand, below the fish,
    // and again only when one of them changes.
    stillLayer.gathers = &holder;
    stillLayer.joins = [](const Object& o) { return o.Get<Decor>() != nullptr; };

    Object& algae = Picture(s, &content, "algae", {left + kTankWidth / 2, 0},
                            {kTankWidth, Camera::kDesignHeight}, "TankAlgae");
    algae.Add<CanvasGroup>().interactable = false;

    TankArrows& arrows = s.Create("TankArrows").Add<TankArrows>();
    arrows.tank = &scroll;
    arrows.fish = &holder;

    Object& controller = s.Create("Aquarium");
    Aquarium& aquarium = controller.Add<Aquarium>();
    aquarium.AddFishParent = &holder;
    aquarium.algae = &algae;
    aquarium.fishPrefab200x200 = FishTemplate;
    aquarium.decorPrefabPlaceholder = DecorTemplate;
    aquarium.dailyTreasureDecorPlaceholder = ChestTemplate;
    aquarium.fishFoodPrefab = FoodTemplate;

    CornerButton(s,
                 {.name = "LoadPlayerHome",
                  .color = kSand,
                  .picture = "IconHome",
                  .onClick = [aquarium = Ref(&aquarium)] { aquarium->LoadPlayerHome(); }},
                 Corner::TopLeft);
    RepeatButton(s, [aquarium = Ref(&aquarium)] { aquarium->SpeakDirections(); });
    const float top = AtCorner(Corner::TopLeft).y;
    // Beside the two buttons at the top left.
    aquarium.coinsText = CoinCount(s, nullptr, "CoinCount", "coinsText", {-410, top}).Get<Text>();
    Object& savingsJar = SavingsJar(s, aquarium, top);
    Object& shop = BigButton(s, {.name = "OpenShop",
                                 .at = {560, top},
                                 .size = {340, 160},
                                 .color = kSand,
                                 .picture = "Coin",
                                 .word = "Shop"});
    CornerButton(s,
                 {.name = "LoadSelectFirstGame",
                  .color = kKelp,
                  .picture = "IconPlay",
                  .onClick = [aquarium = Ref(&aquarium)] { aquarium->LoadNextGame(); }},
                 Corner::TopRight);
    // The food shaker: a shake pours one portion bought in this visit beside it, in the water;
    // its badge shows how many are left. With none left it sends the child to the shop's food.
    Object& shaker = s.Create("InstantiateFishFood");
    shaker.localPosition = {-810, -370, 0};
    shaker.size = {220, 220};
    shaker.Add<Image>("FishFoodShaker");
    aquarium.foodLeftText = Label(s, {.name = "FishFoodLeft",
                                      .parent = &shaker,
                                      .at = {85, 85},
                                      .size = {90, 90},
                                      .fontSize = 54,
                                      .bold = true,
                                      .banner = kWhite})
                                .Get<Text>();
    Object& panel = ShopPanel(s, aquarium);
    aquarium.shopPanel = &panel;
    shaker.Add<Button>().onClick = [aquarium = Ref(&aquarium), shaker = Ref(&shaker),
                                    panel = Ref(&panel)] {
        if (!aquarium->PourFishFood()) {
            aquarium->Speak({"voice/shop-food-costs-a-coin"});
            ShowShopAt(*panel, *EntryNamed("BuyFishFood"));
            return;
        }
        shaker->StartTask(Sequence(RotateBy(*shaker, -25, 0.1), RotateBy(*shaker, 40, 0.15),
                                   RotateBy(*shaker, -15, 0.1)));
    };
    shop.Get<Button>()->onClick = [panel = Ref(&panel)] { panel->Get<CanvasGroup>()->Show(); };
    savingsJar.Add<Button>().onClick = [aquarium = Ref(&aquarium)] {
        aquarium->Speak(aquarium->GoalClips());
    };
}

void RegisterAquariumScreens(ScreenRegistry& registry) {
    registry.Add("Aquarium", ForCurrentPlayer(BuildAquarium));
    registry.Add("SelectAFish", BuildSelectAFish);
}

}  // namespace wr
