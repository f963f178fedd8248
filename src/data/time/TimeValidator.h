#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/SceneSingleton.h"
#include "data/time/NtpRequest.h"
#include "data/time/TimeServerList.h"
#include "data/time/TimeValidateHandle.h"
#include "data/time/TimeValidationResult.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"

namespace wobu {

// Checks the device clock against network time when it is created and each time the app
// comes back from the background, and keeps the verdict for whoever asks whether the clock
// can be trusted. Without a network the verdict is OffLine at once and nothing is sent.
// Otherwise up to three attempts ask the time servers (NtpRequest), each waiting five times
// longer per server than the one before (3, 15 and 75 seconds). Each verdict also goes to
// analytics as "TimeValidate".
class TimeValidator : public SceneSingleton<TimeValidator> {
 public:
  using Callback = std::function<void(TimeValidationResult)>;

  static constexpr int AttemptCount = 3;
  static constexpr int32_t DefaultFirstAttemptTimeout = 3000;
  static constexpr int32_t TimeoutMultiplier = 5;
  // Milliseconds per server of the first attempt (a setting, so tests can shorten it).
  static int32_t FirstAttemptTimeout();
  static void SetFirstAttemptTimeout(int32_t milliseconds);

  float boundaryMinutes = 5.0f;
  TimeValidateState state = TimeValidateState::Requesting;
  TimeValidationResult result = TimeValidationResult::Success;
  std::vector<std::pair<uint64_t, Callback>> callbackList;
  SequenceHandle validationSequence;

  // With a verdict: calls `callback` with it at once and returns nothing. While the check
  // runs: keeps the callback for the verdict and returns a handle that takes it out again.
  // Callbacks run on the main thread, in the order they came.
  std::optional<TimeValidateHandle> TimeValidation(Callback callback);

  // How many time servers this validator has asked so far (every attempt, every server).
  int queriesStarted() const { return queriesFinished_ + (request_ ? request_->workersStarted() : 0); }

  // The verdict on network time `t` for a device that reads `deviceNow` (both UTC).
  static TimeValidationResult Judge(DateTime t, DateTime deviceNow, float boundaryMinutes);

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void BeginTimeValidation();
  void StopValidation();
  Sequence Validation();
  void Finish(TimeValidationResult verdict);
  bool NetworkReachable() const;

  std::shared_ptr<TimeServerList> servers_;
  void ReplaceRequest(std::unique_ptr<NtpRequest> next);

  std::unique_ptr<NtpRequest> request_;
  int queriesFinished_ = 0;
  uint64_t nextCallbackId_ = 0;
};

}  // namespace wobu
