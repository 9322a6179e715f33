#pragma once
// The parent portal's player chooser: opens a player's word lists, or names a free slot first.
#include <array>
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

class ParentPortalSelectUser final : public Behaviour {
  public:
    std::string parentPortalWordLists = "ParentPortalWordLists";
    std::array<Ref<Text>, 3> playerText;  // player1Text ... player3Text

    void CheckMemorySlot(int32_t slot);
    void GoToUserParentPortal(int32_t slot);
    void EditName(int32_t slot);
    void Home();

    void Awake() override;
    void Update() override;
};

// Lays out "ParentPortalSelectUser", behind the parental gate.
void BuildParentPortalSelectUser(Screen& screen);

}  // namespace wr
