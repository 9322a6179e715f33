#pragma once
// How the records map to the object graph of the save file: the stored classes, each with its
// members listed once here, in the order the file has them. The codec and the JSON form both
// walk these lists; a member's type in the file follows from the type of its field.
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/nrbf/graph.h"
#include "core/reward.h"
#include "core/save_file.h"
#include "core/user.h"

namespace wr {

// A friend of the records: it alone reaches their stored fields.
class SaveFileSchema {
  public:
    // The game's own library, as earlier versions of the game named it in their files.
    static const std::string kLibrary;
    static constexpr std::array<std::string_view, 7> kRewardClasses = {
        "CommonFish",    "PopularFish",   "RareFish",   "UltraRareFish",
        "LegendaryFish", "SwimmingDecor", "RewardDecor"};

    // A priority-queue entry as stored; Word keeps its fields to itself.
    struct StoredWord {
        int32_t priority = 0;
        int32_t index = 0;
    };

    // Each `Members` calls member(name, field) for every stored member of `object`, in the
    // order the file has it; `object` is const for writing and not for reading.
    template <class D, class F>
    requires std::same_as<std::remove_const_t<D>, PlayerData>
    static void Members(D& d, F&& member) {
        member("allUsers", d.allUsers);
        member("isDataTransferedToUsers", d.isDataTransferedToUsers);
        member("isRewardFixed", d.isRewardFixed);
    }

    template <class U, class F>
    requires std::same_as<std::remove_const_t<U>, User>
    static void Members(U& u, F&& member) {
        member("slot", u.slot);
        member("name", u.name);
        member("playerReviewMode", u.playerReviewMode);
        member("playerPracticeWord", u.playerPracticeWord);
        member("playerList", u.playerList);
        member("playerTime", u.playerTime);
        member("playerDateTimeOfLastSession", u.playerDateTimeOfLastSession);
        member("playerWordStatus", u.playerWordStatus);
        member("playerCoins", u.playerCoins);
        member("playerEnergy", u.playerEnergy);
        member("playerRewardList", u.playerRewardList);
        member("priorityQueueWordList", u.priorityQueueWordList);
        member("checkReviewModeCount", u.checkReviewModeCount);
    }

    template <class W, class F>
    requires std::same_as<std::remove_const_t<W>, StoredWord>
    static void Members(W& w, F&& member) {
        member("priority", w.priority);
        member("index", w.index);
    }

    // A reward's members in the order its class declares them; the file's order differs by
    // class (RewardOrder).
    template <class R, class F>
    requires std::derived_from<std::remove_const_t<R>, Reward>
    static void Members(R& r, F&& member) {
        member("rewardName", r.rewardName);
        member("cost", r.cost);
        member("createDateTime", r.createDateTime);
        member("updateMinutes", r.updateMinutes);
        member("myX", r.myX);
        member("myY", r.myY);
        member("updateStartTime", r.updateStartTime);
    }

    // The written order of a reward class's members: the five fish kinds and SwimmingDecor
    // write the start time first, RewardDecor the creation time.
    static std::span<const std::string_view> RewardOrder(std::string_view rewardClass);
    // A swimming decoration keeps no place: its myX and myY are not read back.
    static bool KeepsPlace(std::string_view rewardClass) { return rewardClass != "SwimmingDecor"; }

    // An empty record of the reward class of that name, or null for another name.
    static std::shared_ptr<Reward> MakeReward(std::string_view rewardClass);
    // A record with nothing set, to be filled from a file.
    static std::shared_ptr<User> NewUser() { return std::shared_ptr<User>(new User()); }

    // The standard generic list of `item` ("Reward", "Word"), and the item class of such a
    // list's name ("" for another class).
    static std::string ListClass(std::string_view item);
    static std::string_view ListItemClass(std::string_view name);

    // The type in the file of a present value of each kind of field.
    static nrbf::MemberType TypeOf(int32_t) {
        return nrbf::MemberType::Of(nrbf::PrimitiveType::Int32);
    }
    static nrbf::MemberType TypeOf(bool) {
        return nrbf::MemberType::Of(nrbf::PrimitiveType::Boolean);
    }
    static nrbf::MemberType TypeOf(float) {
        return nrbf::MemberType::Of(nrbf::PrimitiveType::Single);
    }
    static nrbf::MemberType TypeOf(DateTime) {
        return nrbf::MemberType::Of(nrbf::PrimitiveType::DateTime);
    }
    static nrbf::MemberType TypeOf(const std::optional<std::string>&) {
        return nrbf::MemberType::Of(nrbf::BinaryType::String);
    }
    static nrbf::MemberType TypeOf(const std::optional<std::vector<int32_t>>&) {
        return nrbf::MemberType::PrimitiveArrayOf(nrbf::PrimitiveType::Int32);
    }
    static nrbf::MemberType TypeOf(const std::optional<std::vector<std::string>>&) {
        return nrbf::MemberType::Of(nrbf::BinaryType::StringArray);
    }
    static nrbf::MemberType TypeOf(const std::vector<std::shared_ptr<Reward>>&) {
        return nrbf::MemberType::SystemClass(ListClass("Reward"));
    }
    static nrbf::MemberType TypeOf(const std::vector<Word>&) {
        return nrbf::MemberType::SystemClass(ListClass("Word"));
    }
    static nrbf::MemberType TypeOf(const std::optional<std::vector<std::shared_ptr<User>>>&) {
        return nrbf::MemberType::Class("User[]", kLibrary);
    }

    // The three stored members of the standard generic list of `item`: its item array (as long
    // as the list's capacity), the number of entries, and a change counter.
    static std::array<std::pair<const char*, nrbf::MemberType>, 3> ListMembers(
        std::string_view item);

    // The declared type of a member of one of these classes, for files written without member
    // types; nothing for a class or member not listed here.
    static std::optional<nrbf::MemberType> DeclaredType(std::string_view cls,
                                                        std::string_view member);
};

}  // namespace wr
