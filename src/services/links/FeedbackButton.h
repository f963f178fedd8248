#pragma once
#include <string>

#include "services/links/LinkButton.h"

namespace wobu {

// The store review page; `position` (editor-set) names where the button sits, for the log.
class FeedbackButton : public LinkButton {
 public:
  std::string position;

  void OnClick(const std::string& position);

 protected:
  void Clicked() override { OnClick(position); }
};

}  // namespace wobu
