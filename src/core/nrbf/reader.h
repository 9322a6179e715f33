#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/nrbf/graph.h"

namespace wr::nrbf {

// The declared type of a member of a class written without member types (ClassWithMembers,
// SystemClassWithMembers); nothing when the class or the member is not known.
using Layout =
    std::function<std::optional<MemberType>(std::string_view className, std::string_view member)>;

// Reads a whole stream into a graph. Every record kind of the format that can carry classes,
// arrays, texts and primitives is accepted, in any order the format allows; references may point
// forward or back and are checked to exist. Throws FormatError, saying what and at which byte,
// for a stream that is damaged, truncated or not of this format. Work and memory stay linear in
// the size of the stream whatever its lengths and counts claim.
Graph Read(std::span<const uint8_t> bytes, const Layout& layout);

}  // namespace wr::nrbf
