/*
 * Ties each selection button to the game it opens through one constant table. Registration adds
 * the three selection screens and then calls each row's own function, and the clip list is
 * gathered from the same rows, so a game added as a row reaches both without further code. The
 * rows point at values and functions that the games' own sources define, such as their ActivityRow
 * and clip arrays.
 */
#include "activities/activities.h"

#include "activities/flash_cards/flash_cards.h"
#include "activities/frame/activity_clips.h"
#include "activities/frame/select_games.h"
#include "activities/matching_shells/matching_shells.h"
#include "activities/mermaid/mermaid_layout.h"
#include "activities/mermaid/mermaid_spelling.h"
#include "activities/quizzes/chest_quiz.h"
#include "activities/quizzes/chest_quiz_screens.h"
#include "engine/widgets.h"
#include "screens/current_player.h"

namespace wr {

// The shells and the mermaid lead to "SelectThirdGame", where the child picks one of the two
// quizzes: every visit then ends with a quiz that scores the words and opens the aquarium.
// Nothing leads to "SelectSecondGame"; it is reached only by loading it by name.
namespace {

// The initialisers must follow the order of the fields in Game, as C++ requires. A row gives
// either screen or chooseScreen, and the one without a frame has no directions clip to list.
const Game kRows[]{
    {.selection = "SelectFirstGame",
     .button = "LoadFishFlashCards",
     .color = widgets::kSea,
     .picture = "Shark",
     .beside = "FlashCardFish",  // the fish the shark chases
     .word = "Shark",
     .nameClip = "voice/game-flash-cards",
     .screen = "FlashCards",
     .registerScreens = RegisterFlashCards,
     .frame = &kFlashCards},
    {.selection = "SelectFirstGame",
     .button = "LoadMatchingShells",
     .color = widgets::kSand,
     .picture = "ShellClosed",
     .word = "Shells",
     .nameClip = "voice/game-matching-shells",
     .screen = "MatchingShells",
     .registerScreens = RegisterMatchingShells,
     .frame = &kMatchingShells},
    {.selection = "SelectFirstGame",
     .button = "LoadMermaid",
     .color = widgets::kCoral,
     .picture = "Mermaid",
     .word = "Mermaid",
     .nameClip = "voice/game-mermaid",
     .chooseScreen = OpenMermaid,
     .registerScreens = RegisterMermaidScreens,
     .frame = &kMermaidSpelling,
     .moreClips = MermaidSpelling::kClips},
    {.selection = "SelectSecondGame",
     .button = "LoadSandSpelling",
     .color = widgets::kSea,
     .picture = "IconSpell",
     .word = "Sand",
     .nameClip = "voice/game-sand-spelling",
     .screen = "SandSpelling",
     .registerScreens = RegisterSandSpelling},
    {.selection = "SelectThirdGame",
     .button = "LoadTreasureChestQuiz",
     .color = widgets::kSand,
     .picture = "TreasureChestClosed",
     .word = "Treasure",
     .nameClip = "voice/game-treasure-chest",
     .screen = "FlashCardQuiz",
     .registerScreens = RegisterFlashCardQuiz,
     .frame = &kTreasureChestQuiz},
    {.selection = "SelectThirdGame",
     .button = "LoadQuizHidingCrab",
     .color = widgets::kCoral,
     .picture = "Crab",
     .word = "Crab",
     .nameClip = "voice/game-hiding-crab",
     .screen = "QuizHidingCrab",
     .registerScreens = RegisterQuizHidingCrab,
     .frame = &kQuizHidingCrab},
};

}  // namespace

// The header's extern declaration gives this const external linkage; without it the span would be
// private to this source. It only views kRows, which lives as long as the program.
const std::span<const Game> kGames{kRows};

void RegisterActivityScreens(ScreenRegistry& registry) {
    registry.Add("SelectFirstGame", ForCurrentPlayer(BuildSelectFirstGame));
    registry.Add("SelectSecondGame", ForCurrentPlayer(BuildSelectSecondGame));
    registry.Add("SelectThirdGame", ForCurrentPlayer(BuildSelectThirdGame));
    // Called without a check, so a row must set registerScreens.
    for (const Game& game : kGames) game.registerScreens(registry);
}

std::vector<std::string_view> ActivityClipIds() {
    std::vector<std::string_view> ids(clips::kSelectionClips.begin(), clips::kSelectionClips.end());
    for (const Game& game : kGames) {
        ids.push_back(game.nameClip);
        // Six rows give six name clips but five directions, as SandSpelling has no frame; only the
        // mermaid adds more. The ids are views, and repeats are kept.
        if (game.frame) ids.push_back(game.frame->directions);
        ids.insert(ids.end(), game.moreClips.begin(), game.moreClips.end());
    }
    return ids;
}

}  // namespace wr
