/*
 * Backs the header's templates with the single process-wide tag map and with the code that words
 * their errors and warnings. Loads that fail end in one of the two throwing helpers, which put
 * readable type names in the message.
 */
#include "data/LocalCacheManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace wobu {
namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, so the pointer releases it with free, not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // A failed demangling falls back to the raw type name, so an error message can still be built.
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void LocalCacheManager::ThrowMissing(const std::string& tag) {
  throw LocalCacheException("LocalCacheManager: nothing cached under \"" + tag + "\"");
}

void LocalCacheManager::ThrowMismatch(const std::string& tag, const std::any& stored, const std::type_info& wanted) {
  throw LocalCacheException("LocalCacheManager: \"" + tag + "\" holds " +
                            (stored.has_value() ? TypeName(stored.type()) : std::string("nothing")) + ", not " +
                            TypeName(wanted));
}

std::unordered_map<std::string, std::any>& LocalCacheManager::Dictionary() {
  // Built on first call, so the map exists whenever another static initializer uses the cache.
  static std::unordered_map<std::string, std::any> dictionary;
  return dictionary;
}

bool LocalCacheManager::Exists(const std::string& tag) { return Dictionary().count(tag) > 0; }

bool LocalCacheManager::Remove(const std::string& tag) { return Dictionary().erase(tag) > 0; }

void LocalCacheManager::Clear() { Dictionary().clear(); }

void LocalCacheManager::WarnDefault(const char* what) { Log::Warning(std::string(what) + "; the default is used"); }

}  // namespace wobu
