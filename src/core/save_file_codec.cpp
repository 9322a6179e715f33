// The records to the object graph of the file and back, as the schema lists their members.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/nrbf/reader.h"
#include "core/nrbf/writer.h"
#include "core/save_file.h"
#include "core/save_file_schema.h"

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
using Schema = SaveFileSchema;

// Folds kind 3 into Local, so FromDateTime writes such a time back as a plain local time: the
// ticks stay, the mark of the repeated hour does not.
DateTime ToDateTime(const Value& v) {
    const uint8_t kind = v.DateTimeKind();
    // Kind 3 is a local time in the hour that a change from summer time repeats.
    return {v.Ticks(), kind == 3 ? DateTimeKind::Local : static_cast<DateTimeKind>(kind)};
}

Value FromDateTime(DateTime d) {
    return Value::DateTime(d.ticks, static_cast<uint8_t>(d.kind));
}

// ---- writing ----

class Encoder {
  public:
    // Good for one call, since Finish takes the builder's contents. The root's id is reserved
    // first because MembersOf adds the users, rewards, words and texts to the builder before the
    // root object itself exists.
    Bytes Run(const PlayerData& data) {
        const int32_t root = b_.NewId();
        b_.Set(root, Class("PlayerData", Schema::kLibrary, MembersOf(data)));
        return nrbf::Write(std::move(b_).Finish(root));
    }

  private:
    struct Member {
        std::string_view name;
        Value value;
        MemberType type;  // of a present value
    };

    // The type of each field picks the Encode overload, and the overloads for users and rewards
    // come back here for their own members. An object's children are therefore in the builder
    // before the object is. The names are views, so the schema's texts must outlive the members.
    template <class T>
    std::vector<Member> MembersOf(const T& object) {
        std::vector<Member> members;
        Schema::Members(object, [&](const char* name, const auto& field) {
            members.push_back({name, Encode(field), Schema::TypeOf(field)});
        });
        return members;
    }

    // The class metadata for these members: as the records' own writing does, an absent value
    // is written as null under the type Object. Made once per pattern of absent values.
    ClassObject Class(std::string_view name, const std::string& library,
                      const std::vector<Member>& members) {
        uint32_t absent = 0;
        std::vector<Value> values;
        for (size_t i = 0; i < members.size(); ++i) {
            // Bit i is set when member i is null: with members 0 and 2 absent the mask is binary
            // 101, or 5. The 32 bits set the limit on how many members a class may list.
            absent |= (members[i].value.IsNull() ? 1u : 0u) << i;
            values.push_back(members[i].value);
        }
        // Objects with the same class name and mask share one ClassInfo, which lets the writer
        // refer to the layout by id. The member names are not part of the key, so a class name
        // must come with the same members in the same order each time.
        for (const Known& k : known_) {
            if (k.absent == absent && k.name == name) return {k.info, std::move(values)};
        }
        ClassInfo info{std::string(name), library, {}, {}};
        for (const Member& m : members) {
            info.memberNames.emplace_back(m.name);
            info.memberTypes.push_back(m.value.IsNull() ? MemberType::Of(BinaryType::Object)
                                                        : m.type);
        }
        // A User with an absent text and one without get separate entries, because the absent
        // member is declared as Object in one layout and as String in the other.
        known_.push_back(Known{std::string(name), absent, b_.Info(std::move(info))});
        return {known_.back().info, std::move(values)};
    }

    Value Encode(int32_t i) { return Value::Int32(i); }
    Value Encode(bool b) { return Value::Bool(b); }
    Value Encode(float f) { return Value::Single(f); }
    Value Encode(DateTime d) { return FromDateTime(d); }
    // Absent and empty stay distinct: an absent text becomes null, an empty one is still a String
    // object, and Text() in the decoder keeps them apart when reading.
    Value Encode(const std::optional<std::string>& s) { return s ? b_.String(*s) : Value::Null(); }

    Value Encode(const std::optional<std::vector<int32_t>>& a) {
        if (!a) return Value::Null();
        // The length is stated apart from the values, so the loop has to append exactly one value
        // for each entry.
        ArrayObject array{Schema::TypeOf(int32_t{}), static_cast<int32_t>(a->size()), {}};
        for (int32_t v : *a) array.values.push_back(Value::Int32(v));
        return b_.Add(std::move(array));
    }

    Value Encode(const std::optional<std::vector<std::string>>& a) {
        if (!a) return Value::Null();
        ArrayObject array{MemberType::Of(BinaryType::String), static_cast<int32_t>(a->size()), {}};
        for (const std::string& s : *a) array.values.push_back(b_.String(s));
        return b_.Add(std::move(array));
    }

    Value Encode(const std::optional<std::vector<std::shared_ptr<User>>>& users) {
        if (!users) return Value::Null();
        ArrayObject array{
            MemberType::Class("User", Schema::kLibrary), static_cast<int32_t>(users->size()), {}};
        for (const auto& u : *users) {
            array.values.push_back(u ? b_.Add(Class("User", Schema::kLibrary, MembersOf(*u)))
                                     : Value::Null());
        }
        return b_.Add(std::move(array));
    }

    Value Encode(const std::vector<std::shared_ptr<Reward>>& rewards) {
        std::vector<Value> items;
        for (const auto& r : rewards) items.push_back(r ? EncodeReward(*r) : Value::Null());
        return List("Reward", std::move(items));
    }

    Value Encode(const std::vector<Word>& words) {
        std::vector<Value> items;
        for (const Word& w : words) {
            // The stored form has the priority first and the index second, the reverse of the Word
            // constructor that the decoder calls.
            const Schema::StoredWord stored{w.GetPriority(), w.GetIndex()};
            items.push_back(b_.Add(Class("Word", Schema::kLibrary, MembersOf(stored))));
        }
        return List("Word", std::move(items));
    }

    // A reward's members in the written order of its class.
    Value EncodeReward(const Reward& r) {
        // MembersOf gives the schema's order, and the loops below pick from it in the order of the
        // class. A member that RewardOrder does not name is left out of the file.
        const std::vector<Member> declared = MembersOf(r);
        std::vector<Member> written;
        for (std::string_view name : Schema::RewardOrder(r.ClassName())) {
            for (const Member& m : declared)
                if (m.name == name) written.push_back(m);
        }
        return b_.Add(Class(r.ClassName(), Schema::kLibrary, written));
    }

    // The standard generic list: its item array (capacity = size here), size and change counter.
    Value List(std::string_view item, std::vector<Value> items) {
        // Read before the move in the next statement empties `items`; the list's size field needs
        // it again afterwards.
        const auto size = static_cast<int32_t>(items.size());
        const Value array = b_.Add(ArrayObject{
            MemberType::Class(std::string(item), Schema::kLibrary), size, std::move(items)});
        // Matched to Schema::ListMembers by position, so both must keep the order array, size,
        // counter. Four rewards give an array of four places, size 4 and counter 0.
        const Value values[] = {array, Value::Int32(size), Value::Int32(0)};
        std::vector<Member> members;
        size_t i = 0;
        for (const auto& [name, type] : Schema::ListMembers(item))
            members.push_back({name, values[i++], type});
        return b_.Add(Class(Schema::ListClass(item), "", members));
    }

    // One class layout already handed to the builder, with the name and null mask it was made for.
    // The name is a copy, as the caller's view may not last as long as the encoder.
    struct Known {
        std::string name;
        uint32_t absent;
        std::shared_ptr<const ClassInfo> info;
    };
    std::vector<Known> known_;
    nrbf::GraphBuilder b_;
};

// ---- reading ----

class Decoder {
  public:
    // Parses the whole file into the graph first; Run then only walks it. The budget grows with
    // the file: 1000 bytes give 16 * 1000 + 65536 = 81536 units for Charge to spend.
    explicit Decoder(std::span<const uint8_t> bytes)
        : graph_(nrbf::Read(bytes, Schema::DeclaredType)), budget_(16 * bytes.size() + 65536) {}

    PlayerData Run() {
        const auto* root = Find<ClassObject>(Value::Ref(graph_.rootId));
        if (!root || root->info->name != "PlayerData") {
            throw FormatError("the root is a " +
                              (root ? root->info->name : std::string("text or array")) +
                              ", not a PlayerData");
        }
        PlayerData data;
        // The root has no parent, so its path is empty and messages start at the member name, as
        // in "allUsers[0]".
        Read(Place{*root, nullptr, {}, -1}, data);
        return data;
    }

  private:
    // A class object and the way to it from the root; the way is spelt out only for a message.
    struct Place {
        const ClassObject& object;
        // Points at the caller's Place, usually a local variable, so a Place may be passed down
        // but must not be kept after the call that made its parent returns.
        const Place* parent;
        std::string_view member;
        int32_t index;

        std::string Where() const { return parent ? Path(*parent, member, index) : std::string(); }
    };

    // "allUsers[0].playerRewardList[3]": member `member` (entry `index`, if any) of `p`.
    static std::string Path(const Place& p, std::string_view member, int32_t index = -1) {
        // Recurses up to the root through Where(). For entry 3 of playerRewardList in the first
        // user, the parent yields "allUsers[0]", then the dot, the member and "[3]" are added. The
        // root's empty path gets no dot.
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

    // Every member of `object` that the schema lists, from the class object at `p`.
    template <class T>
    void Read(const Place& p, T& object) {
        // Members are found by name, so their order in the file does not matter and ones the
        // schema does not list are ignored. The field's type picks the Take overload, and those
        // for users and words call Read again one level down.
        Schema::Members(
            object, [&](const char* name, auto& field) { Take(p, name, Member(p, name), field); });
    }

    // Every value taken costs one unit and every character copied another: an object that the
    // file refers to from many places cannot make reading cost more than the file's size allows.
    void Charge(size_t units) {
        // Compared before subtracting, since the budget is unsigned and would wrap round to a huge
        // number instead of going below zero.
        if (units > budget_)
            throw FormatError("the file refers to its objects more often than a save can");
        budget_ -= units;
    }

    // The object of kind T that `v` refers to, or null for anything else.
    template <typename T>
    const T* Find(const Value& v) const {
        if (v.kind != Value::Kind::Reference) return nullptr;
        // An id that no object in the graph has also ends as null, so callers report it just like
        // an object of the wrong kind.
        const nrbf::Object* o = graph_.objects.Find(v.id);
        return o ? std::get_if<T>(o) : nullptr;
    }

    // Entry `index` of member `member` of `p`, which must be a class object.
    Place Entry(const Value& v, const Place& p, std::string_view member, int32_t index) {
        // Each visit is charged, even to an object already seen, because its members are read
        // afresh every time.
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
        // Names and values run in parallel, so the position of the name is that of the value. A
        // missing member ends the load instead of leaving a default in place.
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return p.object.values[i];
        }
        const std::string where = p.Where();
        throw FormatError((where.empty() ? "" : where + " ") + "(" + p.object.info->name +
                          ") has no member " + std::string(name));
    }

    // The type must match exactly and nothing is converted: an Int32 stored where the schema has a
    // float is refused.
    Value Primitive(const Place& p, std::string_view name, const Value& v, PrimitiveType type) {
        if (!v.Is(type)) {
            throw FormatError(Path(p, name) + " is not of type " + nrbf::PrimitiveTypeName(type));
        }
        return v;
    }

    void Take(const Place& p, std::string_view name, const Value& v, int32_t& out) {
        out = Primitive(p, name, v, PrimitiveType::Int32).AsInt32();
    }
    void Take(const Place& p, std::string_view name, const Value& v, bool& out) {
        out = Primitive(p, name, v, PrimitiveType::Boolean).bits != 0;
    }
    void Take(const Place& p, std::string_view name, const Value& v, float& out) {
        out = Primitive(p, name, v, PrimitiveType::Single).AsSingle();
    }
    void Take(const Place& p, std::string_view name, const Value& v, DateTime& out) {
        out = ToDateTime(Primitive(p, name, v, PrimitiveType::DateTime));
    }
    void Take(const Place& p, std::string_view name, const Value& v,
              std::optional<std::string>& out) {
        out = Text(v, p, name);
    }

    // The text that `v` holds (entry `index` of member `name` of `p`, if any); nothing for null.
    std::optional<std::string> Text(const Value& v, const Place& p, std::string_view name,
                                    int32_t index = -1) {
        if (v.IsNull()) return std::nullopt;
        const auto* s = Find<StringObject>(v);
        if (!s) throw FormatError(Path(p, name, index) + " is not a String");
        // Charged per reference, since each one makes its own copy: a text of 1000 characters used
        // by 50 entries costs 50000 units here, though the file holds it once.
        Charge(s->text.size());
        return s->text;
    }

    // The array that `v` holds, or nothing for null; `element` is a class name, or "" for the
    // primitive and string arrays, which are checked element by element.
    const ArrayObject* Array(const Place& p, std::string_view name, const Value& v,
                             std::string_view element) {
        if (v.IsNull()) return nullptr;
        const auto* a = Find<ArrayObject>(v);
        if (!a) throw FormatError(Path(p, name) + " is not an array");
        // Only the class name of the declared element type is compared, not its library. What the
        // entries really are is left to the callers, as an array of Reward holds objects of the
        // concrete classes.
        if (!element.empty() &&
            !(a->element.binaryType == BinaryType::Class && a->element.className == element)) {
            throw FormatError(Path(p, name) + " is not an array of " + std::string(element));
        }
        // Charged before the callers reserve memory for that length. A run of nulls takes one
        // short record, so a small file can declare a very long array: in a file of 1000 bytes, a
        // length of 1000000 throws here.
        Charge(static_cast<size_t>(a->length));
        return a;
    }

    void Take(const Place& p, std::string_view name, const Value& v,
              std::optional<std::vector<int32_t>>& out) {
        const ArrayObject* a = Array(p, name, v, "");
        // A null array leaves `out` without a value, while an array of length 0 gives an empty
        // vector; the encoder writes the two differently as well.
        out.reset();
        if (!a) return;
        out.emplace();
        out->reserve(static_cast<size_t>(a->length));
        for (int32_t i = 0; i < a->length; ++i) {
            const Value e = a->At(i);
            if (!e.Is(PrimitiveType::Int32))
                throw FormatError(Path(p, name) + " is not an array of Int32");
            out->push_back(e.AsInt32());
        }
    }

    void Take(const Place& p, std::string_view name, const Value& v,
              std::optional<std::vector<std::string>>& out) {
        const ArrayObject* a = Array(p, name, v, "");
        out.reset();
        if (!a) return;
        // Checked once for the whole array, so an array of Object is refused even if it holds only
        // texts. Text() then checks each entry and names its index on failure.
        if (a->element.binaryType != BinaryType::String) {
            throw FormatError(Path(p, name) + " is not an array of String");
        }
        out.emplace();
        out->reserve(static_cast<size_t>(a->length));
        for (int32_t i = 0; i < a->length; ++i) {
            // A null entry matches no list status, as an empty text does.
            out->push_back(Text(a->At(i), p, name, i).value_or(""));
        }
    }

    void Take(const Place& p, std::string_view name, const Value& v,
              std::optional<std::vector<std::shared_ptr<User>>>& out) {
        const ArrayObject* users = Array(p, name, v, "User");
        // Leaves `out` as it was, without a value in a new PlayerData; GameManager::Load takes
        // that as the sign to make new users.
        if (!users) return;
        out.emplace();
        for (int32_t i = 0; i < users->length; ++i) {
            const Place at = Entry(users->At(i), p, name, i);
            // The array's element type is only a declaration, so each entry's own class is checked
            // too.
            if (at.object.info->name != "User") {
                throw FormatError(at.Where() + " is a " + at.object.info->name + ", not a User");
            }
            // A new record is made for every entry, so two entries that refer to one object in the
            // file become two independent users.
            std::shared_ptr<User> u = Schema::NewUser();
            Read(at, *u);
            out->push_back(std::move(u));
        }
    }

    void Take(const Place& p, std::string_view name, const Value& v,
              std::vector<std::shared_ptr<Reward>>& out) {
        List(p, name, v, "Reward", [&](const Place& at) {
            const std::string& cls = at.object.info->name;
            std::shared_ptr<Reward> r = Schema::MakeReward(cls);
            if (!r) throw FormatError(at.Where() + " is a " + cls + ", which is not a reward");
            // Read() would demand every listed member, so the members are walked here instead: a
            // class that keeps no place has no myX and myY to find, and those fields keep what
            // MakeReward gave them.
            Schema::Members(*r, [&](const char* member, auto& field) {
                const std::string_view m = member;
                if (Schema::KeepsPlace(cls) || (m != "myX" && m != "myY"))
                    Take(at, m, Member(at, m), field);
            });
            out.push_back(std::move(r));
        });
    }

    void Take(const Place& p, std::string_view name, const Value& v, std::vector<Word>& out) {
        List(p, name, v, "Word", [&](const Place& at) {
            if (at.object.info->name != "Word") {
                throw FormatError(at.Where() + " is a " + at.object.info->name + ", not a Word");
            }
            Schema::StoredWord stored;
            Read(at, stored);
            // The index goes first here: a stored priority of 5 and index of 12 become Word(12,
            // 5). Swapping the two would compile without complaint, since both are numbers.
            out.emplace_back(stored.index, stored.priority);
        });
    }

    // The entries of a generic list of `item`; a null list reads as an empty one.
    template <typename F>
    void List(const Place& p, std::string_view name, const Value& v, std::string_view item,
              F&& each) {
        // The entries are appended by the callers and `out` is not cleared, so it has to be empty
        // on entry.
        if (v.IsNull()) return;
        const Place list = Entry(v, p, name, -1);
        if (Schema::ListItemClass(list.object.info->name) != item) {
            throw FormatError(list.Where() + " is a " + list.object.info->name +
                              ", not a list of " + std::string(item));
        }
        const ArrayObject* items = Array(list, "_items", Member(list, "_items"), item);
        int32_t size = 0;
        Take(list, "_size", Member(list, "_size"), size);
        // The array may have more places than the list has entries, as a .NET list grows ahead of
        // its use: size 3 in 4 places reads entries 0 to 2 and ignores the last. Size 5 in 4
        // places throws, as does a negative size or a null array.
        if (!items || size < 0 || size > items->length) {
            throw FormatError(list.Where() + " holds " + std::to_string(size) + " entries in " +
                              (items ? std::to_string(items->length) : "no") + " places");
        }
        // The entry's path is built from `p` and not from the inner array, so a message says
        // "playerRewardList[3]" without "_items". It also keeps the parent pointer on a Place that
        // outlives this call.
        for (int32_t i = 0; i < size; ++i) each(Entry(items->At(i), p, name, i));
    }

    // Places and the pointers from Find lead into this graph, so it stays unchanged while Run
    // works. Texts and numbers are copied out, and the returned PlayerData does not depend on it.
    nrbf::Graph graph_;
    // Units left for the whole load; shared by all reads and never refilled.
    size_t budget_;
};

}  // namespace

Bytes EncodePlayerData(const std::optional<std::vector<std::shared_ptr<User>>>& allUsers,
                       bool isDataTransferedToUsers, bool isRewardFixed) {
    // Copies the list of pointers but not the users, which are read in place; they must not change
    // until the bytes are returned.
    return Encoder().Run({allUsers, isDataTransferedToUsers, isRewardFixed});
}

PlayerData DecodePlayerData(std::span<const uint8_t> bytes) {
    return Decoder(bytes).Run();
}

}  // namespace wr
