#pragma once
// From the main menu to the game: choosing one of the three player slots ("SelectAUser"), naming
// a new player ("EnterName") and the player's home screen ("PlayerHome").
#include <array>
#include <string>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

class SelectUserManager final : public Behaviour {
  public:
    std::string selectAPlayerAudio;
    Ref<AudioSource> _audio;
    std::string loadScene = "PlayerHome";
    Ref<Text> player1Text, player2Text, player3Text;
    // The slots' pictures: a free slot shows the new player's egg and a "+" for its name.
    std::array<Ref<Image>, 3> slotPictures;

    void PlayAudio();
    void CheckMemorySlot(int slot);

    void Awake() override;
    void Start() override;
};

class EnterName final : public Behaviour {
  public:
    // The field's own limit on a name, in characters (emoji count as one each).
    static constexpr int kNameLimit = 20;

    std::string enterYourNameAudio;
    Ref<AudioSource> _audio;
    Ref<InputField> inputField;
    std::string loadScene = "PlayerHome";

    // Opens the naming screen so that it goes on to `loadScene` afterwards (the parent portal
    // sends its players back to "ParentPortalWordLists").
    static void Open(Engine& engine, std::string loadScene);

    Ref<CanvasGroup> exitPanel;     // asks before QuidGame
    Ref<Object> typeYourNameFirst;  // shown when OK is tapped with nothing typed

    // Stores the typed name; with nothing typed, says and shows that a name comes first.
    void SetPlayerName();
    void GoToUserHomeMenu();
    void QuidGame();
    // The Back key and the back button: a player still without a name goes back to the chooser
    // that sent them, a named one (being renamed) to the player's home screen.
    void GoBack();
    Task PlayAudio();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The screen that the next naming screen goes on to, set by Open; taken once.
    static std::string requestedLoadScene_;
};

class PlayerHome final : public Behaviour {
  public:
    Ref<Text> playerNameText;
    Ref<CanvasGroup> exitPanel;  // asks before QuitGame

    void DisplayUserName();
    // What to do here, on arrival and on the Repeat button.
    void PlayDirections();
    void PlayButton();
    void LoadAquarium();
    void LoadAchievements();
    void ParentPortal();
    void SwitchUser();
    void QuitGame();

    void Awake() override;
    void Start() override;
    void Update() override;
};

void BuildSelectAUser(Screen& screen);
void BuildEnterName(Screen& screen);
void BuildPlayerHome(Screen& screen);

}  // namespace wr
