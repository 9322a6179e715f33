/*
 * Answers questions about the stored classes by name: which reward record to make, how a list
 * class is spelled, and which type a member has. DeclaredType builds its table from the same
 * Members walks that readers and writers use, so member types are not listed a second time. List
 * classes are worked out from their names on each call instead of being stored there. Only the
 * written order of reward members is kept by hand.
 */
#include "core/save_file_schema.h"

#include <algorithm>
#include <map>

namespace wr {

namespace {

constexpr std::string_view kListClass = "System.Collections.Generic.List`1[[";

// Both orders name the same seven members as the Reward walk in Members, so a member added or
// renamed there has to change in both.
constexpr std::array<std::string_view, 7> kFishOrder = {
    "rewardName", "cost", "updateStartTime", "createDateTime", "updateMinutes", "myX", "myY"};
constexpr std::array<std::string_view, 7> kDecorOrder = {
    "rewardName", "cost", "createDateTime", "updateMinutes", "updateStartTime", "myX", "myY"};

}  // namespace

const std::string SaveFileSchema::kLibrary =
    "WordReef, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::span<const std::string_view> SaveFileSchema::RewardOrder(std::string_view rewardClass) {
    return rewardClass == "RewardDecor" ? kDecorOrder : kFishOrder;
}

std::shared_ptr<Reward> SaveFileSchema::MakeReward(std::string_view cls) {
    if (cls == "CommonFish") return std::make_shared<CommonFish>();
    if (cls == "PopularFish") return std::make_shared<PopularFish>();
    if (cls == "RareFish") return std::make_shared<RareFish>();
    if (cls == "UltraRareFish") return std::make_shared<UltraRareFish>();
    if (cls == "LegendaryFish") return std::make_shared<LegendaryFish>();
    if (cls == "SwimmingDecor") return std::make_shared<SwimmingDecor>();
    if (cls == "RewardDecor") return std::make_shared<RewardDecor>();
    return nullptr;
}

std::string SaveFileSchema::ListClass(std::string_view item) {
    return std::string(kListClass) + std::string(item) + ", " + kLibrary + "]]";
}

// Undoes ListClass: after the prefix, the text up to the first comma is the item, so the list name
// made for Word gives back Word. The result points into the given name and is valid only as long
// as that text.
std::string_view SaveFileSchema::ListItemClass(std::string_view name) {
    if (!name.starts_with(kListClass)) return {};
    name.remove_prefix(kListClass.size());
    return name.substr(0, name.find(','));
}

std::array<std::pair<const char*, nrbf::MemberType>, 3> SaveFileSchema::ListMembers(
    std::string_view item) {
    return {{{"_items", nrbf::MemberType::Class(std::string(item) + "[]", kLibrary)},
             {"_size", TypeOf(int32_t{})},
             {"_version", TypeOf(int32_t{})}}};
}

std::optional<nrbf::MemberType> SaveFileSchema::DeclaredType(std::string_view cls,
                                                             std::string_view member) {
    using Types = std::vector<std::pair<std::string, nrbf::MemberType>>;
    // Built on the first call and kept. The transparent comparison lets find take a string_view
    // without making a string.
    static const std::map<std::string, Types, std::less<>> classes = [] {
        std::map<std::string, Types, std::less<>> out;
        auto add = [&out](std::string_view name, auto& object) {
            Types& types = out[std::string(name)];
            Members(object, [&types](const char* member, const auto& field) {
                types.emplace_back(member, TypeOf(field));
            });
        };
        PlayerData data;
        add("PlayerData", data);
        add("User", *NewUser());
        StoredWord word;
        add("Word", word);
        CommonFish reward;
        // One record serves all seven names, because the walk covers only the members of the
        // Reward base.
        for (std::string_view name : kRewardClasses) add(name, reward);
        return out;
    }();
    // Declared outside the branch because types may point at it until the search below ends.
    Types list;
    const Types* types = nullptr;
    if (const auto it = classes.find(cls); it != classes.end()) {
        types = &it->second;
    } else if (const std::string_view item = ListItemClass(cls); !item.empty()) {
        for (const auto& [name, type] : ListMembers(item)) list.emplace_back(name, type);
        types = &list;
    }
    if (!types) return std::nullopt;
    for (const auto& [name, type] : *types) {
        if (name == member) return type;
    }
    return std::nullopt;
}

}  // namespace wr
