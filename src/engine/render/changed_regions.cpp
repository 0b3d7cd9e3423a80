#include "engine/render/changed_regions.h"

#include <algorithm>

namespace engine {
namespace {

// Pairs kept for the matching at most: many equal calls (the same picture drawn many times
// in the same place) pair every one with every other; past this the middle counts as changed.
constexpr std::size_t kMostPairs = 1u << 16;

}  // namespace

void ChangedRegions::Find(std::span<const CallPrint> shown, std::span<const CallPrint> now,
                          std::vector<PixelBox>& out) {
  out.clear();
  MatchCommon(shown, now);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shownKept_[i] && !shown[i].box.empty()) out.push_back(shown[i].box);
  }
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (!nowKept_[i] && !now[i].box.empty()) out.push_back(now[i].box);
  }
  if (out.empty()) return;
  JoinCheap(out);
  while (true) {
    if (out.size() > kMostBoxes) {
      PixelBox all = out.front();
      for (const PixelBox& box : out) all = all.Union(box);
      out.assign(1, all);
    }
    if (!GrowOverCutCalls(now, out)) break;
    JoinCheap(out);
  }
}

void ChangedRegions::MatchCommon(std::span<const CallPrint> shown, std::span<const CallPrint> now) {
  shownKept_.assign(shown.size(), false);
  nowKept_.assign(now.size(), false);
  // The calls both frames share at the start and at the end, cheaply; then the longest
  // common sequence of what lies between (Hunt and Szymanski's way: each call of the new
  // frame against the old calls with its key, the old ones found by sorting on the key).
  std::size_t head = 0;
  while (head < shown.size() && head < now.size() && shown[head].key == now[head].key) {
    shownKept_[head] = nowKept_[head] = true;
    ++head;
  }
  std::size_t tail = 0;
  while (tail < shown.size() - head && tail < now.size() - head &&
         shown[shown.size() - 1 - tail].key == now[now.size() - 1 - tail].key) {
    shownKept_[shown.size() - 1 - tail] = nowKept_[now.size() - 1 - tail] = true;
    ++tail;
  }
  const auto shownEnd = static_cast<int>(shown.size() - tail), nowEnd = static_cast<int>(now.size() - tail);
  byKey_.clear();
  for (int j = static_cast<int>(head); j < shownEnd; ++j) byKey_.push_back({shown[static_cast<std::size_t>(j)].key, j});
  const auto keyOrder = [](const KeyAt& a, const KeyAt& b) {
    return a.key < b.key || (a.key == b.key && a.index < b.index);
  };
  std::sort(byKey_.begin(), byKey_.end(), keyOrder);
  tails_.clear();
  tailNode_.clear();
  nodes_.clear();
  for (int i = static_cast<int>(head); i < nowEnd; ++i) {
    const std::uint64_t key = now[static_cast<std::size_t>(i)].key;
    const auto first = std::lower_bound(byKey_.begin(), byKey_.end(), KeyAt{key, -1}, keyOrder);
    auto last = first;
    while (last != byKey_.end() && last->key == key) ++last;
    // Later old calls first, so that one new call never pairs with two old ones.
    for (auto it = last; it != first;) {
      const int j = (--it)->index;
      const auto k = static_cast<std::size_t>(std::lower_bound(tails_.begin(), tails_.end(), j) - tails_.begin());
      if (nodes_.size() == kMostPairs) return;  // the middle stays changed
      nodes_.push_back({i, j, k > 0 ? tailNode_[k - 1] : -1});
      const int node = static_cast<int>(nodes_.size() - 1);
      if (k == tails_.size()) {
        tails_.push_back(j);
        tailNode_.push_back(node);
      } else {
        tails_[k] = j;
        tailNode_[k] = node;
      }
    }
  }
  for (int n = tailNode_.empty() ? -1 : tailNode_.back(); n >= 0; n = nodes_[static_cast<std::size_t>(n)].previous) {
    const Node& pair = nodes_[static_cast<std::size_t>(n)];
    shownKept_[static_cast<std::size_t>(pair.shown)] = nowKept_[static_cast<std::size_t>(pair.now)] = true;
  }
}

void ChangedRegions::JoinCheap(std::vector<PixelBox>& boxes) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size();) {
        const PixelBox both = boxes[i].Union(boxes[j]);
        if (both.area() <= boxes[i].area() + boxes[j].area() + kBoxCost) {
          boxes[i] = both;
          boxes[j] = boxes.back();
          boxes.pop_back();
          // The box moved into j is looked at next; those passed over, which the grown box
          // may now be worth joining, on the next pass.
          joined = true;
        } else {
          ++j;
        }
      }
    }
  }
}

bool ChangedRegions::GrowOverCutCalls(std::span<const CallPrint> now, std::vector<PixelBox>& boxes) {
  bool any = false;
  for (PixelBox& box : boxes) {
    for (bool grown = true; grown;) {
      grown = false;
      for (const CallPrint& p : now) {
        if (p.clipExact || p.box.empty() || !box.Meets(p.box) || box.Holds(p.box)) continue;
        box = box.Union(p.box);
        grown = any = true;
      }
    }
  }
  return any;
}

}  // namespace engine
