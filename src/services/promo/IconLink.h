#pragma once
#include <memory>
#include <string>

namespace wobu {

class Sprite;

// One app of the publisher's cross-promotion: its icon, its store id, the reports the
// promotion wants for a view and a click, and its name.
struct IconLink {
  std::shared_ptr<Sprite> sprite;
  std::string appId;
  std::string show_url;
  std::string click_url;
  std::string appName;
};

}  // namespace wobu
