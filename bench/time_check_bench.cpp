// What the clock check costs the frame loop: starting it (the reachability check and the
// worker's start, on the main thread), and checking one reply (on the worker).
#include <benchmark/benchmark.h>

#include "data/time/NtpPacket.h"
#include "data/time/TimeServerList.h"
#include "data/time/TimeValidator.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/network/Network.h"

namespace wobu {
namespace {

// From creating the validator to its first wait: all the main thread spends before the answer.
// The server is a closed loopback port, so nothing outside is asked.
void BM_TimeCheckStartOnTheMainThread(benchmark::State& state) {
  HarnessOptions options;
  options.network = true;
  Harness h(options);
  TimeServerList::Configure({{"127.0.0.1", 9}});
  for (auto _ : state) {
    GameObject* go = GameObject::Create("TimeValidator");
    benchmark::DoNotOptimize(go->AddComponent<TimeValidator>());
    state.PauseTiming();
    DestroyImmediate(go);
    state.ResumeTiming();
  }
  TimeServerList::Configure({});
}
BENCHMARK(BM_TimeCheckStartOnTheMainThread)->Unit(benchmark::kMicrosecond);

void BM_NetworkReachability(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Network::internetReachability());
}
BENCHMARK(BM_NetworkReachability)->Unit(benchmark::kMicrosecond);

void BM_SntpReplyCheck(benchmark::State& state) {
  const NtpTimestamp sent{3'989'293'200u, 0x1234'5678u};
  NtpPacket reply;
  reply.SetHeader(0, 4, NtpPacket::ServerMode);
  reply.SetStratum(2);
  reply.SetOriginate(sent);
  reply.SetTransmit({3'989'293'201u, 0});
  for (auto _ : state)
    benchmark::DoNotOptimize(NtpPacket::CheckReply(reply.bytes.data(), reply.bytes.size(), sent));
}
BENCHMARK(BM_SntpReplyCheck);

}  // namespace
}  // namespace wobu
