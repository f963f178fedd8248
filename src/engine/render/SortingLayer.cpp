/*
 * Keeps one process-wide list of layer names and turns a name into its index there. Replacing the
 * list raises a counter, by which callers notice that an index they kept is stale.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"

namespace wobu {
namespace {

struct State {
  std::vector<std::string> names{"Background", SortingLayer::kDefault, "Foreground", "Effect", "UI"};
  std::set<std::string> warned;
  uint32_t generation = 1;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
  // The fallback for unknown names relies on this entry being present: {A, B} becomes {Default, A,
  // B}.
  if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end())
    backToFront.insert(backToFront.begin(), kDefault);
  S().names = std::move(backToFront);
  // A name still unknown under the new list is warned about again.
  S().warned.clear();
  ++S().generation;
}

const std::vector<std::string>& SortingLayer::layers() { return S().names; }

bool SortingLayer::Exists(const std::string& name) {
  const auto& n = S().names;
  return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  const auto& n = S().names;
  auto it = std::find(n.begin(), n.end(), name);
  if (it == n.end()) {
    // insert().second is true just the first time a name is added, which limits the warning to one
    // per name and list.
    if (S().warned.insert(name).second) Log::Warning("There is no sorting layer named " + name + "; Default is used.");
    it = std::find(n.begin(), n.end(), kDefault);
  }
  return static_cast<int>(it - n.begin());
}

uint32_t SortingLayer::generation() { return S().generation; }

}  // namespace wobu
