#pragma once
// Work split over the machine's cores for start-up jobs whose pieces share nothing: each
// index is handed to the next free thread, the caller's among them, and the call returns
// once every index has run. What the pieces write goes to slots of their own.
//
//   std::vector<Result> results(names.size());
//   ParallelFor(names.size(), [&](size_t i) { results[i] = Compile(names[i]); });
#include <cstddef>
#include <functional>

namespace engine {

// At most this many threads, the caller's included: start-up jobs are short, and a thread
// costs more to start than a small piece of them.
inline constexpr unsigned kMaxParallelThreads = 8;

// The first exception a piece throws is thrown again here, after every thread has stopped.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace engine
