#include "core/save_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/game_manager.h"
#include "core/nrbf/reader.h"
#include "core/nrbf/writer.h"

namespace wr {

namespace {

using nrbf::ArrayObject;
using nrbf::BinaryType;
using nrbf::ClassInfo;
using nrbf::ClassObject;
using nrbf::FormatError;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::StringObject;
using nrbf::Value;

constexpr std::string_view kFileName = "playerInfo.dat";
// The game's own library, as earlier versions of the game named it in their files.
const std::string kLibrary = "WordReef, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kListClass = "System.Collections.Generic.List`1[[";

std::string ListClass(const std::string& item) {
    return std::string(kListClass) + item + ", " + kLibrary + "]]";
}

// The item class of a generic list's name ("Reward" of "...List`1[[Reward, Lib...]]"), or "".
std::string_view ListItemClass(std::string_view name) {
    if (!name.starts_with(kListClass)) return {};
    name.remove_prefix(kListClass.size());
    return name.substr(0, name.find(','));
}

constexpr std::array<std::string_view, 7> kRewardClasses = {
    "CommonFish",    "PopularFish",   "RareFish",   "UltraRareFish",
    "LegendaryFish", "SwimmingDecor", "RewardDecor"};

bool IsRewardClass(std::string_view name) {
    return std::find(kRewardClasses.begin(), kRewardClasses.end(), name) != kRewardClasses.end();
}

// An empty record of the reward class of that name, or null for another name.
std::shared_ptr<Reward> MakeReward(std::string_view cls) {
    if (cls == "CommonFish") return std::make_shared<CommonFish>();
    if (cls == "PopularFish") return std::make_shared<PopularFish>();
    if (cls == "RareFish") return std::make_shared<RareFish>();
    if (cls == "UltraRareFish") return std::make_shared<UltraRareFish>();
    if (cls == "LegendaryFish") return std::make_shared<LegendaryFish>();
    if (cls == "SwimmingDecor") return std::make_shared<SwimmingDecor>();
    if (cls == "RewardDecor") return std::make_shared<RewardDecor>();
    return nullptr;
}

const MemberType kInt32 = MemberType::Of(PrimitiveType::Int32);
const MemberType kBool = MemberType::Of(PrimitiveType::Boolean);
const MemberType kDateTime = MemberType::Of(PrimitiveType::DateTime);
const MemberType kText = MemberType::Of(BinaryType::String);

// A class's members as the records write them, each with the type of a present value.
struct MemberSpec {
    const char* name;
    MemberType type;
};
using Layout = std::vector<MemberSpec>;

const MemberType kInt32Array = MemberType::PrimitiveArrayOf(PrimitiveType::Int32);
const std::string kRewardList = ListClass("Reward");
const std::string kWordList = ListClass("Word");

const Layout kPlayerDataLayout = {{"allUsers", MemberType::Class("User[]", kLibrary)},
                                  {"isDataTransferedToUsers", kBool},
                                  {"isRewardFixed", kBool}};
const Layout kUserLayout = {{"slot", kInt32},
                            {"name", kText},
                            {"playerReviewMode", kBool},
                            {"playerPracticeWord", kInt32Array},
                            {"playerList", MemberType::Of(BinaryType::StringArray)},
                            {"playerTime", MemberType::Of(PrimitiveType::Single)},
                            {"playerDateTimeOfLastSession", kDateTime},
                            {"playerWordStatus", kInt32Array},
                            {"playerCoins", kInt32},
                            {"playerEnergy", kInt32},
                            {"playerRewardList", MemberType::SystemClass(kRewardList)},
                            {"priorityQueueWordList", MemberType::SystemClass(kWordList)},
                            {"checkReviewModeCount", kInt32}};
// The five fish kinds and SwimmingDecor write the start time first, RewardDecor the creation time.
const Layout kFishLayout = {{"rewardName", kText},
                            {"cost", kInt32},
                            {"updateStartTime", kDateTime},
                            {"createDateTime", kDateTime},
                            {"updateMinutes", kInt32},
                            {"myX", kInt32},
                            {"myY", kInt32}};
const Layout kDecorLayout = {{"rewardName", kText},
                             {"cost", kInt32},
                             {"createDateTime", kDateTime},
                             {"updateMinutes", kInt32},
                             {"updateStartTime", kDateTime},
                             {"myX", kInt32},
                             {"myY", kInt32}};
const Layout kWordLayout = {{"priority", kInt32}, {"index", kInt32}};
const Layout kRewardListLayout = {
    {"_items", MemberType::Class("Reward[]", kLibrary)}, {"_size", kInt32}, {"_version", kInt32}};
const Layout kWordListLayout = {
    {"_items", MemberType::Class("Word[]", kLibrary)}, {"_size", kInt32}, {"_version", kInt32}};

// The declared member types of the game's classes, for files written without them.
std::optional<MemberType> GameLayout(std::string_view cls, std::string_view member) {
    const Layout* layout = cls == "User"                 ? &kUserLayout
                           : IsRewardClass(cls)          ? &kFishLayout
                           : cls == "PlayerData"         ? &kPlayerDataLayout
                           : cls == "Word"               ? &kWordLayout
                           : !ListItemClass(cls).empty() ? &kRewardListLayout  // both lists alike
                                                         : nullptr;
    if (!layout) return std::nullopt;
    for (const MemberSpec& m : *layout) {
        if (m.name == member) return m.type;
    }
    return std::nullopt;
}

DateTime ToDateTime(const Value& v) {
    const uint8_t kind = v.DateTimeKind();
    // Kind 3 is a local time in the hour that a change from summer time repeats.
    return {v.Ticks(), kind == 3 ? DateTimeKind::Local : static_cast<DateTimeKind>(kind)};
}

Value FromDateTime(DateTime d) {
    return Value::DateTime(d.ticks, static_cast<uint8_t>(d.kind));
}

}  // namespace

// Maps the records to the object graph of the file and back; a friend of the records.
class SaveFileCodec {
  public:
    static Bytes Encode(const std::optional<std::vector<std::shared_ptr<User>>>& allUsers,
                        bool isDataTransferedToUsers, bool isRewardFixed);
    static PlayerData Decode(std::span<const uint8_t> bytes);

    static nlohmann::ordered_json ToJson(const PlayerData& data);
    static PlayerData FromJson(const nlohmann::ordered_json& json);

  private:
    class Encoder;
    class Decoder;
};

// ---- writing ----

class SaveFileCodec::Encoder {
  public:
    Bytes Run(const std::optional<std::vector<std::shared_ptr<User>>>& allUsers,
              bool isDataTransferedToUsers, bool isRewardFixed) {
        const int32_t root = b_.NewId();
        Value users = Value::Null();
        if (allUsers) {
            ArrayObject array{
                MemberType::Class("User", kLibrary), static_cast<int32_t>(allUsers->size()), {}};
            for (const auto& u : *allUsers)
                array.values.push_back(u ? EncodeUser(*u) : Value::Null());
            users = b_.Add(std::move(array));
        }
        const std::vector<Value> values = {users, Value::Bool(isDataTransferedToUsers),
                                           Value::Bool(isRewardFixed)};
        b_.Set(root, ClassObject{Info("PlayerData", kLibrary, kPlayerDataLayout, values), values});
        return nrbf::Write(std::move(b_).Finish(root));
    }

  private:
    // The class metadata for these values: as the records' own writing does, an absent value is
    // written as null under the type Object. Made once per pattern of absent values.
    std::shared_ptr<const ClassInfo> Info(std::string_view name, const std::string& library,
                                          const Layout& layout, const std::vector<Value>& values) {
        uint32_t absent = 0;
        for (size_t i = 0; i < values.size(); ++i) absent |= (values[i].IsNull() ? 1u : 0u) << i;
        for (const Known& k : known_) {
            if (k.absent == absent && k.name == name) return k.info;
        }
        ClassInfo info{std::string(name), library, {}, {}};
        for (size_t i = 0; i < layout.size(); ++i) {
            info.memberNames.emplace_back(layout[i].name);
            info.memberTypes.push_back(values[i].IsNull() ? MemberType::Of(BinaryType::Object)
                                                          : layout[i].type);
        }
        return known_.emplace_back(Known{name, absent, b_.Info(std::move(info))}).info;
    }

    Value Class(std::string_view name, const std::string& library, const Layout& layout,
                std::vector<Value> values) {
        auto info = Info(name, library, layout, values);
        return b_.Add(ClassObject{std::move(info), std::move(values)});
    }

    Value Text(const std::optional<std::string>& s) { return s ? b_.String(*s) : Value::Null(); }

    Value Int32Array(const std::optional<std::vector<int32_t>>& a) {
        if (!a) return Value::Null();
        ArrayObject array{kInt32, static_cast<int32_t>(a->size()), {}};
        array.values.reserve(a->size());
        for (int32_t v : *a) array.values.push_back(Value::Int32(v));
        return b_.Add(std::move(array));
    }

    Value TextArray(const std::optional<std::vector<std::string>>& a) {
        if (!a) return Value::Null();
        ArrayObject array{kText, static_cast<int32_t>(a->size()), {}};
        array.values.reserve(a->size());
        for (const std::string& s : *a) array.values.push_back(b_.String(s));
        return b_.Add(std::move(array));
    }

    // The standard generic list: its item array (capacity = size here), size and change counter.
    Value List(const std::string& listClass, const Layout& layout, std::vector<Value> items) {
        const auto size = static_cast<int32_t>(items.size());
        MemberType element = layout[0].type;
        element.className.resize(element.className.size() - 2);  // "Reward[]" holds "Reward"
        const Value array = b_.Add(ArrayObject{std::move(element), size, std::move(items)});
        return Class(listClass, "", layout, {array, Value::Int32(size), Value::Int32(0)});
    }

    Value EncodeReward(const Reward& r) {
        const std::string_view cls = r.ClassName();
        const Value name = Text(r.rewardName);
        const Value cost = Value::Int32(r.cost);
        const Value created = FromDateTime(r.createDateTime);
        const Value minutes = Value::Int32(r.updateMinutes);
        const Value started = FromDateTime(r.updateStartTime);
        const Value x = Value::Int32(r.myX);
        const Value y = Value::Int32(r.myY);
        if (cls == "RewardDecor") {
            return Class(cls, kLibrary, kDecorLayout,
                         {name, cost, created, minutes, started, x, y});
        }
        return Class(cls, kLibrary, kFishLayout, {name, cost, started, created, minutes, x, y});
    }

    Value EncodeUser(const User& u) {
        std::vector<Value> rewards;
        rewards.reserve(u.playerRewardList.size());
        for (const auto& r : u.playerRewardList)
            rewards.push_back(r ? EncodeReward(*r) : Value::Null());
        std::vector<Value> words;
        words.reserve(u.priorityQueueWordList.size());
        for (const Word& w : u.priorityQueueWordList) {
            words.push_back(Class("Word", kLibrary, kWordLayout,
                                  {Value::Int32(w.GetPriority()), Value::Int32(w.GetIndex())}));
        }
        return Class(
            "User", kLibrary, kUserLayout,
            {Value::Int32(u.slot), Text(u.name), Value::Bool(u.playerReviewMode),
             Int32Array(u.playerPracticeWord), TextArray(u.playerList), Value::Single(u.playerTime),
             FromDateTime(u.playerDateTimeOfLastSession), Int32Array(u.playerWordStatus),
             Value::Int32(u.playerCoins), Value::Int32(u.playerEnergy),
             List(kRewardList, kRewardListLayout, std::move(rewards)),
             List(kWordList, kWordListLayout, std::move(words)),
             Value::Int32(u.checkReviewModeCount)});
    }

    struct Known {
        std::string_view name;  // the class names above live as long as the program
        uint32_t absent;
        std::shared_ptr<const ClassInfo> info;
    };
    std::vector<Known> known_;
    nrbf::GraphBuilder b_;
};

Bytes SaveFileCodec::Encode(const std::optional<std::vector<std::shared_ptr<User>>>& allUsers,
                            bool isDataTransferedToUsers, bool isRewardFixed) {
    return Encoder().Run(allUsers, isDataTransferedToUsers, isRewardFixed);
}

// ---- reading ----

class SaveFileCodec::Decoder {
  public:
    explicit Decoder(std::span<const uint8_t> bytes)
        : graph_(nrbf::Read(bytes, GameLayout)), budget_(16 * bytes.size() + 65536) {}

    PlayerData Run() {
        const auto* root = Find<ClassObject>(Value::Ref(graph_.rootId));
        if (!root || root->info->name != "PlayerData") {
            throw FormatError("the root is a " +
                              (root ? root->info->name : std::string("text or array")) +
                              ", not a PlayerData");
        }
        const Place at{*root, nullptr, {}, -1};
        PlayerData data;
        if (const ArrayObject* users = Array(at, "allUsers", "User")) {
            data.allUsers.emplace();
            for (int32_t i = 0; i < users->length; ++i) {
                data.allUsers->push_back(DecodeUser(Entry(users->At(i), at, "allUsers", i)));
            }
        }
        data.isDataTransferedToUsers = Bool(at, "isDataTransferedToUsers");
        data.isRewardFixed = Bool(at, "isRewardFixed");
        return data;
    }

  private:
    // A class object and the way to it from the root; the way is spelt out only for a message.
    struct Place {
        const ClassObject& object;
        const Place* parent;
        std::string_view member;
        int32_t index;

        std::string Where() const { return parent ? Path(*parent, member, index) : std::string(); }
    };

    // "allUsers[0].playerRewardList[3]": member `member` (entry `index`, if any) of `p`.
    static std::string Path(const Place& p, std::string_view member, int32_t index = -1) {
        std::string where = p.Where();
        if (!where.empty()) where += '.';
        where += member;
        if (index >= 0) {
            where += '[';
            where += std::to_string(index);
            where += ']';
        }
        return where;
    }

    // Every value taken costs one unit and every character copied another: an object that the
    // file refers to from many places cannot make reading cost more than the file's size allows.
    void Charge(size_t units) {
        if (units > budget_)
            throw FormatError("the file refers to its objects more often than a save can");
        budget_ -= units;
    }

    // The object of kind T that `v` refers to, or null for anything else.
    template <typename T>
    const T* Find(const Value& v) const {
        if (v.kind != Value::Kind::Reference) return nullptr;
        const nrbf::Object* o = graph_.objects.Find(v.id);
        return o ? std::get_if<T>(o) : nullptr;
    }

    // Entry `index` of member `member` of `p`, which must be a class object.
    Place Entry(const Value& v, const Place& p, std::string_view member, int32_t index) {
        Charge(1);
        const auto* c = Find<ClassObject>(v);
        if (!c) {
            throw FormatError(Path(p, member, index) +
                              (v.IsNull() ? " holds no object" : " is not an object of a class"));
        }
        return {*c, &p, member, index};
    }

    Value Member(const Place& p, std::string_view name) {
        Charge(1);
        const auto& names = p.object.info->memberNames;
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return p.object.values[i];
        }
        const std::string where = p.Where();
        throw FormatError((where.empty() ? "" : where + " ") + "(" + p.object.info->name +
                          ") has no member " + std::string(name));
    }

    Value Primitive(const Place& p, std::string_view name, PrimitiveType type) {
        const Value v = Member(p, name);
        if (!v.Is(type)) {
            throw FormatError(Path(p, name) + " is not of type " + nrbf::PrimitiveTypeName(type));
        }
        return v;
    }
    int32_t Int32(const Place& p, std::string_view name) {
        return Primitive(p, name, PrimitiveType::Int32).AsInt32();
    }
    bool Bool(const Place& p, std::string_view name) {
        return Primitive(p, name, PrimitiveType::Boolean).bits != 0;
    }
    DateTime Time(const Place& p, std::string_view name) {
        return ToDateTime(Primitive(p, name, PrimitiveType::DateTime));
    }

    // The text of member `name` of `p` (entry `index` of it, if any); nothing for null.
    std::optional<std::string> Text(const Value& v, const Place& p, std::string_view name,
                                    int32_t index = -1) {
        if (v.IsNull()) return std::nullopt;
        const auto* s = Find<StringObject>(v);
        if (!s) throw FormatError(Path(p, name, index) + " is not a String");
        Charge(s->text.size());
        return s->text;
    }
    std::optional<std::string> Text(const Place& p, std::string_view name) {
        return Text(Member(p, name), p, name);
    }

    // The array in member `name`, or nothing for null; `element` is a class name, or "" for the
    // primitive and string arrays, which are checked element by element.
    const ArrayObject* Array(const Place& p, std::string_view name, std::string_view element) {
        const Value v = Member(p, name);
        if (v.IsNull()) return nullptr;
        const auto* a = Find<ArrayObject>(v);
        if (!a) throw FormatError(Path(p, name) + " is not an array");
        if (!element.empty() &&
            !(a->element.binaryType == BinaryType::Class && a->element.className == element)) {
            throw FormatError(Path(p, name) + " is not an array of " + std::string(element));
        }
        Charge(static_cast<size_t>(a->length));
        return a;
    }

    std::optional<std::vector<int32_t>> Int32Array(const Place& p, std::string_view name) {
        const ArrayObject* a = Array(p, name, "");
        if (!a) return std::nullopt;
        std::vector<int32_t> out;
        out.reserve(static_cast<size_t>(a->length));
        for (int32_t i = 0; i < a->length; ++i) {
            const Value v = a->At(i);
            if (!v.Is(PrimitiveType::Int32))
                throw FormatError(Path(p, name) + " is not an array of Int32");
            out.push_back(v.AsInt32());
        }
        return out;
    }

    std::optional<std::vector<std::string>> TextArray(const Place& p, std::string_view name) {
        const ArrayObject* a = Array(p, name, "");
        if (!a) return std::nullopt;
        if (a->element.binaryType != BinaryType::String) {
            throw FormatError(Path(p, name) + " is not an array of String");
        }
        std::vector<std::string> out;
        out.reserve(static_cast<size_t>(a->length));
        for (int32_t i = 0; i < a->length; ++i) {
            // A null entry matches no list status, as an empty text does.
            out.push_back(Text(a->At(i), p, name, i).value_or(""));
        }
        return out;
    }

    // The entries of a generic list of `item`; a null list reads as an empty one.
    template <typename F>
    void List(const Place& p, std::string_view name, std::string_view item, F&& each) {
        const Value v = Member(p, name);
        if (v.IsNull()) return;
        const Place list = Entry(v, p, name, -1);
        if (ListItemClass(list.object.info->name) != item) {
            throw FormatError(list.Where() + " is a " + list.object.info->name +
                              ", not a list of " + std::string(item));
        }
        const ArrayObject* items = Array(list, "_items", item);
        const int32_t size = Int32(list, "_size");
        if (!items || size < 0 || size > items->length) {
            throw FormatError(list.Where() + " holds " + std::to_string(size) + " entries in " +
                              (items ? std::to_string(items->length) : "no") + " places");
        }
        for (int32_t i = 0; i < size; ++i) each(Entry(items->At(i), p, name, i));
    }

    std::shared_ptr<Reward> DecodeReward(const Place& p) {
        const std::string& cls = p.object.info->name;
        std::shared_ptr<Reward> r = MakeReward(cls);
        if (!r) throw FormatError(p.Where() + " is a " + cls + ", which is not a reward");
        // Each class reads its members in its own order; a swimming decoration keeps no place.
        r->rewardName = Text(p, "rewardName");
        r->cost = Int32(p, "cost");
        if (cls == "SwimmingDecor") {
            r->updateStartTime = Time(p, "updateStartTime");
            r->createDateTime = Time(p, "createDateTime");
            r->updateMinutes = Int32(p, "updateMinutes");
            return r;
        }
        r->createDateTime = Time(p, "createDateTime");
        r->updateMinutes = Int32(p, "updateMinutes");
        r->updateStartTime = Time(p, "updateStartTime");
        r->myX = Int32(p, "myX");
        r->myY = Int32(p, "myY");
        return r;
    }

    std::shared_ptr<User> DecodeUser(const Place& p) {
        if (p.object.info->name != "User") {
            throw FormatError(p.Where() + " is a " + p.object.info->name + ", not a User");
        }
        std::shared_ptr<User> u(new User());
        u->slot = Int32(p, "slot");
        u->name = Text(p, "name");
        u->playerReviewMode = Bool(p, "playerReviewMode");
        u->playerList = TextArray(p, "playerList");
        u->playerPracticeWord = Int32Array(p, "playerPracticeWord");
        u->playerTime = Primitive(p, "playerTime", PrimitiveType::Single).AsSingle();
        u->playerDateTimeOfLastSession = Time(p, "playerDateTimeOfLastSession");
        u->playerWordStatus = Int32Array(p, "playerWordStatus");
        u->playerCoins = Int32(p, "playerCoins");
        u->playerEnergy = Int32(p, "playerEnergy");
        List(p, "playerRewardList", "Reward",
             [&](const Place& r) { u->playerRewardList.push_back(DecodeReward(r)); });
        List(p, "priorityQueueWordList", "Word", [&](const Place& w) {
            if (w.object.info->name != "Word") {
                throw FormatError(w.Where() + " is a " + w.object.info->name + ", not a Word");
            }
            const int32_t priority = Int32(w, "priority");
            u->priorityQueueWordList.emplace_back(Int32(w, "index"), priority);
        });
        u->checkReviewModeCount = Int32(p, "checkReviewModeCount");
        return u;
    }

    nrbf::Graph graph_;
    size_t budget_;
};

PlayerData SaveFileCodec::Decode(std::span<const uint8_t> bytes) {
    return Decoder(bytes).Run();
}

Bytes EncodePlayerData(const std::optional<std::vector<std::shared_ptr<User>>>& allUsers,
                       bool isDataTransferedToUsers, bool isRewardFixed) {
    return SaveFileCodec::Encode(allUsers, isDataTransferedToUsers, isRewardFixed);
}

PlayerData DecodePlayerData(std::span<const uint8_t> bytes) {
    return SaveFileCodec::Decode(bytes);
}

// ---- the save as JSON, for the save tool ----

namespace {

using Json = nlohmann::ordered_json;

Json TimeToJson(DateTime d) {
    return {{"ticks", d.ticks}, {"kind", static_cast<int>(d.kind)}};
}

template <typename T>
Json OrNull(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

// JSON has no number for these; the tool writes them as text so that they read back.
Json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);
}

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + " " + what);
}

const Json& Field(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Bad(where, "is not an object");
    const auto it = object.find(key);
    if (it == object.end()) Bad(where, std::string("has no \"") + key + "\"");
    return *it;
}

int64_t Integer(const Json& v, const std::string& where, int64_t low, int64_t high) {
    if (!v.is_number_integer()) Bad(where, "is not a whole number");
    const int64_t i =
        v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX ? INT64_MAX : v.get<int64_t>();
    if (i < low || i > high) Bad(where, "is out of range");
    return i;
}

int32_t Int32(const Json& object, const char* key, const std::string& where) {
    return static_cast<int32_t>(
        Integer(Field(object, key, where), where + "." + key, INT32_MIN, INT32_MAX));
}

bool Boolean(const Json& object, const char* key, const std::string& where) {
    const Json& v = Field(object, key, where);
    if (!v.is_boolean()) Bad(where + "." + key, "is not true or false");
    return v.get<bool>();
}

float Float(const Json& object, const char* key, const std::string& where) {
    const Json& v = Field(object, key, where);
    if (v.is_number()) return static_cast<float>(v.get<double>());
    if (v == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (v == "Infinity") return std::numeric_limits<float>::infinity();
    if (v == "-Infinity") return -std::numeric_limits<float>::infinity();
    Bad(where + "." + key, "is not a number");
}

std::optional<std::string> Text(const Json& v, const std::string& where) {
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) Bad(where, "is not a text or null");
    return v.get<std::string>();
}

DateTime Time(const Json& object, const char* key, const std::string& where) {
    const Json& v = Field(object, key, where);
    const std::string at = where + "." + key;
    const int64_t ticks = Integer(Field(v, "ticks", at), at + ".ticks", 0, (int64_t{1} << 62) - 1);
    return {ticks, static_cast<DateTimeKind>(Integer(Field(v, "kind", at), at + ".kind", 0, 2))};
}

// A JSON array (or null for absent) of entries that `each` reads.
template <typename F>
void Array(const Json& object, const char* key, const std::string& where, F&& each) {
    const Json& v = Field(object, key, where);
    if (v.is_null()) return;
    if (!v.is_array()) Bad(where + "." + key, "is not an array or null");
    for (size_t i = 0; i < v.size(); ++i)
        each(v[i], where + "." + key + "[" + std::to_string(i) + "]");
}

}  // namespace

Json SaveFileCodec::ToJson(const PlayerData& data) {
    Json users = nullptr;
    if (data.allUsers) {
        users = Json::array();
        for (const auto& u : *data.allUsers) {
            Json rewards = Json::array();
            for (const auto& r : u->playerRewardList) {
                rewards.push_back({{"class", r->ClassName()},
                                   {"rewardName", OrNull(r->rewardName)},
                                   {"cost", r->cost},
                                   {"createDateTime", TimeToJson(r->createDateTime)},
                                   {"updateMinutes", r->updateMinutes},
                                   {"myX", r->myX},
                                   {"myY", r->myY},
                                   {"updateStartTime", TimeToJson(r->updateStartTime)}});
            }
            Json words = Json::array();
            for (const Word& w : u->priorityQueueWordList) {
                words.push_back({{"priority", w.GetPriority()}, {"index", w.GetIndex()}});
            }
            users.push_back(
                {{"slot", u->slot},
                 {"name", OrNull(u->name)},
                 {"playerReviewMode", u->playerReviewMode},
                 {"playerPracticeWord", OrNull(u->playerPracticeWord)},
                 {"playerList", OrNull(u->playerList)},
                 {"playerTime", FloatToJson(u->playerTime)},
                 {"playerDateTimeOfLastSession", TimeToJson(u->playerDateTimeOfLastSession)},
                 {"playerWordStatus", OrNull(u->playerWordStatus)},
                 {"playerCoins", u->playerCoins},
                 {"playerEnergy", u->playerEnergy},
                 {"playerRewardList", std::move(rewards)},
                 {"priorityQueueWordList", std::move(words)},
                 {"checkReviewModeCount", u->checkReviewModeCount}});
        }
    }
    return {{"allUsers", std::move(users)},
            {"isDataTransferedToUsers", data.isDataTransferedToUsers},
            {"isRewardFixed", data.isRewardFixed}};
}

PlayerData SaveFileCodec::FromJson(const Json& json) {
    PlayerData data;
    const std::string root = "the save";
    data.isDataTransferedToUsers = Boolean(json, "isDataTransferedToUsers", root);
    data.isRewardFixed = Boolean(json, "isRewardFixed", root);
    if (Field(json, "allUsers", root).is_null()) return data;
    data.allUsers.emplace();
    Array(json, "allUsers", root, [&](const Json& j, const std::string& at) {
        std::shared_ptr<User> u(new User());
        u->slot = Int32(j, "slot", at);
        u->name = Text(Field(j, "name", at), at + ".name");
        u->playerReviewMode = Boolean(j, "playerReviewMode", at);
        auto ints = [&](const char* key) {
            std::optional<std::vector<int32_t>> out;
            if (!Field(j, key, at).is_null()) out.emplace();
            Array(j, key, at, [&](const Json& v, const std::string& w) {
                out->push_back(static_cast<int32_t>(Integer(v, w, INT32_MIN, INT32_MAX)));
            });
            return out;
        };
        u->playerPracticeWord = ints("playerPracticeWord");
        if (!Field(j, "playerList", at).is_null()) u->playerList.emplace();
        Array(j, "playerList", at, [&](const Json& v, const std::string& w) {
            if (!v.is_string()) Bad(w, "is not a text");
            u->playerList->push_back(v.get<std::string>());
        });
        u->playerTime = Float(j, "playerTime", at);
        u->playerDateTimeOfLastSession = Time(j, "playerDateTimeOfLastSession", at);
        u->playerWordStatus = ints("playerWordStatus");
        u->playerCoins = Int32(j, "playerCoins", at);
        u->playerEnergy = Int32(j, "playerEnergy", at);
        Array(j, "playerRewardList", at, [&](const Json& v, const std::string& w) {
            const Json& cls = Field(v, "class", w);
            std::shared_ptr<Reward> r =
                cls.is_string() ? MakeReward(cls.get<std::string>()) : nullptr;
            if (!r) Bad(w + ".class", "is not one of the seven reward classes");
            r->rewardName = Text(Field(v, "rewardName", w), w + ".rewardName");
            r->cost = Int32(v, "cost", w);
            r->createDateTime = Time(v, "createDateTime", w);
            r->updateMinutes = Int32(v, "updateMinutes", w);
            r->myX = Int32(v, "myX", w);
            r->myY = Int32(v, "myY", w);
            r->updateStartTime = Time(v, "updateStartTime", w);
            u->playerRewardList.push_back(std::move(r));
        });
        Array(j, "priorityQueueWordList", at, [&](const Json& v, const std::string& w) {
            const int32_t priority = Int32(v, "priority", w);
            u->priorityQueueWordList.emplace_back(Int32(v, "index", w), priority);
        });
        u->checkReviewModeCount = Int32(j, "checkReviewModeCount", at);
        data.allUsers->push_back(std::move(u));
    });
    return data;
}

nlohmann::ordered_json SaveToJson(const PlayerData& data) {
    return SaveFileCodec::ToJson(data);
}

PlayerData SaveFromJson(const nlohmann::ordered_json& json) {
    return SaveFileCodec::FromJson(json);
}

// ---- what a load mends ----

std::vector<int32_t> SlotsWithoutRecord(const std::vector<std::shared_ptr<User>>& users) {
    std::vector<int32_t> slots;
    for (int32_t slot = 1; slot <= 3; ++slot) {
        if (std::none_of(users.begin(), users.end(),
                         [slot](const auto& u) { return u->GetSlot() == slot; }))
            slots.push_back(slot);
    }
    return slots;
}

std::vector<std::string> MendPlayerData(PlayerData& data) {
    std::vector<std::string> lines;
    if (!data.allUsers) return lines;
    const auto& users = *data.allUsers;
    for (size_t i = 0; i < users.size(); ++i) {
        const std::string at = "allUsers[" + std::to_string(i) + "]";
        const int32_t slot = users[i]->GetSlot();
        if (slot < 1 || slot > 3) {
            lines.push_back(at + " has slot " + std::to_string(slot) +
                            ", outside 1 to 3: kept, never chosen");
        } else if (std::any_of(users.begin(), users.begin() + static_cast<long>(i),
                               [slot](const auto& u) { return u->GetSlot() == slot; })) {
            lines.push_back(at + " repeats slot " + std::to_string(slot) + ": kept, never chosen");
        }
        for (const std::string& array : users[i]->FillShortArrays())
            lines.push_back(at + "." + array + " is shorter than its size: filled up");
    }
    for (int32_t slot : SlotsWithoutRecord(users))
        lines.push_back("no record has slot " + std::to_string(slot) + ": a fresh one is made");
    return lines;
}

// ---- the game manager's file ----

bool GameManager::Save() {
    platform.log.Line("Save");
    try {
        platform.dataFolder.Write(
            kFileName, EncodePlayerData(allUsers, isDataTransferedToUsers, isRewardFixedNow));
        return true;
    } catch (const DataFolderError& e) {
        // The folder's write leaves the previous file whole; the game goes on and says so.
        platform.log.Warning(std::string("Save failed: ") + e.what());
        if (onSaveFailed) onSaveFailed();
        return false;
    }
}

void GameManager::Load() {
    platform.log.Line("Load");
    if (!platform.dataFolder.Exists(kFileName)) return;
    platform.log.Line("File Exists");
    PlayerData data;
    try {
        const std::optional<Bytes> bytes = platform.dataFolder.Read(kFileName);
        if (!bytes) throw FormatError("the file cannot be opened");
        data = DecodePlayerData(*bytes);
    } catch (const std::exception& e) {
        platform.log.Line(std::string("Catch Load fail ") + e.what());
        throw std::runtime_error(std::string("the save file cannot be read: ") + e.what());
    }
    if (data.allUsers) {
        // Every screen works on every file that loads: each slot has its record, each record
        // its arrays in full.
        for (const std::string& line : MendPlayerData(data)) platform.log.Line(line);
        for (const auto& u : *data.allUsers) u->SetPlatform(platform);
        for (int32_t slot : SlotsWithoutRecord(*data.allUsers))
            data.allUsers->push_back(std::make_shared<User>(slot, platform));
        allUsers = std::move(data.allUsers);
    } else {
        platform.log.Line("All Users is Null");
        MakeNewUsers();
    }
    isDataTransferedToUsers = data.isDataTransferedToUsers;
    isRewardFixedNow = data.isRewardFixed;
}

void GameManager::DeleteFile() {
    // Only a file that failed to load is given up: keep it beside the new one, so that its
    // contents can still be recovered, under a name that says when it was found unreadable.
    std::string stamp;
    for (char c : platform.clock.Now().ToString().substr(0, 19)) {
        if (std::isdigit(static_cast<unsigned char>(c))) stamp += c;
    }
    std::string aside =
        std::string(kFileName) + ".unreadable-" + stamp.substr(0, 8) + "-" + stamp.substr(8);
    for (int n = 2; platform.dataFolder.Exists(aside); ++n) {
        aside = std::string(kFileName) + ".unreadable-" + stamp.substr(0, 8) + "-" +
                stamp.substr(8) + "-" + std::to_string(n);
    }
    if (platform.dataFolder.Rename(kFileName, aside)) {
        platform.log.Line("Moved the unreadable save file to " + aside);
    } else {
        platform.log.Warning(
            "Cannot move the unreadable save file aside; the next save replaces it");
    }
}

}  // namespace wr
