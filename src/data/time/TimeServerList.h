#pragma once
#include <cstddef>
#include <vector>

#include "data/time/TimeServer.h"

namespace wobu {

// The servers a time query tries, first to last, and which of them told us to stop asking
// (a kiss-o'-death): those are skipped for as long as the list lives.
class TimeServerList {
 public:
  // The game's setting: two public SNTP servers unless --time-server chose others.
  static std::vector<TimeServer> Defaults();
  static const std::vector<TimeServer>& Configured();
  // One or two servers; an empty list puts the defaults back.
  static void Configure(std::vector<TimeServer> servers);

  TimeServerList() : TimeServerList(Configured()) {}
  explicit TimeServerList(std::vector<TimeServer> servers);

  size_t size() const { return servers_.size(); }
  const TimeServer& at(size_t index) const { return servers_.at(index); }
  bool IsRefused(size_t index) const { return index < refused_.size() && refused_[index]; }
  void Refuse(size_t index);
  // The first server from `index` on that may still be asked; size() when none.
  size_t NextAskable(size_t index) const;
  // Some server is a loopback address: the query needs no network to reach it.
  bool AnyLoopback() const;

 private:
  std::vector<TimeServer> servers_;
  std::vector<bool> refused_;
};

}  // namespace wobu
