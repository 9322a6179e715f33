#pragma once
// The object model of a .NET remoting binary stream ([MS-NRBF]): objects by id, their class
// metadata and their member values. The reader fills it from bytes and the writer turns it back
// into records; the meaning of the objects belongs to the save file above this layer.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace wr::nrbf {

// A stream that cannot be read, or a graph that cannot be written; the text says what and where.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The format's primitive type codes (value 4 is unused by the standard).
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// How a member or an array element is typed in class metadata.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

const char* PrimitiveTypeName(PrimitiveType type);

// The declared type of a member or of an array's elements.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
    std::string className;                          // for SystemClass and Class
    std::string library;                            // for Class: the library's full name

    static MemberType Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static MemberType Of(BinaryType b) { return {b, PrimitiveType::Null, {}, {}}; }
    static MemberType PrimitiveArrayOf(PrimitiveType p) {
        return {BinaryType::PrimitiveArray, p, {}, {}};
    }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    friend bool operator==(const MemberType&, const MemberType&) = default;
};

// A member's value or an array element: null, a primitive held in its bits, or an object by id.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    uint64_t bits = 0;  // the primitive's little-endian bytes; a Char holds its code point
    int32_t id = 0;     // the object referred to

    static Value Null() { return {}; }
    static Value Ref(int32_t id) { return {Kind::Reference, PrimitiveType::Null, 0, id}; }
    static Value Bool(bool b) { return {Kind::Primitive, PrimitiveType::Boolean, b ? 1u : 0u, 0}; }
    static Value Int32(int32_t i);
    static Value Single(float f);
    // A DateTime's 8 bytes: ticks in the low 62 bits, the kind in the top two.
    static Value DateTime(int64_t ticks, uint8_t kind);

    bool IsNull() const { return kind == Kind::Null; }
    bool Is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    float AsSingle() const;
    int64_t Ticks() const;
    uint8_t DateTimeKind() const { return static_cast<uint8_t>(bits >> 62); }
};

// A class's name, library and members, shared by every object of the same layout.
struct ClassInfo {
    std::string name;
    std::string library;  // empty for the system library
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;

    bool IsSystem() const { return library.empty(); }
    friend bool operator==(const ClassInfo&, const ClassInfo&) = default;
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // in the order of info->memberNames
};

struct StringObject {
    std::string text;
};

// A single-dimension array. Elements past `values` up to `length` are null: a trailing run of
// nulls costs the stream a few bytes whatever its length, and keeps costing nothing here.
struct ArrayObject {
    MemberType element;
    int32_t length = 0;
    std::vector<Value> values;

    Value At(int32_t i) const {
        return i < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(i)] : Value{};
    }
};

using Object = std::variant<ClassObject, StringObject, ArrayObject>;

// The objects of a graph by id, in the order added. Ids come from the file and may be chosen to
// collide, so they are spread before probing; a flat table keeps a save's few hundred objects
// free of an allocation each.
class ObjectTable {
  public:
    // False, and nothing added, when the id is taken.
    bool Add(int32_t id, Object object);
    void Set(int32_t id, Object object);
    const Object* Find(int32_t id) const;
    Object* Find(int32_t id) { return const_cast<Object*>(std::as_const(*this).Find(id)); }
    bool contains(int32_t id) const { return Find(id) != nullptr; }
    // The object `id`, which must exist.
    Object& at(int32_t id);
    // The position of object `id` in the order added, or -1.
    int32_t IndexOf(int32_t id) const;
    size_t size() const { return entries_.size(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    size_t Slot(int32_t id) const;
    void Grow();

    std::vector<std::pair<int32_t, Object>> entries_;
    std::vector<int32_t> slots_;  // 1 + the entry's position; 0 for a free slot
};

struct Graph {
    int32_t rootId = 0;
    ObjectTable objects;

    // The object `id`, which must exist; `where` names the referring place for the error.
    const Object& At(int32_t id, const std::string& where) const;
};

// Builds a graph for writing: ids in the order objects are added, each distinct text once.
class GraphBuilder {
  public:
    GraphBuilder() = default;
    GraphBuilder(const GraphBuilder&) = delete;
    GraphBuilder& operator=(const GraphBuilder&) = delete;

    // Reserves an id, so that a parent can be added before the children that it refers to.
    int32_t NewId() { return nextId_++; }
    void Set(int32_t id, Object object) { graph_.objects.Set(id, std::move(object)); }
    Value Add(Object object);
    // The string object holding `text`, shared by every place that holds the same text.
    Value String(const std::string& text);
    // The metadata object for a layout, shared by every object of that layout.
    std::shared_ptr<const ClassInfo> Info(ClassInfo info);

    Graph Finish(int32_t rootId) &&;

  private:
    Graph graph_;
    int32_t nextId_ = 1;
    std::unordered_map<std::string, int32_t> strings_;
    std::vector<std::shared_ptr<const ClassInfo>> infos_;
};

}  // namespace wr::nrbf
