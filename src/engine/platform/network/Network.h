#pragma once
#include <cstdint>
#include <optional>

namespace wobu {

// Whether the device has a network to reach, as the platform reports it.
enum class NetworkReachability : int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// The device's network as the game sees it. The answer is quick (no packet is sent): on the
// desktop a network is reachable when some interface other than loopback is up and running
// with an address. `--offline` (and the test harness) make it answer NotReachable.
class Network {
 public:
  static NetworkReachability internetReachability();

  // Forces the answer NotReachable while set; nothing: ask the platform again.
  static void SetOffline(bool offline);
  static bool offline();
};

// Sets the offline switch for a scope and puts the old value back afterwards.
class ScopedOffline {
 public:
  explicit ScopedOffline(bool offline) : previous_(Network::offline()) { Network::SetOffline(offline); }
  ~ScopedOffline() { Network::SetOffline(previous_); }
  ScopedOffline(const ScopedOffline&) = delete;
  ScopedOffline& operator=(const ScopedOffline&) = delete;

 private:
  bool previous_;
};

}  // namespace wobu
