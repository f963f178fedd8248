#pragma once
#include <string>

namespace wobu {

// The publisher's platform bridge: the distribution channel, the banner, the big native ad and
// the channel's own exit dialog. The channel is a setting (--channel, default "1000").
class MarReceive {
 public:
  static MarReceive& GetInstance();

  const std::string& getChannelName() const { return channel_; }
  void SetChannelName(const std::string& channel) { channel_ = channel; }
  void ShowBanner(const std::string& position);
  void HideBanner();
  bool getBigNativeFlag() const { return false; }
  void showBigNative() { bigNativeShowing_ = true; }
  void hideBigNative() { bigNativeShowing_ = false; }
  bool bigNativeShowing() const { return bigNativeShowing_; }
  bool isSupportExit() const { return false; }
  void Exit();
  void OpenMoreGame();

 private:
  std::string channel_ = "1000";
  bool bigNativeShowing_ = false;
};

}  // namespace wobu
