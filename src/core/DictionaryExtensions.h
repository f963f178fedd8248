#pragma once

namespace wobu {

namespace DictionaryExtensions {

// The value stored under `key`, or `fallback` when there is none (the map is left unchanged).
template <typename Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                                       typename Map::mapped_type fallback = {}) {
  const auto it = map.find(key);
  return it != map.end() ? it->second : fallback;
}

}  // namespace DictionaryExtensions
}  // namespace wobu
