/*
 * Defines a version comparison by plain text equality and a factory that returns null.
 */
#include "core/StringExtensions.h"
#include "data/GameDataStore.h"
namespace wobu {
namespace StringExtensions { int CompareVersion(const std::string& a, const std::string& b) { return a == b ? 0 : 1; } }
std::unique_ptr<GameDataStore> GameDataStore::CreateKemri() { return nullptr; }
}
