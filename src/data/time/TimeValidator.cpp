/*
 * Compares the device clock with network time and hands the verdict to whoever asked.
 * BeginTimeValidation() drops any check under way, finishes with OffLine when no server can be
 * reached, and otherwise starts Validation(), a sequence that makes one NtpRequest per attempt.
 * Both paths end in Finish(), which stores the verdict and empties callbackList. Until then state
 * is Requesting and TimeValidation() queues its callers.
 */
#include "data/time/TimeValidator.h"

#include <climits>
#include <cmath>

#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/network/Network.h"

namespace wobu {
namespace {

int32_t& FirstTimeout() {
  static int32_t milliseconds = TimeValidator::DefaultFirstAttemptTimeout;
  return milliseconds;
}

}  // namespace

int32_t TimeValidator::FirstAttemptTimeout() { return FirstTimeout(); }

void TimeValidator::SetFirstAttemptTimeout(int32_t milliseconds) {
  FirstTimeout() = milliseconds > 0 ? milliseconds : DefaultFirstAttemptTimeout;
}

// With a boundary of 5, a device at 12:06 against network time 12:00 is 6 minutes off and gives
// HardwareTimeShiftLater; exactly 5 minutes still gives Success.
TimeValidationResult TimeValidator::Judge(DateTime t, DateTime deviceNow, float boundaryMinutes) {
  const double minutes = std::abs(static_cast<double>((deviceNow - t).ticks) / TimeSpan::TicksPerMinute);
  if (minutes <= boundaryMinutes) return TimeValidationResult::Success;
  return t < deviceNow ? TimeValidationResult::HardwareTimeShiftLater : TimeValidationResult::HardwareTimeShiftFaster;
}

std::optional<TimeValidateHandle> TimeValidator::TimeValidation(Callback callback) {
  if (!callback) return std::nullopt;
  if (state != TimeValidateState::Requesting) {
    callback(result);
    return std::nullopt;
  }
  // An id rather than a position, since positions shift as callbacks leave; once this one has been
  // delivered, the search finds nothing.
  const uint64_t id = nextCallbackId_++;
  callbackList.emplace_back(id, std::move(callback));
  Ref<TimeValidator> self = this;
  return TimeValidateHandle([self, id] {
    if (!self) return;
    auto& list = self->callbackList;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->first == id) {
        list.erase(it);
        return;
      }
    }
  });
}

void TimeValidator::Awake() {
  if (CheckInstance()) return;
  // Shared by every attempt and later check, so a server that refused stays skipped.
  servers_ = std::make_shared<TimeServerList>();
  BeginTimeValidation();
}

void TimeValidator::OnApplicationPause(bool paused) {
  if (paused) {
    // A check half done in the background would judge a clock that may change meanwhile.
    StopValidation();
    // Even a finished verdict is dropped here, so coming back checks the clock again; callbacks
    // still queued wait for that verdict.
    state = TimeValidateState::Requesting;
  } else if (state == TimeValidateState::Requesting) {
    BeginTimeValidation();
  }
}

void TimeValidator::OnApplicationQuit() { StopValidation(); }
void TimeValidator::OnDestroy() { StopValidation(); }

void TimeValidator::ReplaceRequest(std::unique_ptr<NtpRequest> next) {
  if (request_) {
    request_->CloseRequest();
    queriesFinished_ += request_->workersStarted();
  }
  request_ = std::move(next);
}

void TimeValidator::StopValidation() {
  StopSequence(validationSequence);
  ReplaceRequest(nullptr);
}

bool TimeValidator::NetworkReachable() const {
  if (Network::offline()) return false;
  if (Network::internetReachability() != NetworkReachability::NotReachable) return true;
  // A loopback server can be asked without a network, but offline() above still rules it out.
  return servers_ && servers_->AnyLoopback();
}

void TimeValidator::BeginTimeValidation() {
  StopValidation();
  state = TimeValidateState::Requesting;
  if (!NetworkReachable()) {
    Finish(TimeValidationResult::OffLine);
    return;
  }
  validationSequence = StartSequence(Validation());
}

Sequence TimeValidator::Validation() {
  struct Attempt {
    bool done = false;
    std::optional<DateTime> answer;
  };
  int32_t timeout = FirstAttemptTimeout();
  for (int i = 0; i < AttemptCount; ++i) {
    // Shared with the request's callbacks, which may outlive this sequence's locals; done without
    // an answer means the attempt failed.
    auto attempt = std::make_shared<Attempt>();
    ReplaceRequest(std::make_unique<NtpRequest>(servers_));
    request_->GetNetworkTime(
        this,
        [attempt](DateTime t) {
          attempt->answer = t;
          attempt->done = true;
        },
        [attempt] { attempt->done = true; }, timeout);
    WaitUntil answered([attempt] { return attempt->done; });
    co_await answered;
    if (attempt->answer) {
      ReplaceRequest(nullptr);
      // The device clock is read after the wait; an earlier reading would add the wait to the
      // difference.
      Finish(Judge(*attempt->answer, DateTime::UtcNow(), boundaryMinutes));
      co_return;
    }
    // From 3000 this gives 15000, then 75000; above 429496729 the product would overflow, so it is
    // capped.
    timeout = timeout > INT32_MAX / TimeoutMultiplier ? INT32_MAX : timeout * TimeoutMultiplier;
  }
  ReplaceRequest(nullptr);
  Finish(TimeValidationResult::TimeOut);
}

void TimeValidator::Finish(TimeValidationResult verdict) {
  // Set before the callbacks run, so one that calls TimeValidation() gets the verdict at once
  // instead of joining the list being emptied.
  state = verdict == TimeValidationResult::Success ? TimeValidateState::Succeeded : TimeValidateState::Failed;
  result = verdict;
  Log::Info("Time check: " + ToString(verdict));
  GameDataManager::AnalyticsSink().TimeValidate(ToString(verdict));
  // One at a time: a callback may take out one that comes after it.
  Ref<TimeValidator> self = this;
  // self is tested on each round because a callback may destroy the validator.
  while (self && !callbackList.empty()) {
    Callback callback = std::move(callbackList.front().second);
    callbackList.erase(callbackList.begin());
    callback(verdict);
  }
}

}  // namespace wobu
