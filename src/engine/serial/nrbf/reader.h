#pragma once
// A strict, schema-bound decoder of MS-NRBF streams. It is told which class the root is and,
// through the schema, every class, member and member type the stream may hold; it builds
// nothing else. Records are read front to back once; every count, length and id is checked
// against what the rest of the stream can hold, and anything unexpected is an Error naming
// the byte offset and the reason. It never throws.
#include <cstdint>
#include <span>

#include "engine/serial/nrbf/result.h"
#include "engine/serial/nrbf/schema.h"
#include "engine/serial/nrbf/value.h"

namespace engine::nrbf {

struct ReadLimits {
  // Objects below the root, counted through class members and list items.
  uint32_t maxDepth = 64;
};

Result<Value> Read(const Schema& schema, TypeId rootClass, std::span<const uint8_t> bytes,
                   ReadLimits limits = {});

}  // namespace engine::nrbf
