/*
 * Tests the reader and writer of the NRBF binary format from both sides. SampleGraph builds an
 * object graph that Write turns into bytes and Read turns back, while Stream puts together bytes
 * by hand for forms that the writer does not produce and for malformed input. Read takes a layout
 * function that supplies member types where a stream leaves them out. Objects are reached by id,
 * starting from the graph's rootId, and values that point to other objects carry such an id.
 * Malformed input and values of the wrong type must end in a FormatError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/nrbf/reader.h"
#include "core/nrbf/records.h"
#include "core/nrbf/writer.h"

namespace wr::nrbf {
namespace {

// Composes streams record by record, for the forms our own writer never produces.
struct Stream {
    std::vector<uint8_t> bytes;

    // Returns the stream itself, as the other methods do through it, so that records can be
    // written as one chain in file order.
    Stream& Byte(uint8_t b) { return bytes.push_back(b), *this; }
    Stream& Rec(RecordType t) { return Byte(static_cast<uint8_t>(t)); }
    Stream& Int(int32_t v) {
        // The low byte goes first, as the format demands: 300 becomes 2C 01 00 00. The cast to
        // unsigned keeps the shift well defined in bit terms for negative values, so -1 becomes
        // four FF bytes.
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& Text(const std::string& s) {
        // A single length byte is enough for texts under 128 bytes. The format spreads a longer
        // length over several bytes with seven bits in each, so such a text cannot go through this
        // method.
        Byte(static_cast<uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Stream& Header(int32_t root) {
        // After the root id come the header id and the major and minor format version, here 1.0.
        return Rec(RecordType::SerializedStreamHeader).Int(root).Int(-1).Int(1).Int(0);
    }
    Stream& Library(int32_t id, const std::string& name) {
        return Rec(RecordType::BinaryLibrary).Int(id).Text(name);
    }
    Stream& String(int32_t id, const std::string& s) {
        return Rec(RecordType::BinaryObjectString).Int(id).Text(s);
    }
    Stream& Ref(int32_t id) { return Rec(RecordType::MemberReference).Int(id); }
    Stream& End() { return Rec(RecordType::MessageEnd); }
};

// Stands in where a stream carries its own member types, as the writer's output does; no lookup
// should then be needed.
std::optional<MemberType> NoLayout(std::string_view, std::string_view) {
    return std::nullopt;
}

// The layout of the classes that the hand-written streams below write without member types.
std::optional<MemberType> TestLayout(std::string_view cls, std::string_view member) {
    // The names must match the class and member texts in the streams below. A member not listed
    // here, such as "what", gives nullopt, which one of the malformed cases depends on.
    if (cls == "Box" && member == "count") return MemberType::Of(PrimitiveType::Int32);
    if (cls == "Box" && member == "inner") return MemberType::Of(BinaryType::Object);
    if (cls == "Box" && member == "items") return MemberType::Of(BinaryType::ObjectArray);
    if (cls == "Sys" && member == "flag") return MemberType::Of(PrimitiveType::Boolean);
    return std::nullopt;
}

const ClassObject& ClassAt(const Graph& g, int32_t id) {
    // std::get throws if the object is of another kind, so a wrong id or record type fails the
    // test instead of passing unnoticed. The result refers into the graph, which must outlive it.
    return std::get<ClassObject>(g.At(id, "test"));
}
const ArrayObject& ArrayAt(const Graph& g, int32_t id) {
    return std::get<ArrayObject>(g.At(id, "test"));
}
const std::string& TextAt(const Graph& g, int32_t id) {
    return std::get<StringObject>(g.At(id, "test")).text;
}

// A graph that uses every record our writer produces.
Graph SampleGraph() {
    GraphBuilder b;
    // The root's id is taken before the other objects exist; its content is set at the end, when
    // the ids it refers to are known.
    const int32_t root = b.NewId();
    auto item =
        b.Info({"Item",
                "Lib, Version=0.0.0.0",
                {"weight", "when"},
                {MemberType::Of(PrimitiveType::Single), MemberType::Of(PrimitiveType::DateTime)}});
    // The length is 300 but two values are stored. Entries past the stored values read as null,
    // which the round trip checks at index 299.
    ArrayObject items{MemberType::Class("Item", "Lib, Version=0.0.0.0"), 300, {}};
    items.values.push_back(
        b.Add(ClassObject{item, {Value::Single(1.5f), Value::DateTime(123456789, 2)}}));
    items.values.push_back(b.Add(ClassObject{item, {Value::Single(-0.0f), Value::DateTime(5, 1)}}));
    // Six places and five values: the nulls at 1 and 2 are stored explicitly, the one at 5 follows
    // from the length. Both uses of "dup" share one string object.
    ArrayObject tags{MemberType::Of(BinaryType::String), 6, {}};
    tags.values = {b.String("dup"), Value::Null(), Value::Null(), b.String("dup"), b.String("é")};
    ArrayObject numbers{MemberType::Of(PrimitiveType::Int32),
                        3,
                        {Value::Int32(-1), Value::Int32(7), Value::Int32(INT32_MIN)}};
    auto box = b.Info({"Box",
                       "Lib, Version=0.0.0.0",
                       {"count", "label", "tags", "numbers", "items", "none"},
                       {MemberType::Of(PrimitiveType::Int32), MemberType::Of(BinaryType::String),
                        MemberType::Of(BinaryType::StringArray),
                        MemberType::PrimitiveArrayOf(PrimitiveType::Int32),
                        MemberType::Class("Item[]", "Lib, Version=0.0.0.0"),
                        MemberType::Of(BinaryType::Object)}});
    b.Set(root, ClassObject{box,
                            {Value::Int32(42), b.String("dup"), b.Add(std::move(tags)),
                             b.Add(std::move(numbers)), b.Add(std::move(items)), Value::Null()}});
    // Finish is called on an rvalue, so the builder is given up here and is not used again.
    return std::move(b).Finish(root);
}

size_t Occurrences(const std::vector<uint8_t>& bytes, const std::string& s) {
    size_t n = 0;
    // The search resumes one byte after the start of a match, so overlapping matches count too:
    // "aa" occurs twice in "aaa".
    for (auto it = bytes.begin();
         (it = std::search(it, bytes.end(), s.begin(), s.end())) != bytes.end(); ++it)
        ++n;
    return n;
}

TEST(Nrbf, WrittenGraphReadsBackWithSharedTextsAndLayoutsWrittenOnce) {
    const std::vector<uint8_t> bytes = Write(SampleGraph());
    EXPECT_EQ(Occurrences(bytes, "dup"), 1u);     // one string object, referred to by id
    EXPECT_EQ(Occurrences(bytes, "weight"), 1u);  // the second Item takes its layout by id
    EXPECT_EQ(Occurrences(bytes, "Lib, Version"), 1u);

    const Graph g = Read(bytes, NoLayout);
    const ClassObject& box = ClassAt(g, g.rootId);
    EXPECT_EQ(box.info->name, "Box");
    EXPECT_EQ(box.info->library, "Lib, Version=0.0.0.0");
    EXPECT_EQ(box.values[0].AsInt32(), 42);
    EXPECT_EQ(TextAt(g, box.values[1].id), "dup");
    EXPECT_TRUE(box.values[5].IsNull());

    const ArrayObject& tags = ArrayAt(g, box.values[2].id);
    ASSERT_EQ(tags.length, 6);
    // Equal ids prove that the label and the tag are one object, not two with the same text.
    EXPECT_EQ(tags.At(0).id, box.values[1].id);
    EXPECT_TRUE(tags.At(1).IsNull() && tags.At(2).IsNull() && tags.At(5).IsNull());
    EXPECT_EQ(TextAt(g, tags.At(4).id), "é");

    const ArrayObject& numbers = ArrayAt(g, box.values[3].id);
    EXPECT_EQ(numbers.At(2).AsInt32(), INT32_MIN);

    const ArrayObject& items = ArrayAt(g, box.values[4].id);
    EXPECT_EQ(items.length, 300);
    EXPECT_EQ(items.element, MemberType::Class("Item", "Lib, Version=0.0.0.0"));
    EXPECT_TRUE(items.At(299).IsNull());
    const ClassObject& second = ClassAt(g, items.At(1).id);
    // Compares the layout pointers: both items must share a single layout object after reading.
    EXPECT_EQ(second.info, ClassAt(g, items.At(0).id).info);
    // -0.0f equals 0.0f in a comparison, so the sign bit is tested instead.
    EXPECT_TRUE(std::signbit(second.values[0].AsSingle()));
    EXPECT_EQ(second.values[1].Ticks(), 5);
    EXPECT_EQ(second.values[1].DateTimeKind(), 1);
    EXPECT_EQ(ClassAt(g, items.At(0).id).values[1].Ticks(), 123456789);

    EXPECT_EQ(Write(g), bytes);  // reading loses nothing that writing needs
}

TEST(Nrbf, ReadsTheFormsOtherWritersUse) {
    // Untyped classes, a forward reference, an object written in place, a boxed primitive, a
    // library declared inside a member, an offset BinaryArray and both kinds of null runs.
    Stream s;
    // The array's 600 entries add up as follows: the boxed -3 at index 0, two nulls at 1 and 2,
    // "x" at 3, 300 nulls at 4 to 303, object 6 at 304, one null at 305, and 294 nulls at 306 to
    // 599. Changing a run length here shifts the indices checked below.
    s.Header(1)
        .Library(2, "Any Library")
        .Rec(RecordType::ClassWithMembers)
        .Int(1)
        .Text("Box")
        .Int(3)
        .Text("count")
        .Text("inner")
        .Text("items")
        .Int(2)
        .Int(9)  // count, raw
        .Library(7, "Other")
        .Rec(RecordType::SystemClassWithMembers)
        .Int(3)
        .Text("Sys")
        .Int(1)
        .Text("flag")
        .Byte(1)
        .Ref(4)  // items, written after the root
        .Rec(RecordType::BinaryArray)
        .Int(4)
        .Byte(static_cast<uint8_t>(BinaryArrayType::SingleOffset))
        .Int(1)
        .Int(600)
        .Int(5)
        .Byte(static_cast<uint8_t>(BinaryType::Object))
        .Rec(RecordType::MemberPrimitiveTyped)
        .Byte(static_cast<uint8_t>(PrimitiveType::Int32))
        .Int(-3)
        .Rec(RecordType::ObjectNullMultiple256)
        .Byte(2)
        .String(5, "x")
        .Rec(RecordType::ObjectNullMultiple)
        .Int(300)
        .Rec(RecordType::ClassWithId)
        .Int(6)
        .Int(3)
        .Byte(0)
        .Rec(RecordType::ObjectNull)
        .Rec(RecordType::ObjectNullMultiple)
        .Int(294)
        .End();
    const Graph g = Read(s.bytes, TestLayout);
    const ClassObject& box = ClassAt(g, 1);
    EXPECT_EQ(box.info->library, "Any Library");
    EXPECT_EQ(box.values[0].AsInt32(), 9);
    const ClassObject& inner = ClassAt(g, box.values[1].id);
    EXPECT_TRUE(inner.info->IsSystem());
    EXPECT_EQ(inner.values[0].bits, 1u);
    // The array declares a lower bound of 5, yet At counts from 0 and the length stays 600.
    const ArrayObject& items = ArrayAt(g, 4);
    EXPECT_EQ(items.length, 600);
    EXPECT_TRUE(items.At(0).Is(PrimitiveType::Int32));
    EXPECT_EQ(items.At(0).AsInt32(), -3);
    EXPECT_TRUE(items.At(1).IsNull());
    EXPECT_EQ(TextAt(g, items.At(3).id), "x");
    // Object 6 was written with only the id of object 3 as its layout, so both must end up with
    // the same one.
    EXPECT_EQ(ClassAt(g, items.At(304).id).info, inner.info);
    EXPECT_TRUE(items.At(599).IsNull());
}

TEST(Nrbf, EveryTruncationFailsCleanly) {
    const std::vector<uint8_t> bytes = Write(SampleGraph());
    // Runs from the empty stream to one that lacks just the final byte, so a cut in the middle of
    // a number, a text or a record is covered as well.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_THROW(Read(part, NoLayout), FormatError) << "cut at " << n;
    }
}

TEST(Nrbf, HostileStreamsFailWithWhatWentWrong) {
    // Stops right before the member count, so that a case can supply that number itself. The
    // stream is taken by value and the caller's copy is left alone.
    auto classHead = [](Stream s) {
        return s.Header(1)
            .Library(2, "L")
            .Rec(RecordType::ClassWithMembersAndTypes)
            .Int(1)
            .Text("C");
    };
    Stream deep;
    deep.Header(1);
    // Each array has one entry, and the next array record stands in that place, which gives 1000
    // levels of nesting in a stream of a few kilobytes.
    for (int i = 1; i <= 1000; ++i) deep.Rec(RecordType::ArraySingleObject).Int(i).Int(1);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Several cases announce far more data than follows, so the reader has to compare a count with
    // the bytes left before it reserves room. The length bytes FF FF FF 7F carry seven set bits
    // each and mean 268,435,455. The primitive array asks for 0x40000000 entries of four bytes, a
    // total of 2^32 that no longer fits in 32 bits. The null run of 0x7FFFFFF0 stays within its
    // array, but the value after it would force that many nulls to be stored.
    const Case cases[] = {
        {"not a stream", Stream().Text("hello").bytes, "stream header"},
        {"huge text",
         Stream()
             .Header(1)
             .Rec(RecordType::BinaryObjectString)
             .Int(1)
             .Byte(0xFF)
             .Byte(0xFF)
             .Byte(0xFF)
             .Byte(0x7F)
             .End()
             .bytes,
         "ends early"},
        {"huge member count", classHead(Stream()).Int(0x7FFFFFFF).End().bytes,
         "longer than the rest"},
        {"huge primitive array",
         Stream()
             .Header(1)
             .Rec(RecordType::ArraySinglePrimitive)
             .Int(1)
             .Int(0x40000000)
             .Byte(8)
             .End()
             .bytes,
         "longer than the rest"},
        {"negative array",
         Stream().Header(1).Rec(RecordType::ArraySingleObject).Int(1).Int(-5).End().bytes,
         "negative length"},
        {"nulls past the end",
         Stream()
             .Header(1)
             .Rec(RecordType::ArraySingleObject)
             .Int(1)
             .Int(2)
             .Rec(RecordType::ObjectNullMultiple)
             .Int(3)
             .End()
             .bytes,
         "past the end"},
        {"nulls before a value",
         Stream()
             .Header(1)
             .Rec(RecordType::ArraySingleObject)
             .Int(1)
             .Int(0x7FFFFFFF)
             .Rec(RecordType::ObjectNullMultiple)
             .Int(0x7FFFFFF0)
             .Ref(1)
             .End()
             .bytes,
         "more null entries"},
        {"unknown reference",
         Stream().Header(1).Rec(RecordType::ArraySingleObject).Int(1).Int(1).Ref(9).End().bytes,
         "refers to object 9"},
        {"missing root", Stream().Header(3).String(1, "a").End().bytes, "root object 3"},
        {"id used twice", Stream().Header(1).String(1, "a").String(1, "b").End().bytes,
         "used twice"},
        {"layout by unknown id",
         Stream().Header(1).Rec(RecordType::ClassWithId).Int(1).Int(5).End().bytes,
         "has none before it"},
        {"undeclared library",
         Stream()
             .Header(1)
             .Rec(RecordType::ClassWithMembers)
             .Int(1)
             .Text("Box")
             .Int(0)
             .Int(4)
             .End()
             .bytes,
         "library id 4"},
        {"unknown member layout",
         Stream()
             .Header(1)
             .Library(2, "L")
             .Rec(RecordType::ClassWithMembers)
             .Int(1)
             .Text("Box")
             .Int(1)
             .Text("what")
             .Int(2)
             .End()
             .bytes,
         "member what is not known"},
        {"unknown record", Stream().Header(1).Byte(99).bytes, "record 99"},
        {"two dimensions",
         Stream()
             .Header(1)
             .Rec(RecordType::BinaryArray)
             .Int(1)
             .Byte(2)
             .Int(2)
             .Int(1)
             .Int(1)
             .Byte(2)
             .End()
             .bytes,
         "more than one dimension"},
        {"deep nesting", deep.bytes, "nested too deeply"},
        {"no message end", Stream().Header(1).String(1, "a").bytes, "ends early"},
    };
    for (const Case& c : cases) {
        // Only FormatError is caught. Another exception type escapes the loop and fails the test,
        // which also skips the remaining cases.
        try {
            Read(c.bytes, TestLayout);
            ADD_FAILURE() << c.name << " was read";
        } catch (const FormatError& e) {
            // A part of the message is enough, but it ties each case to its own cause; a
            // FormatError raised for some other reason is reported with its full text.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST(Nrbf, WriterRefusesAValueOfTheWrongType) {
    GraphBuilder b;
    auto info = b.Info({"C", "L", {"n"}, {MemberType::Of(PrimitiveType::Int32)}});
    // The builder takes the Bool for an Int32 member without complaint; the mismatch comes to
    // light in Write.
    const Value root = b.Add(ClassObject{info, {Value::Bool(true)}});
    EXPECT_THROW(Write(std::move(b).Finish(root.id)), FormatError);
}

}  // namespace
}  // namespace wr::nrbf
