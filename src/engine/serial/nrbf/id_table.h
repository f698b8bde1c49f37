#pragma once
// What the reader knows about each id of a stream. The runtime numbers objects from 1 up, so
// the first few thousand ids of each sign sit in flat arrays grown as ids appear, and any
// others in a hash map. Growing moves entries: keep ids, not references, across insertions.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace engine::nrbf::detail {

template <class Entry>
class IdTable {
 public:
  // Room for ids up to `count` of either sign without moving entries.
  void Reserve(size_t count) {
    positive_.reserve(std::min<size_t>(count, kDense));
    negative_.reserve(std::min<size_t>(count, kDense));
  }

  // The entry of `id`, made empty when there was none; `added` says whether it was made.
  Entry& Get(int32_t id, bool& added) {
    if (std::vector<Cell>* cells = Dense(id)) {
      size_t index = Index(id);
      if (index >= cells->size()) {
        cells->resize(index + 1);
      }
      Cell& cell = (*cells)[index];
      added = !cell.used;
      cell.used = true;
      return cell.entry;
    }
    auto [it, made] = sparse_.try_emplace(id);
    added = made;
    return it->second;
  }

  Entry* Find(int32_t id) {
    if (std::vector<Cell>* cells = Dense(id)) {
      size_t index = Index(id);
      return index < cells->size() && (*cells)[index].used ? &(*cells)[index].entry : nullptr;
    }
    auto it = sparse_.find(id);
    return it == sparse_.end() ? nullptr : &it->second;
  }

  // f(id, entry) for every entry, in no particular order.
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < positive_.size(); ++i) {
      if (positive_[i].used) {
        f(static_cast<int32_t>(i), positive_[i].entry);
      }
    }
    for (size_t i = 0; i < negative_.size(); ++i) {
      if (negative_[i].used) {
        f(-static_cast<int32_t>(i), negative_[i].entry);
      }
    }
    for (const auto& [id, entry] : sparse_) {
      f(id, entry);
    }
  }

 private:
  static constexpr int64_t kDense = 4096;

  struct Cell {
    bool used = false;
    Entry entry;
  };

  static size_t Index(int32_t id) { return static_cast<size_t>(std::llabs(id)); }
  std::vector<Cell>* Dense(int32_t id) {
    int64_t wide = id;
    if (wide > 0 && wide < kDense) {
      return &positive_;
    }
    if (wide < 0 && wide > -kDense) {
      return &negative_;
    }
    return nullptr;
  }

  std::vector<Cell> positive_;
  std::vector<Cell> negative_;
  std::unordered_map<int32_t, Entry> sparse_;
};

}  // namespace engine::nrbf::detail
