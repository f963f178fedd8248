/*
 * Keeps the configured servers in one process-wide setting, and lets each list work on its own
 * copy with a refusal flag per server. Configure() therefore affects only lists built afterwards.
 */
#include "data/time/TimeServerList.h"

namespace wobu {
namespace {

std::vector<TimeServer>& Setting() {
  static std::vector<TimeServer> servers = TimeServerList::Defaults();
  return servers;
}

}  // namespace

std::vector<TimeServer> TimeServerList::Defaults() {
  return {{"time.cloudflare.com", TimeServer::DefaultPort}, {"time.google.com", TimeServer::DefaultPort}};
}

const std::vector<TimeServer>& TimeServerList::Configured() { return Setting(); }

void TimeServerList::Configure(std::vector<TimeServer> servers) {
  Setting() = servers.empty() ? Defaults() : std::move(servers);
}

// servers_ must stay declared before refused_, whose size is taken from it after the move.
TimeServerList::TimeServerList(std::vector<TimeServer> servers)
    : servers_(std::move(servers)), refused_(servers_.size(), false) {}

void TimeServerList::Refuse(size_t index) {
  if (index < refused_.size()) refused_[index] = true;
}

// With server 1 of three refused, index 1 gives 2; an index already past the end comes back
// unchanged.
size_t TimeServerList::NextAskable(size_t index) const {
  while (index < servers_.size() && refused_[index]) ++index;
  return index;
}

bool TimeServerList::AnyLoopback() const {
  for (const TimeServer& server : servers_)
    if (server.IsLoopback()) return true;
  return false;
}

}  // namespace wobu
