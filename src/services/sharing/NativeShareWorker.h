#pragma once
#include <functional>
#include <string>

namespace wobu {

// The device's own sharing, as the share manager speaks to it: a post to one network (Twitter
// when `isTwitter`, else Facebook) or the system's share chooser, with a message and a picture.
// It answers later, on the main thread, through the function it was made with: "0" when the
// share went through, anything else when it did not.
class NativeShareWorker {
 public:
  using Answer = std::function<void(const std::string& result)>;

  virtual ~NativeShareWorker() = default;
  // `unused` is always empty (a slot of the phones' bridge the game does not fill).
  virtual void postTwitterOrFacebook(bool isTwitter, const std::string& message, const std::string& unused,
                                     const std::string& imagePath) = 0;
  virtual void createChooser(const std::string& message, const std::string& imagePath) = 0;
};

}  // namespace wobu
