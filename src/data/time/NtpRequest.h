#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ActionExtensions.h"
#include "data/time/TimeServerList.h"
#include "engine/object/Ref.h"
#include "engine/platform/WorkerThread.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"

namespace wobu {

class Component;

// One network-time query: asks the first time server, and the next when one does not answer
// in time, each on a worker thread (the name lookup included, so the frame loop never waits
// on the network). The main thread polls the worker once a frame and runs the callbacks.
//
// An answer counts only when it passes the client checks of SNTP (NtpPacket::CheckReply) and
// comes from the address and port asked; anything else is ignored and the query waits on. A
// server that sends a kiss-o'-death is not asked again while its TimeServerList lives, and a
// server that cannot answer at all (unknown name, port closed) is given up at once.
class NtpRequest {
 public:
  static constexpr int32_t DefaultTimeout = 3000;
  using SucceededCallback = std::function<void(DateTime)>;

  // The configured servers, or a list shared with other queries (its refusals stick).
  NtpRequest();
  explicit NtpRequest(std::shared_ptr<TimeServerList> servers);
  ~NtpRequest();
  NtpRequest(const NtpRequest&) = delete;
  NtpRequest& operator=(const NtpRequest&) = delete;

  // Starts the query, with its waiting sequence on `owner`, and returns that sequence; an
  // empty handle when a query is already running. `succeededCallback` gets the network time
  // (UTC); `failedCallback` runs when no server answered within `timeout` milliseconds each.
  SequenceHandle GetNetworkTime(Component* owner, SucceededCallback succeededCallback, Action failedCallback,
                                int32_t timeout = DefaultTimeout);
  // Aborts the worker (its socket closes with it); a waiting sequence then ends without
  // calling anything. Also run when the application quits.
  void CloseRequest();

  bool threadRunning() const { return threadRunning_; }
  // How many servers this query has asked so far (a worker started for each).
  int workersStarted() const { return workersStarted_; }
  const TimeServerList& servers() const { return *NTP_SERVER; }

  DateTime ntpDateTime = DateTime::MinValue();  // the answer; the minimum until one came
  int32_t timeout = DefaultTimeout;             // milliseconds per server
  size_t retryCount = 0;                        // index of the server being asked
  std::shared_ptr<TimeServerList> NTP_SERVER;

 private:
  struct Exchange;
  enum class Outcome : int { Pending = 0, Answered = 1, Unreachable = 2, KissOfDeath = 3 };

  // On the worker: resolve, send, and wait for an answer that passes the checks.
  static void NetworkRequest(const std::shared_ptr<Exchange>& exchange, const std::atomic<bool>& stop);
  void StartWorker();
  Sequence WaitForRequest(SucceededCallback succeeded, Action failed);
  // Writes the worker's notes on ignored replies to the log.
  void LogNotes();
  static double NowMilliseconds();

  bool threadRunning_ = false;
  bool aborted_ = false;
  int workersStarted_ = 0;
  std::shared_ptr<Exchange> exchange_;
  WorkerThread thread_;
  SequenceHandle waiting_;
};

}  // namespace wobu
