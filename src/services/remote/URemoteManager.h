#pragma once
#include <string>

#include "core/SceneSingleton.h"

namespace wobu {

// Values of the engine's remote settings (here the same remote_settings.json and --remote
// overrides as the publisher's parameters): read when it starts and again at every update.
class URemoteManager : public SceneSingleton<URemoteManager> {
 public:
  std::string remoteVersionCodeAndroid = "0.1.0";
  std::string remoteVersionCodeIOS = "0.1.0";
  int remoteAdInterval = 150;
  int remoteAdSkip = 2;

  void Start() override;
  void OnDestroy() override;

  const std::string& GetRemoteVersionCode() const { return remoteVersionCodeAndroid; }
  int GetRemoteAdInterval() const { return remoteAdInterval; }
  int GetRemoteAdSkip() const { return remoteAdSkip; }

 private:
  void OnUpdated();
  int token_ = 0;
};

}  // namespace wobu
