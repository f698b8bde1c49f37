/*
 * Replays the growth of .NET collections to find the storage size that a given number of single
 * adds leaves behind. Lists double from four, while dictionaries step through primes, each step
 * looking for the first acceptable prime at or above twice the old size. Nothing is stored between
 * calls, so the results depend on the count alone.
 */
#include "engine/serial/nrbf/collection_growth.h"

#include <array>
#include <cstdint>

namespace engine::nrbf {
namespace {

// The runtime's table of bucket counts; past its end it searches for a prime itself.
constexpr std::array<int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;
constexpr int32_t kHashPrime = 101;

// Trial division by odd numbers up to the square root; 64-bit arithmetic keeps the square from
// overflowing.
bool IsPrime(int64_t candidate) {
  if (candidate % 2 == 0) {
    return candidate == 2;
  }
  for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
    if (candidate % divisor == 0) {
      return false;
    }
  }
  return true;
}

int32_t GetPrime(int64_t min) {
  for (int32_t prime : kPrimes) {
    if (prime >= min) {
      return prime;
    }
  }
  // Setting the low bit starts the search at an odd number, and steps of two stay on odd ones.
  for (int64_t i = min | 1; i < INT32_MAX; i += 2) {
    if (IsPrime(i) && (i - 1) % kHashPrime != 0) {
      return static_cast<int32_t>(i);
    }
  }
  return static_cast<int32_t>(min);
}

int32_t ExpandPrime(int32_t oldSize) {
  // Doubling in 64 bits cannot overflow, so the cap below compares the true size.
  int64_t newSize = 2 * static_cast<int64_t>(oldSize);
  if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) {
    return kMaxPrimeArrayLength;
  }
  return GetPrime(newSize);
}

}  // namespace

int32_t ListCapacity(int32_t count) {
  if (count <= 0) {
    return 0;
  }
  // Five items give 8; above 2^30 items the doubling reaches 2^31, which the return clamps to
  // INT32_MAX.
  int64_t capacity = 4;
  while (capacity < count) {
    capacity *= 2;
  }
  return capacity > INT32_MAX ? INT32_MAX : static_cast<int32_t>(capacity);
}

int32_t DictionaryHashSize(int32_t count) {
  if (count <= 0) {
    return 0;
  }
  int32_t size = GetPrime(0);
  for (int32_t added = 0; added < count; ++added) {
    // Growth happens only when another item meets a full table: three items keep size 3, and the
    // fourth doubles it to 6, giving 7.
    if (added == size) {
      size = ExpandPrime(added);
    }
  }
  return size;
}

}  // namespace engine::nrbf
