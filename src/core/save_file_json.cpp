// The save as JSON, for the save tool: the stored members by their stored names, as the schema
// lists them.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/save_file.h"
#include "core/save_file_schema.h"

namespace wr {

namespace {

using Json = nlohmann::ordered_json;
using Schema = SaveFileSchema;

// ---- writing ----

Json ToJson(int32_t i) {
    return i;
}
Json ToJson(bool b) {
    return b;
}
// JSON has no number for these; the tool writes them as text so that they read back.
Json ToJson(float f) {
    // Text is chosen before the cast because the library would write a NaN or infinite number as
    // null, which FromJson for a float refuses.
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // A double holds every float exactly, so the narrowing cast in FromJson gives back the same
    // value.
    return static_cast<double>(f);
}
Json ToJson(DateTime d) {
    return {{"ticks", d.ticks}, {"kind", static_cast<int>(d.kind)}};
}
// Json(*v) uses the library's own conversion, which covers texts and lists of numbers or texts.
// The list of users is optional too, but its elements need the schema, so it has a plain overload
// below, which the compiler prefers to this template. An absent value becomes null and an empty
// list stays [].
template <typename T>
Json ToJson(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

// The members of `object` as the schema lists them, into `json`.
template <class T>
Json& AddMembers(Json& json, const T& object);

Json ToJson(const std::vector<std::shared_ptr<Reward>>& rewards) {
    Json out = Json::array();
    for (const auto& r : rewards) {
        // The class goes in first and the ordered JSON keeps it there. The reader needs it to know
        // which record to make before it can fill in members.
        Json reward = {{"class", r->ClassName()}};
        out.push_back(AddMembers(reward, *r));
    }
    return out;
}
Json ToJson(const std::vector<Word>& words) {
    Json out = Json::array();
    for (const Word& w : words) {
        Json word = Json::object();
        // StoredWord takes the priority first and the index second, while Word's constructor in
        // the reader takes them the other way round.
        out.push_back(AddMembers(word, Schema::StoredWord{w.GetPriority(), w.GetIndex()}));
    }
    return out;
}
Json ToJson(const std::optional<std::vector<std::shared_ptr<User>>>& users) {
    if (!users) return nullptr;
    Json out = Json::array();
    for (const auto& u : *users) {
        Json user = Json::object();
        out.push_back(AddMembers(user, *u));
    }
    return out;
}

// Each member goes through the ToJson overload for its field type, and the overloads for lists
// call back into this function, so one call on the save reaches users, rewards and words. Keys
// already in the object, such as a reward's class, stay.
template <class T>
Json& AddMembers(Json& json, const T& object) {
    Schema::Members(object,
                    [&json](const char* name, const auto& field) { json[name] = ToJson(field); });
    return json;
}

// ---- reading ----

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
    // The place is a path that grows on the way down: "the save", then ".allUsers", "[0]" and
    // ".slot" give "the save.allUsers[0].slot is out of range".
    throw std::runtime_error(where + " " + what);
}

// A missing key is an error, while extra keys go unnoticed because nothing looks them up. The
// result refers into the given object and must not outlive it.
const Json& Field(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Bad(where, "is not an object");
    const auto it = object.find(key);
    if (it == object.end()) Bad(where, std::string("has no \"") + key + "\"");
    return *it;
}

// Both bounds are inclusive. A number written as 2.0 is a floating one to the library and is
// refused.
int64_t Integer(const Json& v, const std::string& where, int64_t low, int64_t high) {
    if (!v.is_number_integer()) Bad(where, "is not a whole number");
    // A plain conversion would wrap a huge unsigned number: 18446744073709551615 would become -1
    // and pass as an int32. Held at INT64_MAX, it fails the check below, since the callers' upper
    // bounds are all lower.
    const int64_t i =
        v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX ? INT64_MAX : v.get<int64_t>();
    if (i < low || i > high) Bad(where, "is out of range");
    return i;
}

// A JSON array (or null for absent) of entries that `each` reads.
template <typename F>
void Array(const Json& v, const std::string& where, F&& each) {
    // Null calls nothing, so the caller's list stays as it was before the call.
    if (v.is_null()) return;
    if (!v.is_array()) Bad(where, "is not an array or null");
    for (size_t i = 0; i < v.size(); ++i) each(v[i], where + "[" + std::to_string(i) + "]");
}

template <class T>
void ReadMembers(const Json& json, const std::string& where, T& object);

void FromJson(const Json& v, const std::string& at, int32_t& out) {
    out = static_cast<int32_t>(Integer(v, at, INT32_MIN, INT32_MAX));
}
void FromJson(const Json& v, const std::string& at, bool& out) {
    if (!v.is_boolean()) Bad(at, "is not true or false");
    out = v.get<bool>();
}
void FromJson(const Json& v, const std::string& at, float& out) {
    // Whole numbers count as well, so 5 reads as 5.0. A value of another JSON type equals none of
    // the three texts and ends in the error.
    if (v.is_number()) {
        out = static_cast<float>(v.get<double>());
    } else if (v == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
    } else if (v == "Infinity") {
        out = std::numeric_limits<float>::infinity();
    } else if (v == "-Infinity") {
        out = -std::numeric_limits<float>::infinity();
    } else {
        Bad(at, "is not a number");
    }
}
void FromJson(const Json& v, const std::string& at, DateTime& out) {
    const int64_t ticks = Integer(Field(v, "ticks", at), at + ".ticks", 0, (int64_t{1} << 62) - 1);
    // The range is checked before the cast, so a kind of 3 throws instead of becoming a
    // DateTimeKind without a name.
    out = {ticks, static_cast<DateTimeKind>(Integer(Field(v, "kind", at), at + ".kind", 0, 2))};
}
void FromJson(const Json& v, const std::string& at, std::optional<std::string>& out) {
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) Bad(at, "is not a text or null");
    out = v.get<std::string>();
}
void FromJson(const Json& v, const std::string& at, std::optional<std::vector<int32_t>>& out) {
    out.reset();
    // The list must exist before Array runs, because the lambda appends through it. Null leaves it
    // absent, and [] leaves it present but empty.
    if (!v.is_null()) out.emplace();
    Array(v, at, [&](const Json& e, const std::string& w) {
        out->push_back(static_cast<int32_t>(Integer(e, w, INT32_MIN, INT32_MAX)));
    });
}
void FromJson(const Json& v, const std::string& at, std::optional<std::vector<std::string>>& out) {
    out.reset();
    if (!v.is_null()) out.emplace();
    Array(v, at, [&](const Json& e, const std::string& w) {
        if (!e.is_string()) Bad(w, "is not a text");
        out->push_back(e.get<std::string>());
    });
}
// This list cannot be absent, so null and [] both add nothing. Entries are appended without
// clearing, so the target has to start empty.
void FromJson(const Json& v, const std::string& at, std::vector<std::shared_ptr<Reward>>& out) {
    Array(v, at, [&](const Json& e, const std::string& w) {
        const Json& cls = Field(e, "class", w);
        // A class that is not text gives null just as an unknown name does, and both end in the
        // same error.
        std::shared_ptr<Reward> r =
            cls.is_string() ? Schema::MakeReward(cls.get<std::string>()) : nullptr;
        if (!r) Bad(w + ".class", "is not one of the seven reward classes");
        ReadMembers(e, w, *r);
        out.push_back(std::move(r));
    });
}
void FromJson(const Json& v, const std::string& at, std::vector<Word>& out) {
    Array(v, at, [&](const Json& e, const std::string& w) {
        Schema::StoredWord stored;
        ReadMembers(e, w, stored);
        out.emplace_back(stored.index, stored.priority);
    });
}
void FromJson(const Json& v, const std::string& at,
              std::optional<std::vector<std::shared_ptr<User>>>& out) {
    out.reset();
    if (v.is_null()) return;
    out.emplace();
    Array(v, at, [&](const Json& e, const std::string& w) {
        std::shared_ptr<User> u = Schema::NewUser();
        ReadMembers(e, w, *u);
        out->push_back(std::move(u));
    });
}

// Members are looked up by name, so their order in the JSON does not matter. The first bad or
// missing one throws and ends the whole read.
template <class T>
void ReadMembers(const Json& json, const std::string& where, T& object) {
    Schema::Members(object, [&](const char* name, auto& field) {
        FromJson(Field(json, name, where), where + "." + name, field);
    });
}

}  // namespace

nlohmann::ordered_json SaveToJson(const PlayerData& data) {
    Json json = Json::object();
    return AddMembers(json, data);
}

// The record is local until the end, so a failed read throws and the caller gets no half-filled
// save.
PlayerData SaveFromJson(const nlohmann::ordered_json& json) {
    PlayerData data;
    ReadMembers(json, "the save", data);
    return data;
}

}  // namespace wr
