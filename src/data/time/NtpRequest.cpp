/*
 * Asks the listed time servers for the time, one after another, while the main thread keeps
 * running. GetNetworkTime starts a worker for the first askable server and a sequence that looks
 * at the worker's Exchange once a frame. The worker resolves the name, sends the request and
 * listens until it can publish an outcome or is told to stop. The sequence then reports the time
 * or tries the next askable server, and calls the failure callback when none is left.
 */
#include "data/time/NtpRequest.h"

#include <atomic>
#include <mutex>
#include <random>

#include "data/time/NtpPacket.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/platform/network/UdpSocket.h"

namespace wobu {

// What the main thread and the worker share. The main thread fills the first block before
// the worker starts; the worker fills the second before it publishes `outcome` (release), and
// the main thread reads it only after seeing the outcome (acquire).
struct NtpRequest::Exchange {
  TimeServer server;
  NtpTimestamp sent;

  std::atomic<int> outcome{static_cast<int>(Outcome::Pending)};
  NtpTimestamp answer;
  std::string reason;

  // The notes need a lock of their own: the main thread drains them while the worker may still be
  // adding, before any outcome is published.
  std::mutex notesMutex;
  std::vector<std::string> notes;  // replies that were ignored, for the log

  void Note(std::string text) {
    std::lock_guard<std::mutex> lock(notesMutex);
    notes.push_back(std::move(text));
  }
  // The release store comes last, so a reader that sees the outcome also sees `reason`, and
  // `answer` if it was set before this call.
  void Publish(Outcome o, std::string why = {}) {
    reason = std::move(why);
    outcome.store(static_cast<int>(o), std::memory_order_release);
  }
  Outcome Read() const { return static_cast<Outcome>(outcome.load(std::memory_order_acquire)); }
};

NtpRequest::NtpRequest() : NtpRequest(std::make_shared<TimeServerList>()) {}

NtpRequest::NtpRequest(std::shared_ptr<TimeServerList> servers)
    : NTP_SERVER(servers ? std::move(servers) : std::make_shared<TimeServerList>()) {}

NtpRequest::~NtpRequest() {
  // The sequence runs on the owner but uses this object's members, so it is stopped before they
  // go.
  waiting_.Stop();
  CloseRequest();
}

double NtpRequest::NowMilliseconds() { return Engine::Current().clock().RealSeconds() * 1000.0; }

// Gives an empty handle and calls neither callback when a request is still running or there is no
// owner.
SequenceHandle NtpRequest::GetNetworkTime(Component* owner, SucceededCallback succeededCallback,
                                          Action failedCallback, int32_t timeoutMilliseconds) {
  if (threadRunning_ || waiting_.IsRunning() || !owner) return {};
  timeout = timeoutMilliseconds;
  // An index into the server list, not a count of attempts; it equals the list's size when no
  // server may be asked.
  retryCount = NTP_SERVER->NextAskable(0);
  ntpDateTime = DateTime::MinValue();
  aborted_ = false;
  if (!succeededCallback) succeededCallback = [](DateTime) {};
  if (!failedCallback) failedCallback = ActionExtensions::EmptyAction();
  StartWorker();
  waiting_ = owner->StartSequence(WaitForRequest(std::move(succeededCallback), std::move(failedCallback)));
  return waiting_;
}

void NtpRequest::StartWorker() {
  exchange_ = std::make_shared<Exchange>();
  // Set even if no thread gets started: WaitForRequest reads the outcome only while this is true,
  // so the failures published below would otherwise be missed.
  threadRunning_ = true;
  if (retryCount >= NTP_SERVER->size()) {
    exchange_->Publish(Outcome::Unreachable, "every server has asked us to stop");
    return;
  }
  exchange_->server = NTP_SERVER->at(retryCount);
  // The seconds of our clock and a random fraction: a spoofed answer has to guess it.
  NtpTimestamp sent = NtpTimestamp::FromDateTime(DateTime::UtcNow());
  sent.fraction = static_cast<uint32_t>(std::random_device{}());
  exchange_->sent = sent;
  // The worker shares ownership of the Exchange and never touches the request object, so its data
  // outlives a replaced `exchange_`.
  std::shared_ptr<Exchange> exchange = exchange_;
  if (thread_.Start([exchange](const std::atomic<bool>& stop) { NetworkRequest(exchange, stop); }))
    ++workersStarted_;
  else
    exchange_->Publish(Outcome::Unreachable, "no worker thread could be started");
}

void NtpRequest::NetworkRequest(const std::shared_ptr<Exchange>& exchange, const std::atomic<bool>& stop) {
  std::string error;
  const auto address = Ipv4Endpoint::Resolve(exchange->server.host, &error);
  // The lookup is not given the stop flag, so the flag is tested as soon as it returns.
  if (stop.load(std::memory_order_acquire)) return;
  if (!address) return exchange->Publish(Outcome::Unreachable, "cannot resolve the name: " + error);
  const Ipv4Endpoint peer{*address, exchange->server.port};
  UdpSocket socket;
  const NtpPacket request = NtpPacket::Request(exchange->sent);
  if (!socket.Open() || !socket.Connect(peer) || !socket.Send(request.bytes.data(), request.bytes.size()))
    return exchange->Publish(Outcome::Unreachable, socket.lastError());
  std::array<uint8_t, 512> buffer{};
  while (!stop.load(std::memory_order_acquire)) {
    size_t received = 0;
    Ipv4Endpoint from;
    switch (socket.ReceiveFrom(buffer.data(), buffer.size(), received, from, 100)) {
      case UdpSocket::ReceiveStatus::TimedOut: continue;
      case UdpSocket::ReceiveStatus::Refused: return exchange->Publish(Outcome::Unreachable, "nothing listens on that port");
      case UdpSocket::ReceiveStatus::Failed: return exchange->Publish(Outcome::Unreachable, socket.lastError());
      // Leaves only the switch; the `continue` above goes back to test the stop flag.
      case UdpSocket::ReceiveStatus::Received: break;
    }
    if (from != peer) {
      exchange->Note("a datagram from " + from.ToString() + ", not from " + peer.ToString());
      continue;
    }
    // Only `received` bytes count, since the rest of the buffer may hold an earlier datagram.
    const NtpPacket::ReplyCheck check = NtpPacket::CheckReply(buffer.data(), received, exchange->sent);
    if (check == NtpPacket::ReplyCheck::KissOfDeath)
      return exchange->Publish(Outcome::KissOfDeath, NtpPacket::ToString(check));
    // Other rejected replies do not end the attempt, as the real answer may still come.
    if (check != NtpPacket::ReplyCheck::Accepted) {
      exchange->Note(NtpPacket::ToString(check));
      continue;
    }
    exchange->answer = NtpPacket::From(buffer.data(), received).Transmit();
    return exchange->Publish(Outcome::Answered);
  }
}

void NtpRequest::CloseRequest() {
  thread_.Abort();
  // Marks a close from outside, which ends the sequence without calling either callback.
  if (threadRunning_) aborted_ = true;
  threadRunning_ = false;
}

void NtpRequest::LogNotes() {
  if (!exchange_) return;
  std::vector<std::string> notes;
  {
    std::lock_guard<std::mutex> lock(exchange_->notesMutex);
    // Swapped out under the lock, so the worker does not wait while the lines are logged.
    notes.swap(exchange_->notes);
  }
  for (const std::string& note : notes)
    Log::Warning("Ignored a time reply from " + exchange_->server.ToString() + ": " + note + ".");
}

Sequence NtpRequest::WaitForRequest(SucceededCallback succeeded, Action failed) {
  // Taken anew for each server, so the timeout is per server: three silent servers at 2000 ms take
  // about six seconds.
  const double start = NowMilliseconds();
  bool timedOut = false;
  Outcome outcome = Outcome::Pending;
  while (threadRunning_) {
    // Read before the clock is checked, so an answer that is already there wins over a timeout in
    // the same frame.
    outcome = exchange_->Read();
    if (outcome != Outcome::Pending) break;
    if (NowMilliseconds() - start > timeout) {
      timedOut = true;
      break;
    }
    LogNotes();
    co_await NextFrame();
  }
  // Picks up notes added since the last frame, as leaving the loop by `break` skips the call
  // inside it.
  LogNotes();
  if (aborted_) co_return;  // closed from outside: nobody waits for an answer any more
  const std::string server = exchange_->server.host.empty() ? std::string("no server") : exchange_->server.ToString();
  if (outcome == Outcome::KissOfDeath) {
    Log::Warning("The time server " + server + " asked us to stop asking it; it is not asked again.");
    NTP_SERVER->Refuse(retryCount);
  } else if (outcome == Outcome::Unreachable) {
    // Everyday without a network: a note, not a warning.
    Log::Info("The time server " + server + " cannot answer: " + exchange_->reason + ".");
  } else if (timedOut) {
    Log::Info("The time server " + server + " did not answer within " + std::to_string(timeout) + " ms.");
  }
  const bool answered = outcome == Outcome::Answered;
  if (answered) ntpDateTime = exchange_->answer.ToDateTime();
  CloseRequest();
  // CloseRequest has just set this because the attempt still counted as running; left set, it
  // would end the next attempt silently.
  aborted_ = false;
  if (answered) {
    succeeded(ntpDateTime);
    co_return;
  }
  // The search only goes forward: after server 1 fails it starts at 2, and earlier servers are not
  // asked again in this request.
  const size_t next = NTP_SERVER->NextAskable(retryCount + 1);
  if (next < NTP_SERVER->size()) {
    retryCount = next;
    StartWorker();
    // The callbacks move into the nested wait, which now has the duty of calling one of them.
    co_await WaitForRequest(std::move(succeeded), std::move(failed));
  } else {
    failed();
  }
}

}  // namespace wobu
