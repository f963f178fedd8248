/*
 * Starts the whole app headless twice on one temporary data directory and checks what the runs
 * leave behind. The first run must exit with 0 and write its start events to the analytics log;
 * the second reuses the directory, so the stored launch count has to reach 2.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/harness/Harness.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/HuvrenUtils.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

// The App is destroyed when this returns, so a call covers a full start and shutdown on the given
// directory.
int RunGame(const std::string& dataDir, int frames) {
  AppOptions options;
  options.headless = true;
  options.frames = frames;
  options.dataDir = dataDir;
  options.seed = 1;
  App app(options);
  return app.Run();
}

TEST(StartupTest, AHeadlessStartLogsTheStartEventsAndCountsLaunches) {
  test::TempDir dir;
  ASSERT_EQ(RunGame(dir.str(), 60), 0);
  std::ifstream in(dir.File("analytics.jsonl"));
  std::string line;
  bool preStart = false, initialize = false;
  while (std::getline(in, line)) {
    const auto e = nlohmann::json::parse(line);  // every line is one JSON object
    ASSERT_TRUE(e.is_object());
    if (e["type"] == "design" && e["first"] == "Basic" && e["second"] == "pre_start" && e["third"] == "pre_start") {
      EXPECT_EQ(e["flags"], 48);
      preStart = true;
    }
    if (e["type"] == "event" && e["name"] == "Initialize") {
      // A search from position 0 backwards can match only at the start, so 0 means the text begins
      // with "Ver ".
      EXPECT_EQ(e["params"]["version"].get<std::string>().rfind("Ver ", 0), 0u);
      initialize = true;
    }
    EXPECT_TRUE(e.contains("utc"));
    EXPECT_TRUE(e.contains("frame"));
  }
  EXPECT_TRUE(preStart);
  EXPECT_TRUE(initialize);

  ASSERT_EQ(RunGame(dir.str(), 5), 0);
  PlayerPrefs::Close();
  Harness h;
  EXPECT_EQ(EncryptedKeyValueStore::GetInt(HuvrenUtils::LaunchCountKey, 0), 2);
}

}  // namespace
}  // namespace wobu
