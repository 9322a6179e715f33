/*
 * Writes a Graph as the bytes of a remoting stream. Starting from the root, Run takes ids from a
 * queue and writes each object as a top-level record; values that refer to other objects become
 * references, and ValueRecord queues their targets. Strings differ: one first met as a value is
 * written in place. Marks kept by table position stop an object from being written twice, which
 * also ends cycles. Objects that cannot be reached from the root do not appear in the output. A
 * library or layout already written is named by its id.
 */
#include "core/nrbf/writer.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "core/nrbf/records.h"

namespace wr::nrbf {

namespace {

class Writer {
  public:
    // Library ids start above the highest object id, so the two do not clash: with objects 1 to 7,
    // the first library gets 8.
    explicit Writer(const Graph& graph) : graph_(graph) {
        for (const auto& [id, object] : graph.objects)
            nextLibraryId_ = std::max(nextLibraryId_, id + 1);
        out_.reserve(16 * 1024);
        // One mark for each table position, so the graph must not change while the writer is in
        // use.
        written_.resize(graph.objects.size());
    }

    std::vector<uint8_t> Run() {
        Record(RecordType::SerializedStreamHeader);
        Int32(graph_.rootId);
        Int32(-1);  // header id: no headers
        Int32(1);   // format version 1.0
        Int32(0);
        queue_.push_back(graph_.rootId);
        while (!queue_.empty()) {
            const int32_t id = queue_.front();
            queue_.pop_front();
            // An id can wait in the queue several times, once for each reference met before the
            // object was written.
            if (Written(id)) continue;
            // Marked before it is written, so an object that refers to itself gives a plain
            // reference and is not queued again.
            MarkWritten(id);
            WriteObject(id, graph_.At(id, "the graph"));
        }
        Record(RecordType::MessageEnd);
        return std::move(out_);
    }

  private:
    // Throws for an id that the graph lacks. MarkWritten relies on this having been called for the
    // same id, as it uses the index without testing it.
    bool Written(int32_t id) const {
        const int32_t i = graph_.objects.IndexOf(id);
        if (i < 0) {
            throw FormatError("the graph refers to object " + std::to_string(id) +
                              ", which it does not hold");
        }
        return written_[static_cast<size_t>(i)];
    }
    void MarkWritten(int32_t id) {
        written_[static_cast<size_t>(graph_.objects.IndexOf(id))] = true;
    }

    void Byte(uint8_t b) { out_.push_back(b); }
    void Record(RecordType t) { Byte(static_cast<uint8_t>(t)); }
    // Takes the bytes by shifting, lowest first, so the result does not depend on the machine's
    // byte order: an Int32 of 258 gives 2, 1, 0, 0.
    void Bits(uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void Int32(int32_t i) { Bits(static_cast<uint32_t>(i), 4); }
    void Text(const std::string& s) {
        // The length in 7-bit groups, lowest first, the top bit marking that more follow.
        auto n = static_cast<uint32_t>(s.size());
        // A text of 200 bytes gives 0xC8 and then 0x01; the cast drops all but the low eight bits
        // of n.
        while (n >= 0x80) {
            Byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // `where` names the place for a message, only made when the value does not fit.
    template <typename Where>
    void Primitive(const Value& v, PrimitiveType type, Where&& where) {
        // The type must match exactly, since a raw value has no record byte that could announce
        // another type or a null.
        if (!v.Is(type)) throw FormatError(where() + " must hold a " + PrimitiveTypeName(type));
        if (type == PrimitiveType::Char) {
            Utf8(static_cast<uint32_t>(v.bits));
        } else if (FixedSize(type) == 0) {
            throw FormatError(where() + " holds a " + PrimitiveTypeName(type) +
                              ", which this writer does not write");
        } else {
            Bits(v.bits, FixedSize(type));
        }
    }

    // Picks the form by the size of the code point: 0xE9 takes two bytes, 0xC0 | 3 = 0xC3 and 0x80
    // | 0x29 = 0xA9.
    void Utf8(uint32_t c) {
        if (c < 0x80) {
            Byte(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
            Byte(static_cast<uint8_t>(0xC0 | (c >> 6)));
            Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            Byte(static_cast<uint8_t>(0xE0 | (c >> 12)));
            Byte(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else {
            Byte(static_cast<uint8_t>(0xF0 | (c >> 18)));
            Byte(static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F)));
            Byte(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        }
    }

    // Gives the id of a library and, when the name is new, writes its record at once. The first
    // call for a name must therefore come before a class or array record is begun; a call in the
    // middle of one may only look the id up.
    int32_t LibraryId(const std::string& name) {
        const auto [it, added] = libraries_.try_emplace(name, nextLibraryId_);
        if (added) {
            ++nextLibraryId_;
            Record(RecordType::BinaryLibrary);
            Int32(it->second);
            Text(name);
        }
        return it->second;
    }

    // Library records must come before the class record that names them.
    void DeclareLibraries(const MemberType& t) {
        if (t.binaryType == BinaryType::Class) LibraryId(t.library);
    }

    // Writes the details that belong to a type byte already written. The types under `default`
    // have none.
    void TypeInfo(const MemberType& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                Text(t.className);
                break;
            case BinaryType::Class:
                Text(t.className);
                Int32(LibraryId(t.library));
                break;
            default:
                break;
        }
    }

    void WriteObject(int32_t id, const Object& object) {
        if (const auto* s = std::get_if<StringObject>(&object)) {
            WriteString(id, *s);
        } else if (const auto* c = std::get_if<ClassObject>(&object)) {
            WriteClass(id, *c);
        } else {
            WriteArray(id, std::get<ArrayObject>(object));
        }
    }

    void WriteString(int32_t id, const StringObject& s) {
        MarkWritten(id);
        Record(RecordType::BinaryObjectString);
        Int32(id);
        Text(s.text);
    }

    void WriteClass(int32_t id, const ClassObject& c) {
        const ClassInfo& info = *c.info;
        // The values are written without a count of their own, so a wrong number of them would
        // make a reader take the following bytes for something else.
        if (info.memberTypes.size() != info.memberNames.size() ||
            c.values.size() != info.memberNames.size()) {
            throw FormatError("object " + std::to_string(id) + " of class " + info.name +
                              " does not hold one value of each member");
        }
        // Layouts are told apart by address, not by content: two equal ClassInfo objects are each
        // written in full. The id kept is that of the object which carried the layout.
        if (const auto it = metadata_.find(c.info.get()); it != metadata_.end()) {
            Record(RecordType::ClassWithId);
            Int32(id);
            Int32(it->second);
        } else {
            // After these calls, the LibraryId calls further down find their names and put no
            // library record inside this one.
            if (!info.IsSystem()) LibraryId(info.library);
            for (const MemberType& t : info.memberTypes) DeclareLibraries(t);
            Record(info.IsSystem() ? RecordType::SystemClassWithMembersAndTypes
                                   : RecordType::ClassWithMembersAndTypes);
            Int32(id);
            Text(info.name);
            Int32(static_cast<int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) Text(name);
            // All type bytes come first and then all details, which is the order in which the
            // reader takes them.
            for (const MemberType& t : info.memberTypes) Byte(static_cast<uint8_t>(t.binaryType));
            for (const MemberType& t : info.memberTypes) TypeInfo(t);
            if (!info.IsSystem()) Int32(LibraryId(info.library));
            metadata_.emplace(c.info.get(), id);
        }
        for (size_t i = 0; i < c.values.size(); ++i) {
            const MemberType& t = info.memberTypes[i];
            if (t.binaryType == BinaryType::Primitive) {
                Primitive(c.values[i], t.primitive,
                          [&] { return "member " + info.memberNames[i] + " of " + info.name; });
            } else {
                ValueRecord(c.values[i]);
            }
        }
    }

    void WriteArray(int32_t id, const ArrayObject& a) {
        const MemberType& e = a.element;
        // Fewer values than the length are accepted, as the rest count as null.
        if (a.length < static_cast<int32_t>(a.values.size())) {
            throw FormatError("array " + std::to_string(id) + " holds more values than its length");
        }
        switch (e.binaryType) {
            case BinaryType::Primitive:
                Record(RecordType::ArraySinglePrimitive);
                Int32(id);
                Int32(a.length);
                Byte(static_cast<uint8_t>(e.primitive));
                // Runs to the full length, so a primitive array needs a value for every element:
                // past the end of `values`, At gives null, which Primitive refuses.
                for (int32_t i = 0; i < a.length; ++i) {
                    Primitive(a.At(i), e.primitive, [&] {
                        return "element " + std::to_string(i) + " of array " + std::to_string(id);
                    });
                }
                return;
            case BinaryType::String:
                Record(RecordType::ArraySingleString);
                Int32(id);
                Int32(a.length);
                break;
            case BinaryType::Object:
                Record(RecordType::ArraySingleObject);
                Int32(id);
                Int32(a.length);
                break;
            default:
                // The remaining element types have no short array record and need their type
                // spelled out. The library comes first, as its record cannot stand inside this
                // one.
                DeclareLibraries(e);
                Record(RecordType::BinaryArray);
                Int32(id);
                Byte(static_cast<uint8_t>(BinaryArrayType::Single));
                Int32(1);  // rank
                Int32(a.length);
                Byte(static_cast<uint8_t>(e.binaryType));
                TypeInfo(e);
                break;
        }
        // Nulls are held back and written as one run when a value or the end comes. With length 10
        // and the values null, null and a reference, the output is a run of 2, the reference and a
        // run of 7.
        int32_t nulls = 0;
        for (int32_t i = 0; i < a.length; ++i) {
            const Value v = a.At(i);
            if (v.IsNull()) {
                ++nulls;
                continue;
            }
            Nulls(nulls);
            nulls = 0;
            ValueRecord(v);
        }
        Nulls(nulls);
    }

    // Picks the shortest record: one byte for a single null, two bytes for up to 255, five from
    // 256 on.
    void Nulls(int32_t count) {
        if (count == 0) return;
        if (count == 1) {
            Record(RecordType::ObjectNull);
        } else if (count < 256) {
            Record(RecordType::ObjectNullMultiple256);
            Byte(static_cast<uint8_t>(count));
        } else {
            Record(RecordType::ObjectNullMultiple);
            Int32(count);
        }
    }

    // A value that is not a raw primitive: null, a boxed primitive or an object.
    void ValueRecord(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
                Record(RecordType::ObjectNull);
                return;
            case Value::Kind::Primitive:
                Record(RecordType::MemberPrimitiveTyped);
                Byte(static_cast<uint8_t>(v.type));
                Primitive(v, v.type, [] { return std::string("a boxed value"); });
                return;
            case Value::Kind::Reference:
                break;
        }
        // A string not yet written goes here in full, and its record stands for the value. Other
        // objects are queued and named by a reference that may point forward, so a deep graph
        // needs no recursion.
        if (!Written(v.id)) {
            if (const auto* s = std::get_if<StringObject>(&graph_.At(v.id, "a member"))) {
                WriteString(v.id, *s);
                return;
            }
            queue_.push_back(v.id);
        }
        Record(RecordType::MemberReference);
        Int32(v.id);
    }

    const Graph& graph_;
    std::vector<uint8_t> out_;
    std::deque<int32_t> queue_;
    std::vector<bool> written_;  // by the object's position in the graph
    // The id of the object that carried each layout. The graph keeps the ClassInfo objects alive
    // meanwhile, so an address cannot be used again for another layout.
    std::unordered_map<const ClassInfo*, int32_t> metadata_;
    std::unordered_map<std::string, int32_t> libraries_;
    int32_t nextLibraryId_ = 1;
};

}  // namespace

std::vector<uint8_t> Write(const Graph& graph) {
    return Writer(graph).Run();
}

}  // namespace wr::nrbf
