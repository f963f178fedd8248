/*
 * Copies a few remote settings into plain fields, so callers read them without a lookup. Start
 * subscribes and fills the fields; OnDestroy unsubscribes.
 */
#include "services/remote/URemoteManager.h"

#include "services/remote/RemoteSettings.h"

namespace wobu {

void URemoteManager::Start() {
  RemoteSettings& remote = RemoteSettings::Instance();
  // The listener holds a Ref and tests it, so a notification that comes after the manager is gone
  // does nothing.
  token_ = remote.AddUpdateListener([self = Ref<URemoteManager>(this)] {
    if (self) self->OnUpdated();
  });
  OnUpdated();
}

void URemoteManager::OnDestroy() {
  if (token_) RemoteSettings::Instance().RemoveUpdateListener(token_);
  token_ = 0;
}

void URemoteManager::OnUpdated() {
  RemoteSettings& remote = RemoteSettings::Instance();
  remoteVersionCodeAndroid = remote.ReadString({"app_version_android", "0.1.0"});
  remoteAdInterval = remote.ReadInt({"ad_interval", "150", 0, 86400});
  remoteAdSkip = remote.ReadInt({"ad_skip", "2", 0, 1000});
}

}  // namespace wobu
