#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace wr {

// Values by key, within a bound on the bytes they hold: putting one past the bound gives back
// the least recently found or put until the rest fit (never the one just put). `release` frees
// a value that leaves.
template <class Value>
class LruCache {
  public:
    LruCache(size_t maxBytes, std::function<void(Value&)> release)
        : maxBytes_(maxBytes), release_(std::move(release)) {}
    ~LruCache() {
        for (Entry& e : entries_) release_(e.value);
    }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value kept under key, now the most recently used; null when none is.
    Value* Find(const std::string& key) {
        auto it = byKey_.find(key);
        if (it == byKey_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    Value& Put(const std::string& key, Value value, size_t bytes) {
        if (auto it = byKey_.find(key); it != byKey_.end()) Erase(it->second);
        entries_.push_front({key, std::move(value), bytes});
        byKey_[key] = entries_.begin();
        bytes_ += bytes;
        Trim();
        return entries_.front().value;
    }

    // A new bound, the least recently used given back until the rest fit.
    void SetMaxBytes(size_t maxBytes) {
        maxBytes_ = maxBytes;
        Trim();
    }

    // Gives back every value.
    void Clear() {
        while (!entries_.empty()) Erase(entries_.begin());
    }

    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string key;
        Value value;
        size_t bytes;
    };
    void Trim() {
        while (bytes_ > maxBytes_ && entries_.size() > 1) Erase(std::prev(entries_.end()));
    }
    void Erase(typename std::list<Entry>::iterator it) {
        release_(it->value);
        bytes_ -= it->bytes;
        byKey_.erase(it->key);
        entries_.erase(it);
    }

    size_t maxBytes_;
    std::function<void(Value&)> release_;
    std::list<Entry> entries_;  // the most recently used first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> byKey_;
    size_t bytes_ = 0;
};

}  // namespace wr
