#pragma once
#include <cstdint>
#include <vector>

#include "core/nrbf/graph.h"

namespace wr::nrbf {

// Writes the graph as the .NET serializer does: the objects breadth first from the root, each
// class layout in full once and by id after that, texts in place where first met and referred to
// by id where they repeat, runs of null elements folded into one record. Throws FormatError when
// a value does not fit the type its class declares for it.
std::vector<uint8_t> Write(const Graph& graph);

}  // namespace wr::nrbf
