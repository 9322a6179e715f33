/*
 * Turns the bytes of a remoting stream into a Graph in one forward pass. Run checks the header,
 * then takes top-level records until MessageEnd, handing object records to ObjectRecord, which
 * passes them on to Class and Array; these call ValueRecord for members and elements, and
 * ValueRecord calls ObjectRecord again for an object written in place. The helpers share one read
 * position, so fields must be read in the order in which the format stores them. Library names and
 * class layouts are remembered by id as they go by, since later records name them by id alone.
 * References are checked once the stream has ended.
 */
#include "core/nrbf/reader.h"

#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/nrbf/records.h"

namespace wr::nrbf {

namespace {

// Spreads ids over the buckets: they come from the file and may be chosen to collide.
struct IdHash {
    // The low bits of a product depend only on the low bits of the id, so ids that are multiples
    // of a large power of two would still agree there after the multiplication. The shift and xor
    // bring higher bits down into them.
    size_t operator()(int32_t id) const {
        const uint64_t x = static_cast<uint32_t>(id) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x ^ (x >> 29));
    }
};

// Deeper than any save and shallow enough for the stack of the smallest phone.
constexpr int kMaxDepth = 64;

// Holds the state of one read. Run moves the graph out at the end, so an instance serves for a
// single call.
class Reader {
  public:
    Reader(std::span<const uint8_t> bytes, const Layout& layout) : in_(bytes), layout_(layout) {}

    Graph Run() {
        if (Record() != RecordType::SerializedStreamHeader)
            Fail("the file does not start with a stream header");
        graph_.rootId = Int32();
        Int32();  // header id
        const int32_t major = Int32();
        const int32_t minor = Int32();
        if (major != 1 || minor != 0) {
            Fail("unsupported format version " + std::to_string(major) + "." +
                 std::to_string(minor));
        }
        for (;;) {
            // Kept so that the error for a record refused below names the byte of its type and not
            // the one after it.
            const size_t start = pos_;
            const RecordType type = Record();
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                Library();
                continue;
            }
            if (!ObjectRecord(type, 0)) {
                pos_ = start;
                Fail("record " + std::to_string(static_cast<int>(type)) +
                     " cannot stand at the top level");
            }
        }
        // The root id came from the header, before any object was read, so it can only be checked
        // now.
        if (!graph_.objects.contains(graph_.rootId)) {
            Fail("the root object " + std::to_string(graph_.rootId) + " is missing");
        }
        CheckReferences();
        // The graph is a member and not a local variable, so without std::move the return would
        // copy it.
        return std::move(graph_);
    }

  private:
    // The byte reported is wherever pos_ stands, which is past a field already read; callers that
    // want the start of a record set pos_ back first.
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError(what + " (at byte " + std::to_string(pos_) + ")");
    }

    // Compares with the bytes left instead of adding n to pos_, which a huge n could overflow.
    // pos_ never passes the end, because it advances only after a check here or in Array, so the
    // subtraction cannot wrap.
    void Need(size_t n) const {
        if (in_.size() - pos_ < n) {
            Fail("the file ends early: " + std::to_string(n) + " more bytes needed");
        }
    }
    uint64_t Bits(int size) {
        Need(static_cast<size_t>(size));
        return Unchecked(size);
    }
    // `size` bytes that Need has already found there.
    uint64_t Unchecked(int size) {
        static_assert(std::endian::native == std::endian::little, "the format is little-endian");
        uint64_t v = 0;
        std::memcpy(&v, in_.data() + pos_, static_cast<size_t>(size));
        pos_ += static_cast<size_t>(size);
        return v;
    }
    uint8_t Byte() { return static_cast<uint8_t>(Bits(1)); }
    int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Bits(4))); }
    RecordType Record() { return static_cast<RecordType>(Byte()); }

    // A count that claims at least `perItem` bytes each from what is left.
    int32_t Count(const char* what, size_t perItem) {
        // With perItem 1 and 50 bytes left, a count of 51 is refused before a loop or an
        // allocation relies on it. Dividing the bytes left, instead of multiplying n, cannot
        // overflow; perItem must not be 0.
        const int32_t n = Int32();
        if (n < 0) Fail(std::string("negative ") + what);
        if (static_cast<size_t>(n) > (in_.size() - pos_) / perItem) {
            Fail(std::string(what) + " of " + std::to_string(n) +
                 " is longer than the rest of the file");
        }
        return n;
    }

    // The length comes in groups of seven bits, lowest first, with the top bit set while more
    // follow: 0xAC 0x02 gives 0x2C + (2 << 7) = 300. It counts bytes, not characters.
    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("a text length takes more than five bytes");
            const uint8_t b = Byte();
            length |= uint32_t{b & 0x7Fu} << shift;
            if (!(b & 0x80)) break;
        }
        if (length > 0x7FFFFFFF) Fail("a text length is negative");
        // Checked before the string is built, so a false length costs no memory.
        Need(length);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    // The lead byte tells how many bytes follow, and each of those adds six bits: 0xE2 0x82 0xAC
    // starts from 0xE2 & 0x0F = 2, becomes 0x82 and then 0x20AC.
    uint32_t Utf8Char() {
        const uint8_t lead = Byte();
        const int extra = lead < 0x80    ? 0
                          : lead >= 0xF0 ? 3
                          : lead >= 0xE0 ? 2
                          : lead >= 0xC0 ? 1
                                         : -1;
        if (extra < 0) Fail("a Char is not valid UTF-8");
        // The mask narrows as the sequence grows: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes.
        uint32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (int i = 0; i < extra; ++i) {
            const uint8_t b = Byte();
            if ((b & 0xC0) != 0x80) Fail("a Char is not valid UTF-8");
            c = (c << 6) | (b & 0x3Fu);
        }
        return c;
    }

    // Null and String pass here, being codes of the format; TypeInfo and Primitive refuse them
    // where a raw value would have to follow.
    PrimitiveType PrimitiveCode() {
        const uint8_t code = Byte();
        const auto t = static_cast<PrimitiveType>(code);
        if (code == 0 || code == 4 || code > 18)
            Fail("unknown primitive type " + std::to_string(code));
        return t;
    }

    // Reads a raw value, with no record byte in front, of a type already known. Char is tested
    // first because its FixedSize is 0 too; the other types of size 0 (Decimal, Null and String)
    // are refused.
    Value Primitive(PrimitiveType t) {
        Value v{Value::Kind::Primitive, t, 0, 0};
        if (t == PrimitiveType::Char) {
            v.bits = Utf8Char();
        } else if (FixedSize(t) == 0) {
            Fail(std::string("primitive values of type ") + PrimitiveTypeName(t) +
                 " are not supported");
        } else {
            // Shorter types leave the upper bits zero, so an Int16 of -1 is held as 0xFFFF and is
            // not sign-extended.
            v.bits = Bits(FixedSize(t));
        }
        return v;
    }

    void Library() {
        const int32_t id = Int32();
        std::string name = Text();
        if (!libraries_.try_emplace(id, std::move(name)).second) {
            Fail("library id " + std::to_string(id) + " is declared twice");
        }
    }

    const std::string& LibraryName(int32_t id) {
        const auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail("library id " + std::to_string(id) + " was not declared");
        return it->second;
    }

    // Reads what belongs to a type byte: a primitive code, a class name, a class name with a
    // library id, or nothing. The library must have been declared earlier in the stream.
    MemberType TypeInfo(BinaryType b) {
        MemberType t = MemberType::Of(b);
        switch (b) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.primitive = PrimitiveCode();
                if (t.primitive == PrimitiveType::Null || t.primitive == PrimitiveType::String) {
                    Fail("a member type names primitive type " +
                         std::string(PrimitiveTypeName(t.primitive)));
                }
                break;
            case BinaryType::SystemClass:
                t.className = Text();
                break;
            case BinaryType::Class:
                t.className = Text();
                t.library = LibraryName(Int32());
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            // Callers cast the type byte without looking at it, so an unknown code is caught here.
            default:
                Fail("unknown member type " + std::to_string(static_cast<int>(b)));
        }
        return t;
    }

    // Ids are unique over the whole stream, whether an object stands at the top level or inside
    // another.
    void AddObject(int32_t id, Object object) {
        if (!graph_.objects.Add(id, std::move(object))) {
            Fail("object id " + std::to_string(id) + " is used twice");
        }
    }

    // Reads the object record of `type` (its type byte already read); false for other kinds.
    bool ObjectRecord(RecordType type, int depth) {
        // An object written in place comes back here one level deeper, by way of Class or Array
        // and ValueRecord, so this bounds the recursion: top-level objects have depth 0, and depth
        // 65 is refused.
        if (depth > kMaxDepth) Fail("objects are nested too deeply");
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                Class(type, depth);
                return true;
            case RecordType::BinaryObjectString: {
                // The id is read in a statement of its own because C++ does not fix the order in
                // which the arguments of one call are evaluated.
                const int32_t id = Int32();
                AddObject(id, StringObject{Text()});
                return true;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                Array(type, depth);
                return true;
            default:
                return false;
        }
    }

    // Reads one class instance. A ClassWithId record borrows the layout of an earlier object,
    // named by that object's id; the other kinds bring their own, which is stored for records to
    // come. The values follow in member order.
    void Class(RecordType type, int depth) {
        const int32_t id = Int32();
        std::shared_ptr<const ClassInfo> info;
        if (type == RecordType::ClassWithId) {
            const int32_t metadataId = Int32();
            const auto it = metadata_.find(metadataId);
            if (it == metadata_.end()) {
                Fail("object " + std::to_string(id) + " takes its class from object " +
                     std::to_string(metadataId) + ", which has none before it");
            }
            info = it->second;
        } else {
            auto fresh = std::make_shared<ClassInfo>();
            fresh->name = Text();
            const int32_t count = Count("a member count", 1);
            for (int32_t i = 0; i < count; ++i) fresh->memberNames.push_back(Text());
            const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                               type == RecordType::SystemClassWithMembersAndTypes;
            if (typed) {
                // The names have used up bytes since the count was checked, so it is checked again
                // before memory is reserved.
                Need(static_cast<size_t>(count));
                // The type bytes of all members come first and their details after them, hence two
                // passes. For an Int32 member and then a SystemClass member the stream holds 0, 3,
                // then 8, then the class name.
                std::vector<BinaryType> kinds;
                kinds.reserve(static_cast<size_t>(count));
                for (int32_t i = 0; i < count; ++i)
                    kinds.push_back(static_cast<BinaryType>(Byte()));
                for (BinaryType b : kinds) fresh->memberTypes.push_back(TypeInfo(b));
            } else {
                // This kind of record carries no types, and a primitive member has no record byte
                // to tell it by, so the values can only be read if the caller's layout knows each
                // member.
                for (const std::string& member : fresh->memberNames) {
                    std::optional<MemberType> t = layout_(fresh->name, member);
                    if (!t) {
                        Fail("class " + fresh->name +
                             " is written without member types and its member " + member +
                             " is not known");
                    }
                    fresh->memberTypes.push_back(std::move(*t));
                }
            }
            const bool system = type == RecordType::SystemClassWithMembers ||
                                type == RecordType::SystemClassWithMembersAndTypes;
            // The library id stands after the member details, so it cannot be resolved any
            // earlier.
            if (!system) fresh->library = LibraryName(Int32());
            // Stored before the values are read, because an object written in place among them may
            // already take its class from this one.
            metadata_.emplace(id, fresh);
            info = std::move(fresh);
        }
        // No reserve: a layout taken by id may claim more members than the bytes that follow.
        ClassObject object{info, {}};
        for (size_t i = 0; i < info->memberNames.size(); ++i) {
            const MemberType& t = info->memberTypes[i];
            // Primitive members are stored raw. The others are records: a null, a reference, a
            // boxed primitive or a whole object.
            object.values.push_back(t.binaryType == BinaryType::Primitive
                                        ? Primitive(t.primitive)
                                        : ValueRecord(depth, false).value);
        }
        // Added after its members, so objects written in place stand earlier in the table than the
        // object around them.
        AddObject(id, std::move(object));
    }

    void Array(RecordType type, int depth) {
        const int32_t id = Int32();
        ArrayObject a;
        if (type == RecordType::BinaryArray) {
            const auto kind = static_cast<BinaryArrayType>(Byte());
            if (kind > BinaryArrayType::RectangularOffset) Fail("unknown array kind");
            const int32_t rank = Int32();
            // With rank 1 there is one length and at most one lower bound, which the reads below
            // count on.
            if (rank != 1 || kind == BinaryArrayType::Rectangular ||
                kind == BinaryArrayType::RectangularOffset) {
                Fail("array " + std::to_string(id) + " has more than one dimension");
            }
            a.length = Int32();
            if (kind == BinaryArrayType::SingleOffset || kind == BinaryArrayType::JaggedOffset) {
                Int32();  // the lower bound: elements keep their order whatever it is
            }
            a.element = TypeInfo(static_cast<BinaryType>(Byte()));
        } else {
            // ArraySinglePrimitive has a primitive code after the length, which TypeInfo reads;
            // the string and object kinds fix the element type by themselves.
            a.length = Int32();
            a.element = type == RecordType::ArraySinglePrimitive ? TypeInfo(BinaryType::Primitive)
                        : type == RecordType::ArraySingleString
                            ? MemberType::Of(BinaryType::String)
                            : MemberType::Of(BinaryType::Object);
        }
        if (a.length < 0) Fail("array " + std::to_string(id) + " has a negative length");
        if (a.element.binaryType == BinaryType::Primitive) {
            const int size = FixedSize(a.element.primitive);
            // The fewest bytes an element can take; a Char needs at least one. With 10 bytes left,
            // 10 / 4 allows two Int32 elements, and a length of 3 is refused.
            const size_t least = size == 0 ? 1 : static_cast<size_t>(size);
            if (static_cast<size_t>(a.length) > (in_.size() - pos_) / least) {
                Fail("array " + std::to_string(id) + " of " + std::to_string(a.length) +
                     " elements is longer than the rest of the file");
            }
            const PrimitiveType t = a.element.primitive;
            if (size == 0) {
                for (int32_t i = 0; i < a.length; ++i) a.values.push_back(Primitive(t));
            } else {
                // The length was checked against the bytes left: read them without more checks.
                a.values.assign(static_cast<size_t>(a.length),
                                Value{Value::Kind::Primitive, t, 0, 0});
                for (Value& v : a.values) v.bits = Unchecked(size);
            }
        } else {
            // The length needs no bound here, since memory grows with the entries met and not with
            // the length: 1,000,000 elements given as one run of nulls leave `values` empty.
            int32_t i = 0;
            while (i < a.length) {
                const Element e = ValueRecord(depth, true);
                // Compared with the room left, because adding the run to i first could overflow.
                if (e.nulls > a.length - i)
                    Fail("null entries run past the end of array " + std::to_string(id));
                if (e.nulls > 0) {
                    // Only the position moves. The nulls become entries if a value follows; a run
                    // at the end stays out of `values`, and At gives null for it.
                    i += e.nulls;
                    continue;
                }
                // Nulls before a value are kept; a run of them counts against the file's size.
                Grow(a.values, static_cast<size_t>(i));
                a.values.push_back(e.value);
                ++i;
            }
        }
        AddObject(id, std::move(a));
    }

    // Pads `values` with nulls up to `size` and counts them over all arrays of the stream. In a
    // file of 200 bytes, a run of 1,000,000 nulls before a value exceeds 200 + 4096 and is refused
    // before the resize.
    void Grow(std::vector<Value>& values, size_t size) {
        if (size <= values.size()) return;
        materialisedNulls_ += size - values.size();
        if (materialisedNulls_ > in_.size() + 4096)
            Fail("the file holds more null entries than it can");
        values.resize(size);
    }

    // In an array, `nulls` above 0 means that `value` is not used, and 0 means one real element.
    // For a member it stays 0, and a null is the default `value`.
    struct Element {
        Value value;
        int32_t nulls = 0;  // a run of null elements, in arrays
    };

    // A member value or an array element given as a record, after any library records.
    Element ValueRecord(int depth, bool inArray) {
        // Goes round again only after a library record, which gives no value itself.
        for (;;) {
            const size_t start = pos_;
            const RecordType type = Record();
            switch (type) {
                case RecordType::BinaryLibrary:
                    Library();
                    continue;
                case RecordType::ObjectNull:
                    return inArray ? Element{{}, 1} : Element{};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) Fail("a run of nulls stands outside an array");
                    const int32_t n = type == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
                    if (n <= 0) Fail("a run of nulls has no length");
                    return {{}, n};
                }
                case RecordType::MemberReference:
                    return {Value::Ref(Int32())};
                case RecordType::MemberPrimitiveTyped:
                    return {Primitive(PrimitiveCode())};
                default: {
                    // An object written in place: its id is the first field of every such record.
                    Need(4);
                    // The bytes are looked at without moving pos_, because ObjectRecord reads the
                    // id again as the first field.
                    const int32_t id =
                        static_cast<int32_t>(static_cast<uint32_t>(in_[pos_]) |
                                             static_cast<uint32_t>(in_[pos_ + 1]) << 8 |
                                             static_cast<uint32_t>(in_[pos_ + 2]) << 16 |
                                             static_cast<uint32_t>(in_[pos_ + 3]) << 24);
                    if (!ObjectRecord(type, depth + 1)) {
                        pos_ = start;
                        Fail("record " + std::to_string(static_cast<int>(type)) +
                             " cannot hold a value");
                    }
                    return {Value::Ref(id)};
                }
            }
        }
    }

    // Runs after MessageEnd because a reference may point to an object further on. It throws
    // directly, as the position that Fail adds would be the end of the stream and not the place of
    // the reference.
    void CheckReferences() const {
        auto check = [&](const Value& v, int32_t owner) {
            if (v.kind == Value::Kind::Reference && !graph_.objects.contains(v.id)) {
                throw FormatError("object " + std::to_string(owner) + " refers to object " +
                                  std::to_string(v.id) + ", which the file does not hold");
            }
        };
        for (const auto& [id, object] : graph_.objects) {
            if (const auto* c = std::get_if<ClassObject>(&object)) {
                for (const Value& v : c->values) check(v, id);
            } else if (const auto* a = std::get_if<ArrayObject>(&object)) {
                for (const Value& v : a->values) check(v, id);
            }
        }
    }

    // The bytes and the layout function are borrowed, so both must outlive the reader.
    std::span<const uint8_t> in_;
    const Layout& layout_;
    size_t pos_ = 0;
    Graph graph_;
    std::unordered_map<int32_t, std::string, IdHash> libraries_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>, IdHash> metadata_;
    size_t materialisedNulls_ = 0;
};

}  // namespace

// The graph holds copies of names, texts and values, so the bytes are not needed once this
// returns.
Graph Read(std::span<const uint8_t> bytes, const Layout& layout) {
    return Reader(bytes, layout).Run();
}

}  // namespace wr::nrbf
