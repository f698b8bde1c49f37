#pragma once
// How the .NET collections size their storage as items are added one by one. The writer
// spells a list or dictionary as if it had been built that way, so its bytes match what a
// .NET program writes for the same collection.
#include <cstdint>

namespace engine::nrbf {

// Backing-array length of a List<T> after `count` adds: 0, then 4, doubling when full.
int32_t ListCapacity(int32_t count);

// Bucket count of a Dictionary after `count` adds: 0 when never added to, else the prime
// the dictionary grew to (3, 7, 17, 37, ...).
int32_t DictionaryHashSize(int32_t count);

}  // namespace engine::nrbf
