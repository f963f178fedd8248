#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

namespace wobu {

// Wrappers that give a list (or a map) a named field, as the storage JSON writes them:
// Serialization<T> is {"target":[...]}; Serialization<TKey, TValue> is {"keys":[...],"values":[...]}.
template <typename... T>
class Serialization;

template <typename T>
class Serialization<T> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  const std::vector<T>& ToList() const { return target; }

  std::vector<T> target;
};

template <typename TKey, typename TValue>
class Serialization<TKey, TValue> {
 public:
  Serialization() = default;
  explicit Serialization(std::map<TKey, TValue> map) : target(std::move(map)) {}
  const std::map<TKey, TValue>& ToDictionary() const { return target; }

  // Filled from `target` before writing.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [k, v] : target) {
      keys.push_back(k);
      values.push_back(v);
    }
  }
  // Rebuilds `target` from the first min(keys, values) pairs after reading.
  void OnAfterDeserialize() {
    target.clear();
    const std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) target.emplace(keys[i], values[i]);
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
  std::map<TKey, TValue> target;  // not written
};

template <typename BasicJsonType, typename T>
void to_json(BasicJsonType& j, const Serialization<T>& s) {
  j = BasicJsonType::object();
  j["target"] = s.target;
}

template <typename BasicJsonType, typename T>
void from_json(const BasicJsonType& j, Serialization<T>& s) {
  j.at("target").get_to(s.target);
}

template <typename BasicJsonType, typename TKey, typename TValue>
void to_json(BasicJsonType& j, const Serialization<TKey, TValue>& s) {
  Serialization<TKey, TValue> copy = s;
  copy.OnBeforeSerialize();
  j = BasicJsonType::object();
  j["keys"] = copy.keys;
  j["values"] = copy.values;
}

template <typename BasicJsonType, typename TKey, typename TValue>
void from_json(const BasicJsonType& j, Serialization<TKey, TValue>& s) {
  j.at("keys").get_to(s.keys);
  j.at("values").get_to(s.values);
  s.OnAfterDeserialize();
}

}  // namespace wobu
