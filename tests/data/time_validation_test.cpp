// The clock check against time servers of our own on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "data/DataAnalyticsSink.h"
#include "data/GameDataManager.h"
#include "data/time/NtpPacket.h"
#include "data/time/NtpRequest.h"
#include "data/time/TimeServer.h"
#include "data/time/TimeServerList.h"
#include "data/time/TimeValidator.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/network/Network.h"
#include "support/FakeSntpServer.h"

namespace wobu {
namespace {

using test::FakeSntpServer;
using Datagram = FakeSntpServer::Datagram;

// Both the start of the simulated device clock and the base for the servers' answers, so a server
// that replies with this time agrees with the device.
const DateTime kDeviceNow(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc);

// Two clocks are at work here. Timeouts follow the simulated clock, which moves by the harness
// delta on each frame, while datagrams take real time on the loopback. The helpers hold the
// simulated clock still during real travel, so that a slow machine does not cause timeouts.
class TimeValidationTest : public ::testing::Test {
 protected:
  TimeValidationTest() : h(Options()) { GameDataManager::SetAnalyticsSink(analytics); }
  // The server list, the first timeout and the analytics sink are static settings, so they are
  // reset here for the next test.
  ~TimeValidationTest() override {
    TimeServerList::Configure({});
    TimeValidator::SetFirstAttemptTimeout(TimeValidator::DefaultFirstAttemptTimeout);
    GameDataManager::SetAnalyticsSink(nullptr);
  }

  // Static because the constructor calls it while the members are still being built. At 0.02 s a
  // frame, a timeout of 3 s takes about 150 frames.
  static HarnessOptions Options() {
    HarnessOptions o;
    o.network = true;
    o.utcStart = kDeviceNow;
    o.delta = 0.02;
    return o;
  }

  // The servers must be configured first: the validator starts its check as it is added, before
  // any frame runs.
  TimeValidator* StartValidator(std::vector<TimeServer> servers) {
    TimeServerList::Configure(std::move(servers));
    return GameObject::Create("TimeValidator")->AddComponent<TimeValidator>();
  }

  // Frames until the verdict. The simulated clock stands still while a query travels over the
  // loopback in real time (a server has not yet heard every query asked, or `answered` says an
  // answer is on its way), and runs otherwise, so silent servers time out, whatever the load.
  bool RunToVerdict(TimeValidator* v, const std::vector<const FakeSntpServer*>& servers,
                    const std::function<bool()>& answered) {
    // Real time, so a verdict that does not come makes the test fail after 30 s instead of
    // hanging.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (v->state == TimeValidateState::Requesting && std::chrono::steady_clock::now() < guard) {
      int heard = 0;
      for (const FakeSntpServer* s : servers) heard += s->requests();
      // With a silent first server: one query started and none heard holds the clock; once it is
      // heard, the clock runs until the timeout. The second query then makes it two started
      // against one heard, and the clock is held again.
      const bool travelling = heard < v->queriesStarted() || answered();
      // Chosen afresh on each pass and not put back on return, unlike in FramesWithClockStill.
      h.SetDelta(travelling ? 0.0 : 0.02);
      h.Frame();
      // With a delta of zero the frames would spin without giving the datagrams real time to
      // arrive.
      if (travelling) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return v->state != TimeValidateState::Requesting;
  }
  // For a server that answers: from its first request on, a reply counts as on its way, so the
  // clock is held until the verdict.
  bool RunToVerdict(TimeValidator* v, const FakeSntpServer& answering) {
    return RunToVerdict(v, {&answering}, [&] { return answering.requests() > 0; });
  }

  // Frames with the simulated clock standing still, until `done` (while something travels in
  // real time). False when it never came.
  bool FramesWithClockStill(const std::function<bool()>& done) {
    // Put back at the end, so that frames run afterwards move the clock again.
    const double delta = h.delta();
    h.SetDelta(0.0);
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < guard) {
      h.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    h.SetDelta(delta);
    // Evaluated once more after the loop, so `done` must be free of side effects; a condition met
    // just as the guard expires still counts.
    return done();
  }

  std::vector<DataAnalyticsEvent> TimeEvents() const {
    std::vector<DataAnalyticsEvent> events;
    for (const auto& e : analytics->Events())
      if (e.name == "TimeValidate") events.push_back(e);
    return events;
  }

  Harness h;
  std::shared_ptr<DataAnalyticsLog> analytics = std::make_shared<DataAnalyticsLog>();
};

TEST_F(TimeValidationTest, TheVerdictComparesTheDeviceClockWithTheAnswer) {
  // Three minutes either way is accepted and six is not, so the limit lies between them.
  struct Case {
    double deviceAheadMinutes;
    TimeValidationResult expected;
  } cases[] = {
      {3, TimeValidationResult::Success},
      {-3, TimeValidationResult::Success},
      {6, TimeValidationResult::HardwareTimeShiftLater},
      {-6, TimeValidationResult::HardwareTimeShiftFaster},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deviceAheadMinutes);
    analytics->Clear();
    // The device stays near 09:00 and the server is moved instead: a device 6 minutes ahead means
    // an answer of 08:54, and -6 means 09:06.
    FakeSntpServer server(FakeSntpServer::Answering(kDeviceNow.AddMinutes(-c.deviceAheadMinutes)));
    TimeValidator* v = StartValidator({server.server()});
    ASSERT_TRUE(RunToVerdict(v, server));
    EXPECT_EQ(v->result, c.expected);
    EXPECT_EQ(v->state, c.expected == TimeValidationResult::Success ? TimeValidateState::Succeeded
                                                                     : TimeValidateState::Failed);
    EXPECT_EQ(TimeEvents(), (std::vector<DataAnalyticsEvent>{{"TimeValidate", ToString(c.expected)}}));
    // Removes the validator before its server goes out of scope and the next case starts another
    // one.
    DestroyImmediate(v->gameObject());
  }
}

TEST_F(TimeValidationTest, CallbacksHearTheVerdictInOrderAndARemovedOneDoesNot) {
  FakeSntpServer server(FakeSntpServer::Answering(kDeviceNow));
  TimeValidator* v = StartValidator({server.server()});
  std::vector<int> heard;
  // While the check runs, registering returns a handle that can take the callback off again. Once
  // there is a verdict the handle is empty.
  auto first = v->TimeValidation([&](TimeValidationResult) { heard.push_back(1); });
  auto second = v->TimeValidation([&](TimeValidationResult) { heard.push_back(2); });
  auto third = v->TimeValidation([&](TimeValidationResult) { heard.push_back(3); });
  ASSERT_TRUE(first && second && third);
  // Removes the callback in the middle, to show that the others keep their order.
  TimeValidateHandle::Stop(second);
  second->Remove();  // a second removal does nothing
  ASSERT_TRUE(RunToVerdict(v, server));
  EXPECT_EQ(heard, (std::vector<int>{1, 3}));
  // With a verdict there is nothing to wait for: the callback runs at once.
  std::optional<TimeValidationResult> late;
  EXPECT_FALSE(v->TimeValidation([&](TimeValidationResult r) { late = r; }));
  EXPECT_EQ(late, TimeValidationResult::Success);
}

TEST_F(TimeValidationTest, TheSecondServerAnswersWhenTheFirstIsSilent) {
  FakeSntpServer silent(FakeSntpServer::Silent());
  FakeSntpServer answering(FakeSntpServer::Answering(kDeviceNow));
  const double start = h.clock().RealSeconds();
  TimeValidator* v = StartValidator({silent.server(), answering.server()});
  // Just the second server counts as having an answer on its way. Counting the silent one would
  // hold the clock, and its timeout would not pass.
  ASSERT_TRUE(RunToVerdict(v, {&silent, &answering}, [&] { return answering.requests() > 0; }));
  EXPECT_EQ(v->result, TimeValidationResult::Success);
  EXPECT_EQ(silent.requests(), 1);
  EXPECT_EQ(answering.requests(), 1);
  // The first attempt's timeout on the first server, then the second's answer.
  const double waited = h.clock().RealSeconds() - start;
  EXPECT_GE(waited, 3.0);
  // The clock stands still while the second query travels, so half a second is ample for the extra
  // frames and still shows that no further timeout was waited out.
  EXPECT_LT(waited, 3.5);
}

TEST_F(TimeValidationTest, NeitherServerAnsweringTimesOutAfterThreeAttempts) {
  TimeValidator::SetFirstAttemptTimeout(100);
  FakeSntpServer a(FakeSntpServer::Silent());
  FakeSntpServer b(FakeSntpServer::Silent());
  const double start = h.clock().RealSeconds();
  TimeValidator* v = StartValidator({a.server(), b.server()});
  // No reply is expected, so the clock is held for queries on their way out and runs the rest of
  // the time.
  ASSERT_TRUE(RunToVerdict(v, {&a, &b}, [] { return false; }));
  EXPECT_EQ(v->result, TimeValidationResult::TimeOut);
  EXPECT_EQ(v->state, TimeValidateState::Failed);
  EXPECT_EQ(a.requests(), 3);
  EXPECT_EQ(b.requests(), 3);
  // Both servers at 100, 500 and 2500 ms: the 3 / 15 / 75 s schedule, shortened.
  const double waited = h.clock().RealSeconds() - start;
  // Each server is waited for 100 + 500 + 2500 = 3100 ms, so two servers make 6.2 s. The remaining
  // 0.4 s is 20 frames of room for timeouts that end between frames.
  EXPECT_GE(waited, 6.2);
  EXPECT_LT(waited, 6.6);
  EXPECT_EQ(TimeEvents(), (std::vector<DataAnalyticsEvent>{{"TimeValidate", "TimeOut"}}));
}

// Each bad reply carries a time an hour off; the proper answer that follows it is on time.
// Were the bad one taken, the verdict would be a shift.
TEST_F(TimeValidationTest, RepliesThatFailTheClientChecksAreIgnored) {
  struct Case {
    const char* name;
    std::function<void(Datagram&)> spoil;
  } cases[] = {
      {"wrong originate timestamp",
       [](Datagram& d) {
         NtpTimestamp o = d.packet.Originate();
         // Flips the lowest bit, the smallest possible difference, so the originate timestamp has
         // to match exactly.
         o.fraction ^= 1;
         d.packet.SetOriginate(o);
       }},
      {"from another port", [](Datagram& d) { d.fromOtherPort = true; }},
      {"client mode", [](Datagram& d) { d.packet.SetHeader(0, 4, NtpPacket::ClientMode); }},
      {"leap indicator 3", [](Datagram& d) { d.packet.SetHeader(3, 4, NtpPacket::ServerMode); }},
      {"zero transmit time", [](Datagram& d) { d.packet.SetTransmit({0, 0}); }},
      {"version 2", [](Datagram& d) { d.packet.SetHeader(0, 2, NtpPacket::ServerMode); }},
      {"stratum 16", [](Datagram& d) { d.packet.SetStratum(16); }},
      {"shorter than 48 bytes", [](Datagram& d) { d.size = 40; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSntpServer server([&c](const NtpPacket& request, int) {
      Datagram bad{FakeSntpServer::Reply(request, kDeviceNow.AddHours(1))};
      c.spoil(bad);
      // Both datagrams answer the same request, the bad one first. The single request counted
      // below shows that the client kept listening on that query and did not ask again.
      return std::vector<Datagram>{bad, {FakeSntpServer::Reply(request, kDeviceNow)}};
    });
    TimeValidator* v = StartValidator({server.server()});
    ASSERT_TRUE(RunToVerdict(v, server));
    EXPECT_EQ(v->result, TimeValidationResult::Success);
    EXPECT_EQ(server.requests(), 1);
    DestroyImmediate(v->gameObject());
  }
}

TEST_F(TimeValidationTest, AKissOfDeathStopsUsAskingThatServer) {
  FakeSntpServer kissing([](const NtpPacket& request, int) {
    // An hour off, so taking its time as an answer would give a shift and not a success.
    NtpPacket p = FakeSntpServer::Reply(request, kDeviceNow.AddHours(1));
    p.SetHeader(3, 4, NtpPacket::ServerMode);  // a real one says "unsynchronised" too
    // Stratum 0 is what marks a reply as a kiss-o'-death.
    p.SetStratum(0);
    return std::vector<Datagram>{{p}};
  });
  FakeSntpServer answering(FakeSntpServer::Answering(kDeviceNow));
  const double start = h.clock().RealSeconds();
  TimeValidator* v = StartValidator({kissing.server(), answering.server()});
  // The kiss-o'-death is an answer on its way too: the clock stands still once it is sent.
  const auto sent = [&] { return kissing.requests() > 0 || answering.requests() > 0; };
  ASSERT_TRUE(RunToVerdict(v, {&kissing, &answering}, sent));
  EXPECT_EQ(v->result, TimeValidationResult::Success);
  EXPECT_LT(h.clock().RealSeconds() - start, 1.0);  // no waiting out the first server
  // The check after a return from the background asks the second server only.
  h.engine().SetApplicationPaused(true);
  // Coming back puts the state to Requesting straight away. RunToVerdict relies on that, since it
  // returns at once when a verdict is already there.
  h.engine().SetApplicationPaused(false);
  ASSERT_TRUE(RunToVerdict(v, {&kissing, &answering}, sent));
  // Still one after the second check: the validator remembers the refusal from one check to the
  // next.
  EXPECT_EQ(kissing.requests(), 1);
  EXPECT_EQ(answering.requests(), 2);
}

TEST_F(TimeValidationTest, GoingToTheBackgroundStopsTheCheckAndComingBackStartsAnew) {
  // The first request goes unanswered; any later one is answered.
  FakeSntpServer server([](const NtpPacket& request, int index) {
    return index == 0 ? std::vector<Datagram>{} : std::vector<Datagram>{{FakeSntpServer::Reply(request, kDeviceNow)}};
  });
  TimeValidator* v = StartValidator({server.server()});
  std::vector<TimeValidationResult> heard;
  v->TimeValidation([&](TimeValidationResult r) { heard.push_back(r); });
  // Waits until the server has the first request, so that the pause falls in the middle of a
  // query.
  ASSERT_TRUE(FramesWithClockStill([&] { return server.requests() == 1; }));
  h.engine().SetApplicationPaused(true);
  EXPECT_EQ(v->state, TimeValidateState::Requesting);
  // The sequence is stopped although the state still says Requesting, so the state alone does not
  // tell whether a check is running.
  EXPECT_FALSE(v->validationSequence.IsRunning());
  h.Frames(300);  // long past every timeout: nothing runs in the background
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(server.requests(), 1);
  h.engine().SetApplicationPaused(false);
  // The first request had no reply, so an answer is on its way from the second request on.
  ASSERT_TRUE(RunToVerdict(v, {&server}, [&] { return server.requests() > 1; }));
  // The callback registered before the pause carries over to the new check and is called once.
  EXPECT_EQ(heard, (std::vector<TimeValidationResult>{TimeValidationResult::Success}));
  EXPECT_EQ(TimeEvents(), (std::vector<DataAnalyticsEvent>{{"TimeValidate", "Success"}}));
}

TEST_F(TimeValidationTest, OfflineIsTheVerdictAtOnceAndNothingIsSent) {
  FakeSntpServer server(FakeSntpServer::Answering(kDeviceNow));
  // Must be in force before the validator is added, because the verdict is given during that call;
  // the state is checked below before any frame runs.
  ScopedOffline offline(true);
  TimeValidator* v = StartValidator({server.server()});
  EXPECT_EQ(v->state, TimeValidateState::Failed);
  EXPECT_EQ(v->result, TimeValidationResult::OffLine);
  std::optional<TimeValidationResult> heard;
  EXPECT_FALSE(v->TimeValidation([&](TimeValidationResult r) { heard = r; }));
  EXPECT_EQ(heard, TimeValidationResult::OffLine);
  h.Frames(10);
  EXPECT_EQ(server.requests(), 0);
  EXPECT_EQ(TimeEvents(), (std::vector<DataAnalyticsEvent>{{"TimeValidate", "OffLine"}}));
}

TEST_F(TimeValidationTest, AClosedPortIsGivenUpWithoutWaitingOutTheTimeout) {
  // A port nobody listens on: the system answers "refused" at once.
  Ipv4Endpoint closed;
  {
    UdpSocket probe;
    // Port 0 lets the system choose a free port. When the block ends the socket is closed, leaving
    // a port number that has no listener.
    ASSERT_TRUE(probe.Open() && probe.Bind({Ipv4Endpoint::Loopback, 0}));
    closed = probe.LocalEndpoint();
  }
  const double start = h.clock().RealSeconds();
  TimeValidator* v = StartValidator({{"127.0.0.1", closed.port}});
  // With the clock held still no timeout can pass, so the verdict has to come from the refusals
  // themselves.
  ASSERT_TRUE(FramesWithClockStill([&] { return v->state != TimeValidateState::Requesting; }));
  EXPECT_EQ(v->result, TimeValidationResult::TimeOut);
  EXPECT_EQ(v->queriesStarted(), 3);            // asked in each attempt
  EXPECT_EQ(h.clock().RealSeconds(), start);  // and no attempt waited on the clock
}

// An empty component that gives the requests below something to run their sequences on.
struct Owner : Behaviour {};

TEST_F(TimeValidationTest, ASecondQueryOnTheSameRequestStartsNothing) {
  FakeSntpServer silent(FakeSntpServer::Silent());
  auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
  NtpRequest request(std::make_shared<TimeServerList>(std::vector<TimeServer>{silent.server()}));
  int failures = 0;
  SequenceHandle first = request.GetNetworkTime(owner, nullptr, [&] { ++failures; }, 100);
  EXPECT_TRUE(first.IsRunning());
  // While the first query runs, the second call returns a handle that is not running and its
  // callback is dropped, which is why just one failure is counted.
  EXPECT_FALSE(request.GetNetworkTime(owner, nullptr, [&] { ++failures; }, 100).IsRunning());
  ASSERT_TRUE(FramesWithClockStill([&] { return silent.requests() == 1; }));
  // The clock moves again here, so the 100 ms timeout passes after about five frames.
  ASSERT_TRUE(h.RunUntil([&] { return !first.IsRunning(); }, 100));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(silent.requests(), 1);
  EXPECT_EQ(request.ntpDateTime, DateTime::MinValue());
}

TEST_F(TimeValidationTest, AQueryClosedWhileItWaitsCallsNeitherCallback) {
  FakeSntpServer answering(FakeSntpServer::Answering(kDeviceNow));
  auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
  NtpRequest request(std::make_shared<TimeServerList>(std::vector<TimeServer>{answering.server()}));
  int calls = 0;
  SequenceHandle waiting = request.GetNetworkTime(owner, [&](DateTime) { ++calls; }, [&] { ++calls; });
  // Closed before a frame has run. The sequence must still come to an end, without reporting
  // success or failure.
  request.CloseRequest();
  ASSERT_TRUE(FramesWithClockStill([&] { return !waiting.IsRunning(); }));
  h.Frames(10);
  EXPECT_EQ(calls, 0);  // not a "success" at the minimum date
  EXPECT_EQ(request.ntpDateTime, DateTime::MinValue());
}

TEST(NtpTimestampTest, SecondsAndFractionBecomeUtcInTheirEra) {
  // The top bit of the seconds picks the era: set, they count from 1900; clear, they count from 7
  // February 2036, 06:28:16. So 0x80000000 is the earliest time that can be expressed, in 1968. A
  // fraction of 0x80000000 is half of 2^32, or 500 ms.
  struct Case {
    NtpTimestamp t;
    DateTime expected;
  } cases[] = {
      {{0x8000'0000u, 0}, DateTime(1968, 1, 20, 3, 14, 8, DateTimeKind::Utc)},
      {{3'989'293'200u, 0x8000'0000u}, DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc).AddMilliseconds(500)},
      // Past February 2036 the seconds start again from 0.
      {{0, 0}, DateTime(2036, 2, 7, 6, 28, 16, DateTimeKind::Utc)},
      {{86'400u, 0}, DateTime(2036, 2, 8, 6, 28, 16, DateTimeKind::Utc)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.ToString());
    EXPECT_EQ(c.t.ToDateTime(), c.expected);
    // The way back must drop the era again and still land on the same date, on either side of
    // 2036.
    EXPECT_EQ(NtpTimestamp::FromDateTime(c.expected).ToDateTime(), c.expected);
  }
}

TEST(NtpPacketTest, TheRequestIsClientModeVersionThreeWithOurTransmitTime) {
  const NtpPacket p = NtpPacket::Request({123, 456});
  // 0x1B is 00 011 011 in binary: leap indicator 0, version 3, mode 3 for a client.
  EXPECT_EQ(p.bytes[0], 0x1B);
  EXPECT_EQ(p.Transmit(), (NtpTimestamp{123, 456}));
  // The transmit time fills the last eight of the 48 bytes, 40 to 47, so the bytes between the
  // first and those must be zero.
  for (size_t i = 1; i < 40; ++i) EXPECT_EQ(p.bytes[i], 0) << i;
}

TEST(TimeServerTest, ParsesHostAndPort) {
  EXPECT_EQ(TimeServer::Parse("127.0.0.1:4123"), (TimeServer{"127.0.0.1", 4123}));
  // Without a port, 123 is used, the standard NTP port.
  EXPECT_EQ(TimeServer::Parse("time.example.org"), (TimeServer{"time.example.org", 123}));
  // A port must be all digits and between 1 and 65535. IPv6 forms, a leading dash, spaces and
  // other punctuation in the host are refused, and each refusal must fill in the error text.
  for (const char* bad : {"", ":123", "host:", "host:0", "host:65536", "host:12a", "[::1]:123", "::1", "-x",
                          "a b", "host:123:4", "h;rm"}) {
    std::string error;
    EXPECT_FALSE(TimeServer::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_TRUE((TimeServer{"127.0.0.1", 1}).IsLoopback());
  EXPECT_FALSE((TimeServer{"localhost", 1}).IsLoopback());  // a name is resolved off the main thread only
}

}  // namespace
}  // namespace wobu
