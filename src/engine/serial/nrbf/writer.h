#pragma once
// Encodes an object graph as the .NET binary formatter of Mono 6.8 lays it out: the same
// record kinds, the same id numbering (including the ids it leaves unused), metadata reuse,
// and collections spelled as if built by adding their items one at a time.
//
// Where the runtime may spell one record in two ways, this writer spells a freshly built
// graph, and the reader accepts both: every string is an object of its own (the runtime
// writes a string object it met before as a reference); a map never added to is the
// three-member form (one emptied again has four members and an empty pair array); map
// entries go in key order (the runtime keeps insertion order); a list's capacity and a
// collection's change count are those of adding its items one by one.
#include <cstdint>
#include <vector>

#include "engine/serial/nrbf/result.h"
#include "engine/serial/nrbf/schema.h"
#include "engine/serial/nrbf/value.h"

namespace engine::nrbf {

// Fails only when `root` does not fit the schema's class `rootClass`.
Result<std::vector<uint8_t>> Write(const Schema& schema, TypeId rootClass, const Value& root);

}  // namespace engine::nrbf
