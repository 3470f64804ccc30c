// A bounded least-recently-used map: what the renderer's texture and font caches are built on.
//
// Index
//   LruCache<Key, Value, Hash>   Find (touches), Insert (with a cost, e.g. bytes), Clear, Size,
//                                Cost; entries beyond the count or the cost budget are dropped,
//                                oldest first (the newest entry always stays)
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace zs::platform::render {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity, std::size_t budget = std::numeric_limits<std::size_t>::max())
        : capacity_(capacity > 0 ? capacity : 1), budget_(budget)
    {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value for key, now the most recently used; nullptr when absent.
    Value* Find(const Key& key)
    {
        const auto it = index_.find(key);
        if (it == index_.end()) {
            return nullptr;
        }
        order_.splice(order_.begin(), order_, it->second);
        return &std::get<1>(*it->second);
    }

    // Stores value under key (replacing an older one), then drops the least recently used
    // entries beyond the capacity or the budget. Returns the stored value.
    Value& Insert(const Key& key, Value value, std::size_t cost = 1)
    {
        if (const auto it = index_.find(key); it != index_.end()) {
            cost_ -= std::get<2>(*it->second);
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.emplace_front(key, std::move(value), cost);
        index_.emplace(key, order_.begin());
        cost_ += cost;
        while (order_.size() > 1 && (order_.size() > capacity_ || cost_ > budget_)) {
            cost_ -= std::get<2>(order_.back());
            index_.erase(std::get<0>(order_.back()));
            order_.pop_back();
        }
        return std::get<1>(order_.front());
    }

    void Clear()
    {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }
    std::size_t Size() const { return order_.size(); }
    std::size_t Cost() const { return cost_; }
    std::size_t Capacity() const { return capacity_; }

private:
    using Entry = std::tuple<Key, Value, std::size_t>;
    std::size_t capacity_;
    std::size_t budget_;
    std::size_t cost_ = 0;
    std::list<Entry> order_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace zs::platform::render
