/*
 * Answers whether the device has a network by looking at its interfaces, unless the process-wide
 * offline switch is set. The switch is atomic, so threads may set and read it without a lock.
 */
#include "engine/platform/network/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace wobu {
namespace {

std::atomic<bool>& Offline() {
  static std::atomic<bool> offline{false};
  return offline;
}

}  // namespace

NetworkReachability Network::internetReachability() {
  if (Offline().load()) return NetworkReachability::NotReachable;
#ifdef __EMSCRIPTEN__
  // A page may open no UDP socket, so nothing the game sends over the network leaves a browser.
  return NetworkReachability::NotReachable;
#endif
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  for (const ifaddrs* it = list; it && !reachable; it = it->ifa_next) {
    // An interface can be listed without an address; reading its family would then crash.
    if (!it->ifa_addr) continue;
    const int family = it->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = it->ifa_flags;
    // Loopback is up and running even on a machine with no network, so it must not count.
    reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Network::SetOffline(bool offline) { Offline().store(offline); }
bool Network::offline() { return Offline().load(); }

}  // namespace wobu
