#include "core/nrbf/graph.h"

#include <bit>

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
    return {Kind::Primitive, PrimitiveType::Int32, static_cast<uint32_t>(i), 0};
}

Value Value::Single(float f) {
    return {Kind::Primitive, PrimitiveType::Single, std::bit_cast<uint32_t>(f), 0};
}

Value Value::DateTime(int64_t ticks, uint8_t kind) {
    const uint64_t bits =
        (static_cast<uint64_t>(ticks) & ((uint64_t{1} << 62) - 1)) | (uint64_t{kind} << 62);
    return {Kind::Primitive, PrimitiveType::DateTime, bits, 0};
}

float Value::AsSingle() const {
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

int64_t Value::Ticks() const {
    return static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
}

const Object& Graph::At(int32_t id, const std::string& where) const {
    const auto it = objects.find(id);
    if (it == objects.end()) {
        throw FormatError(where + " refers to object " + std::to_string(id) +
                          ", which the file does not hold");
    }
    return it->second;
}

Value GraphBuilder::Add(Object object) {
    const int32_t id = NewId();
    graph_.objects.emplace(id, std::move(object));
    return Value::Ref(id);
}

Value GraphBuilder::String(const std::string& text) {
    const auto [it, added] = strings_.try_emplace(text, nextId_);
    if (added) Add(StringObject{text});
    return Value::Ref(it->second);
}

std::shared_ptr<const ClassInfo> GraphBuilder::Info(ClassInfo info) {
    for (const auto& known : infos_) {
        if (*known == info) return known;
    }
    return infos_.emplace_back(std::make_shared<const ClassInfo>(std::move(info)));
}

Graph GraphBuilder::Finish(int32_t rootId) && {
    graph_.rootId = rootId;
    return std::move(graph_);
}

}  // namespace wr::nrbf
