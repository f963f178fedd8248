#pragma once
#include <cstdint>
#include <string>

namespace wobu {

// The publisher bridge's utilities.
class HuvrenUtils {
 public:
  // Key-value functions over the engine's plain store (PlayerPrefs). A set is committed at once,
  // as the bridge's own store would be; if the commit fails the value is still read back in
  // this process, the failure is logged and the next save of the store retries it.
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetInt(const std::string& key, int32_t value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
};

}  // namespace wobu
