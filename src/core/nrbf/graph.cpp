/*
 * Holds the values and objects of a serialized graph, finds objects by their 32-bit id, and builds
 * new graphs. The primitive values made here share one 64-bit field, and the readers undo the
 * packing of the factories. ObjectTable keeps objects in the order they were added, beside a hash
 * index that stores their places in that list. GraphBuilder numbers new objects, reuses equal
 * strings and class descriptions, and gives up its graph in Finish.
 */
#include "core/nrbf/graph.h"

#include <algorithm>
#include <cstring>

namespace wr::nrbf {

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "an unknown primitive type";
}

Value Value::Int32(int32_t i) {
    // Going through uint32_t keeps the upper half zero: -1 is stored as 0xFFFFFFFF, not
    // sign-extended to 64 bits.
    return {Kind::Primitive, PrimitiveType::Int32, static_cast<uint32_t>(i), 0};
}

Value Value::Single(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);  // std::bit_cast, which the web build's library lacks
    return {Kind::Primitive, PrimitiveType::Single, bits, 0};
}

Value Value::DateTime(int64_t ticks, uint8_t kind) {
    // The ticks take the low 62 bits and the kind the top two: 5 ticks of kind 1 become
    // 0x4000000000000005. Only the low two bits of the kind survive the shift.
    const uint64_t bits =
        (static_cast<uint64_t>(ticks) & ((uint64_t{1} << 62) - 1)) | (uint64_t{kind} << 62);
    return {Kind::Primitive, PrimitiveType::DateTime, bits, 0};
}

float Value::AsSingle() const {
    const auto single = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &single, sizeof f);
    return f;
}

int64_t Value::Ticks() const {
    return static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
}

// Gives the slot that holds `id`, or the free slot where it would go. A slot stores the entry's
// place plus one, so 0 means free. The mask needs a table size that is a power of two, and the
// search ends only because Grow leaves slots free.
size_t ObjectTable::Slot(int32_t id) const {
    const size_t mask = slots_.size() - 1;
    uint64_t x = static_cast<uint32_t>(id) * 0x9E3779B97F4A7C15ull;
    size_t slot = static_cast<size_t>(x ^ (x >> 29)) & mask;
    while (slots_[slot] != 0 && entries_[static_cast<size_t>(slots_[slot] - 1)].first != id) {
        // A taken slot sends the search to the next one, wrapping from the last to the first.
        slot = (slot + 1) & mask;
    }
    return slot;
}

void ObjectTable::Grow() {
    slots_.assign(std::max<size_t>(64, slots_.size() * 2), 0);
    // The mask changes with the size, so every id must be placed anew; the entries themselves stay
    // where they are. Sizes run 64, 128, 256 and so on.
    for (size_t i = 0; i < entries_.size(); ++i) {
        slots_[Slot(entries_[i].first)] = static_cast<int32_t>(i + 1);
    }
}

bool ObjectTable::Add(int32_t id, Object object) {
    // Keeps the index at most half full: the 33rd entry needs 66, more than 64, so the table grows
    // to 128 first. It also makes the first slots of an empty table, which Slot needs.
    if (2 * (entries_.size() + 1) > slots_.size()) Grow();
    const size_t slot = Slot(id);
    // An id already present keeps its first object; Set is the way to replace it.
    if (slots_[slot] != 0) return false;
    entries_.emplace_back(id, std::move(object));
    slots_[slot] = static_cast<int32_t>(entries_.size());
    return true;
}

void ObjectTable::Set(int32_t id, Object object) {
    if (Object* known = Find(id)) {
        *known = std::move(object);
    } else {
        Add(id, std::move(object));
    }
}

int32_t ObjectTable::IndexOf(int32_t id) const {
    // Slot cannot run on an empty table. A free slot holds 0, which becomes -1 for "not found".
    return slots_.empty() ? -1 : slots_[Slot(id)] - 1;
}

const Object* ObjectTable::Find(int32_t id) const {
    const int32_t i = IndexOf(id);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
}

Object& ObjectTable::at(int32_t id) {
    Object* o = Find(id);
    if (!o) throw std::out_of_range("no object " + std::to_string(id));
    return *o;
}

const Object& Graph::At(int32_t id, const std::string& where) const {
    const Object* o = objects.Find(id);
    if (!o) {
        throw FormatError(where + " refers to object " + std::to_string(id) +
                          ", which the file does not hold");
    }
    return *o;
}

Value GraphBuilder::Add(Object object) {
    const int32_t id = NewId();
    graph_.objects.Add(id, std::move(object));
    return Value::Ref(id);
}

Value GraphBuilder::String(const std::string& text) {
    // The id is noted before Add draws it, so this relies on NewId handing out the current
    // `nextId_`. A repeated text adds nothing and refers to the first object.
    const auto [it, added] = strings_.try_emplace(text, nextId_);
    if (added) Add(StringObject{text});
    return Value::Ref(it->second);
}

std::shared_ptr<const ClassInfo> GraphBuilder::Info(ClassInfo info) {
    // Compares by content, one by one, so that equal descriptions share a single pointer.
    for (const auto& known : infos_) {
        if (*known == info) return known;
    }
    return infos_.emplace_back(std::make_shared<const ClassInfo>(std::move(info)));
}

// Moves the graph out, so the builder is spent afterwards; `rootId` is stored without checking
// that such an object exists.
Graph GraphBuilder::Finish(int32_t rootId) && {
    graph_.rootId = rootId;
    return std::move(graph_);
}

}  // namespace wr::nrbf
