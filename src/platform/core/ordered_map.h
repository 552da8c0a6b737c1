#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace yunxu {

/// A small dictionary that keeps its entries in the order they were added, as stored texts do.
/// Adding or erasing invalidates pointers into it.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  /// The key's value, or null.
  const Value* find(const Key& key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
  bool contains(const Key& key) const { return find(key) != nullptr; }

  const Value& at(const Key& key) const {
    if (const Value* value = find(key)) return *value;
    throw std::out_of_range("a dictionary was asked for a key that it does not hold");
  }

  Value value_or(const Key& key, Value fallback) const {
    const Value* value = find(key);
    return value ? *value : fallback;
  }

  /// The key's value, added at the end when absent.
  Value& operator[](const Key& key) {
    Value* value = find(key);
    return value ? *value : entries_.emplace_back(key, Value()).second;
  }

  /// Adds the entry unless the key is taken, and says whether it did.
  bool add(const Key& key, Value value) {
    if (contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  /// Takes the key by value, so that it may be one of this map's own.
  bool erase(Key key) {
    return erase_if([&](const Entry& entry) { return entry.first == key; });
  }
  template <class Test>
  bool erase_if(Test test) {
    return std::erase_if(entries_, test) > 0;
  }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace yunxu
