// wobu-data as support staff run it: tables enciphered and read back, saves shown and restored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "DataTestSupport.h"
#include "data/GameDataManager.h"
#include "data/KemriStorageManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/notifications/LocalNotificationManager.h"
#include "engine/object/GameObject.h"
#include "engine/platform/notifications/DesktopNotificationPlatform.h"
#include "engine/crypto/StringCipher.h"
#include "engine/harness/Harness.h"
#include "engine/platform/DataDirLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

struct ToolRun {
  // The exit code of the tool, or -1 if it could not be started or did not exit normally. When the
  // time limit runs out, timeout itself exits with 124, which no test here expects.
  int status;
  std::string out;  // stdout and stderr together
};

// Wraps the text in single quotes for the shell. A quote inside has to close the string, add an
// escaped quote and open it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Arguments are quoted one by one; the paths are the test's own temporary folders.
ToolRun Tool(const std::vector<std::string>& args) {
  // A tool that hangs (on a FIFO, say) fails the test instead of stopping it.
  std::string command = "timeout 60 " + Quote(WOBU_DATA_TOOL);
  for (const auto& a : args) command += " " + Quote(a);
  // popen hands over standard output alone, so errors are sent there too. This stays unquoted, or
  // the shell would pass it to the tool as an argument.
  command += " 2>&1";
  ToolRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  // Comes after reading to the end of the output; closing earlier could cut off a tool that is
  // still writing.
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// The game's managers keep static state in the test process, while the tool runs as a process of
// its own and sees just the files. The state is dropped before and after a test so that no save of
// one test shows up in the next.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameDataManager::Reset();
    GameDataManager::SetStore(nullptr);
    KemriStorageManager::Reset();
  }
  void TearDown() override {
    GameDataManager::Reset();
    KemriStorageManager::Reset();
    // Lets go of the preferences database, which otherwise would stay open on the folder of a
    // finished test.
    PlayerPrefs::Close();
  }
  test::TempDir files;
};

TEST_F(ToolTest, EncipherAndDecipherATable) {
  files.Write("plain.json", R"([{"id":1,"word":"秒"}])");
  const std::string shipped = (files.path() / "Data/LangJapanData").string();
  EXPECT_EQ(Tool({"encipher", (files.path() / "plain.json").string(), shipped}).status, 0);
  EXPECT_EQ(StringCipher::Decrypt(test::TempDir::ReadText(shipped)), R"([{"id":1,"word":"秒"}])");
  const ToolRun back = Tool({"decipher", shipped});
  EXPECT_EQ(back.status, 0);
  // Compared whole, so the tool may not add even a trailing newline to the deciphered text.
  EXPECT_EQ(back.out, R"([{"id":1,"word":"秒"}])");

  files.Write("broken", "not enciphered");
  const ToolRun bad = Tool({"decipher", (files.path() / "broken").string()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("does not decipher"), std::string::npos);
  EXPECT_EQ(Tool({"encipher", (files.path() / "missing.json").string(), shipped}).status, 1);
}

// Follows a record the whole way: saved by the game, dumped by the tool, edited as text, restored
// into another folder, and loaded by the game again.
TEST_F(ToolTest, DumpShowsWhatTheGameSavedAndRestoreWritesItBack) {
  test::ScopedDataDir player;
  {
    Harness h;
    GameData& d = GameDataManager::GameData();
    d.playCount = 41;
    d.highScore = 512;
    d.avatarIdList.push_back(7);
    d.AddMissionFailedCount(1, 2);
    GameDataManager::SaveGameData();
    // The preferences are closed before the tool, a second process, looks at the same folder.
    PlayerPrefs::Close();
  }
  const ToolRun main = Tool({"save", "dump", "--data-dir", player.path()});
  ASSERT_EQ(main.status, 0) << main.out;
  EXPECT_NE(main.out.find("<playCount>41</playCount>"), std::string::npos) << main.out;
  // The failure counted above with arguments 1 and 2 appears as one pair, key 1002 with value 1.
  EXPECT_NE(main.out.find("<KeyValueOfintint><Key>1002</Key><Value>1</Value></KeyValueOfintint>"), std::string::npos)
      << "the pair names are the long ones";
  const ToolRun backup = Tool({"save", "dump", "--data-dir", player.path(), "--backup"});
  ASSERT_EQ(backup.status, 0) << backup.out;
  // The backup is a second copy of the same save, so both dumps must agree to the letter.
  EXPECT_EQ(backup.out, main.out);

  // Support edits the XML and restores it to another device's folder.
  std::string xml = main.out;
  // 26 is the length of the searched text: 11 for the opening tag, 3 for the number, 12 for the
  // closing tag. If the dump lacked it, replace would throw.
  xml.replace(xml.find("<highScore>512</highScore>"), 26, "<highScore>600</highScore>");
  files.Write("record.xml", xml);
  test::TempDir other;
  // Puts an unreadable save in the way, which the restore must move aside and not delete or
  // stumble over.
  other.Write("Main_Data.kemri", "{ broken");
  const ToolRun restore = Tool({"save", "restore", (files.path() / "record.xml").string(), "--data-dir", other.str()});
  ASSERT_EQ(restore.status, 0) << restore.out;
  EXPECT_TRUE(std::filesystem::exists(other.path() / "Main_Data.kemri.broken")) << "the old file is kept for support";

  test::ScopedDataDir reader;
  std::filesystem::copy(other.path(), reader.path(), std::filesystem::copy_options::recursive |
                                                         std::filesystem::copy_options::overwrite_existing);
  // Without these resets GameData() would answer from memory with the first player's record, and
  // the restored files would not be read.
  GameDataManager::Reset();  // as a new process on that device
  KemriStorageManager::Reset();
  Harness h;
  auto analytics = std::make_shared<DataAnalyticsLog>();
  // Installed before GameData() is first called, so that events sent while loading are caught.
  // None may arrive, as a load that finds both copies in order has nothing to report.
  GameDataManager::SetAnalyticsSink(analytics);
  const GameData& d = GameDataManager::GameData();
  EXPECT_EQ(d.highScore, 600);
  EXPECT_EQ(d.playCount, 41);
  // The first three ids were in the new record from the start; 7 is the one added before saving.
  EXPECT_EQ(d.avatarIdList, (std::vector<int32_t>{1, 1001, 2001, 7}));
  EXPECT_TRUE(analytics->Events().empty()) << "both copies were written";
  // The sink is static, so it is taken out again and later tests do not report into this log.
  GameDataManager::SetAnalyticsSink(nullptr);
}

TEST_F(ToolTest, RestoreRefusesMalformedRecordsAndWritesNothing) {
  // Shared by the cases and expected to be empty after each, so a refused restore may not leave
  // even a temporary or lock file behind.
  test::TempDir target;
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"not XML", "hello", "malformed XML"},
      {"another root", "<Other/>", "expected the element GameData"},
      {"bad number",
       "<GameData xmlns=\"http://schemas.datacontract.org/2004/07/\"><playCount>many</playCount></GameData>",
       "not a valid int"},
      {"empty", "", "malformed XML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files.Write("bad.xml", c.text);
    const ToolRun run = Tool({"save", "restore", (files.path() / "bad.xml").string(), "--data-dir", target.str()});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("nothing written"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(target.path()));
  }
  // An input file that does not exist is refused in the same way, with the target left untouched.
  const ToolRun missing = Tool({"save", "restore", (files.path() / "none.xml").string(), "--data-dir", target.str()});
  EXPECT_NE(missing.status, 0);
  EXPECT_TRUE(std::filesystem::is_empty(target.path()));
}

// A dump that fails must say why and exit with an error, whether the folder is empty, absent, or
// holds a save that cannot be read.
TEST_F(ToolTest, DumpSaysWhyItCannot) {
  test::TempDir empty;
  const ToolRun none = Tool({"save", "dump", "--data-dir", empty.str()});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.out.find("no main copy"), std::string::npos) << none.out;
  EXPECT_TRUE(std::filesystem::is_empty(empty.path())) << "looking creates nothing";
  EXPECT_NE(Tool({"save", "dump", "--data-dir", empty.str(), "--backup"}).status, 0);
  EXPECT_NE(Tool({"save", "dump", "--data-dir", (empty.path() / "nope").string()}).status, 0);

  // The outer file is well-formed JSON with the right tag, and just the data inside is not
  // enciphered text. The message must therefore be about deciphering and not about a missing copy.
  empty.Write("Main_Data.kemri", R"({"target":[{"tag":"GameData","data":"{\"target\":[\"garbage\"]}"}]})");
  const ToolRun bad = Tool({"save", "dump", "--data-dir", empty.str()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("does not decipher"), std::string::npos) << bad.out;
}

// Support staff paste texts with a trailing newline, or wrapped as mail wraps them.
TEST_F(ToolTest, DecipherTakesTextWithLineBreaks) {
  const std::string text = StringCipher::Encrypt("plain words");
  std::string wrapped;
  // Cuts the text into lines of at most 76 characters; substr stops at the end, so the last piece
  // may be shorter.
  for (size_t i = 0; i < text.size(); i += 76) wrapped += text.substr(i, 76) + "\r\n";
  for (const std::string& form : {text + "\n", wrapped, "  " + text + " \t\n"}) {
    files.Write("pasted", form);
    const ToolRun run = Tool({"decipher", (files.path() / "pasted").string()});
    EXPECT_EQ(run.status, 0) << run.out;
    // The breaks and blanks around the enciphered text must leave no trace in the result.
    EXPECT_EQ(run.out, "plain words");
  }
}

// A record only as the game could have saved it: no negative counts, ids and dates in their
// ranges, no larger than the game reads back. Anything else is refused before anything is written.
TEST_F(ToolTest, RestoreRefusesValuesTheGameNeverSaves) {
  test::ScopedDataDir player;
  std::string xml;
  {
    Harness h;
    GameDataManager::GameData();
    xml = GameDataManager::GameDataToXml(GameDataManager::GameData());
    GameDataManager::Reset();
  }
  // Returns a copy of the good record with the text between one field's tags replaced, so a case
  // differs from it in one value. In <point>0</point> the opening tag has 7 characters and the
  // closing one starts at 8, so one character at 7 is replaced. The field must be present with
  // both tags.
  auto with = [&](const std::string& field, const std::string& value) {
    std::string out = xml;
    const std::string open = "<" + field + ">";
    const auto at = out.find(open);
    const auto end = out.find("</" + field + ">", at);
    return out.replace(at + open.size(), end - at - open.size(), value);
  };
  struct Case {
    std::string xml;
    const char* reason;
  };
  // The values are well-formed, so they get past the XML and number parsing and must fail on their
  // range: 1001 is a background and 7 an avatar, not a pet. The last case is refused for its size
  // of 40 MiB.
  const Case cases[] = {
      {with("playCount", "-1"), "playCount = -1"},
      {with("point", "-2147483648"), "point = -2147483648"},
      {with("totalScore", "-5"), "totalScore = -5"},
      {with("avatarId", "1001"), "avatarId = 1001"},
      {with("petId", "7"), "petId = 7"},
      {with("lastPlayTime", "-1"), "lastPlayTime = -1 (not a date)"},
      {with("lastPlayedVersion", std::string(40 * 1024 * 1024, 'v')), "larger than the game reads"},
  };
  test::TempDir target;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    files.Write("bad.xml", c.xml);
    const ToolRun run = Tool({"save", "restore", (files.path() / "bad.xml").string(), "--data-dir", target.str()});
    EXPECT_EQ(run.status, 1);
    // The output is cut to 400 characters here, since a message that quoted the huge record would
    // flood the test log.
    EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out.substr(0, 400);
    EXPECT_NE(run.out.find("nothing written"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(target.path()));
  }
  // Maximal counts are the game's own (they stop there): taken.
  files.Write("max.xml", with("playCount", "2147483647"));
  // 2147483647 is the largest 32-bit integer, one step before overflow. The target is still empty
  // at this point, so this is the first restore that writes to it.
  EXPECT_EQ(Tool({"save", "restore", (files.path() / "max.xml").string(), "--data-dir", target.str()}).status, 0);
}

// While a game holds the data folder, a restore would be overwritten by its next save: refused.
TEST_F(ToolTest, RestoreRefusesAFolderTheGameHolds) {
  test::ScopedDataDir player;
  std::string xml;
  {
    Harness h;
    xml = GameDataManager::GameDataToXml(GameDataManager::GameData());
    GameDataManager::Reset();
  }
  files.Write("record.xml", xml);
  test::TempDir target;
  // The test process takes the lock in place of a running game. The tool is a separate process, so
  // it meets the lock as it would on a player's machine.
  DataDirLock game;
  ASSERT_EQ(game.Acquire(target.str()), DataDirLock::Result::Acquired);
  const ToolRun held = Tool({"save", "restore", (files.path() / "record.xml").string(), "--data-dir", target.str()});
  EXPECT_EQ(held.status, 1);
  EXPECT_NE(held.out.find("the game is running"), std::string::npos) << held.out;
  EXPECT_FALSE(std::filesystem::exists(target.path() / "Main_Data.kemri"));
  EXPECT_EQ(Tool({"save", "dump", "--data-dir", target.str()}).status, 1) << "reading needs no lock";
  // Changing a setting writes to the folder as well, so it is refused for the same reason as a
  // restore.
  const ToolRun setting = Tool({"notifications", "set", "off", "--data-dir", target.str()});
  EXPECT_EQ(setting.status, 1);
  EXPECT_NE(setting.out.find("the game is running"), std::string::npos) << setting.out;
  EXPECT_FALSE(std::filesystem::exists(target.path() / "Settings_Data.kemri"));
  game.Release();
  // The same command now succeeds, which shows that the lock alone stood in its way.
  EXPECT_EQ(Tool({"save", "restore", (files.path() / "record.xml").string(), "--data-dir", target.str()}).status, 0);
}

// A FIFO where a file belongs once hung the tool forever; it is reported instead.
TEST_F(ToolTest, FifosInTheDataFolderAreReportedNotWaitedOn) {
  for (const std::string name : {"Main_Data.kemri", "PlayerPrefs.sqlite-wal"}) {
    SCOPED_TRACE(name);
    test::ScopedDataDir player;
    {
      Harness h;
      GameDataManager::GameData().playCount = 3;
      GameDataManager::SaveGameData();
      GameDataManager::Reset();
      PlayerPrefs::Close();
    }
    // mkfifo fails if the name is taken, so the real file goes first. remove does not mind if
    // there is none, as may be the case for the -wal file once the database is closed.
    std::filesystem::remove(player.File(name));
    ASSERT_EQ(::mkfifo(player.File(name).c_str(), 0644), 0);
    const bool mainFile = name == "Main_Data.kemri";
    // Each command is chosen to touch the replaced file: the dump reads the main save, the list
    // opens the preferences database. Opening a FIFO to read waits for a writer, and none ever
    // comes here; the time limit would then end the tool with a status other than 1.
    const ToolRun run = mainFile ? Tool({"save", "dump", "--data-dir", player.path()})
                                 : Tool({"prefs", "list", "--data-dir", player.path()});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("not a regular file"), std::string::npos) << run.out;
  }
}

TEST_F(ToolTest, ValidateReportsFaultsWithAStatus) {
  // One unreadable table, with the others absent. Both kinds of fault must be listed, so the tool
  // may not stop at the first.
  files.Write("AvatarData.json", "[");
  const ToolRun run = Tool({"validate", files.str()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("error: AvatarData: not JSON"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("error: PetData: missing"), std::string::npos) << run.out;
}

TEST_F(ToolTest, NotificationsListShowsTheReminderUntilTheGameCancelsIt) {
  test::ScopedDataDir player;
  Harness h;  // the day starts 2026-06-01 09:00 UTC
  // Reminders go to the file alone, with nothing shown on the desktop of whoever runs the tests.
  // It is set before the notification manager is created.
  NotificationPlatform::SetCurrent(
      std::make_shared<DesktopNotificationPlatform>(DesktopNotificationPlatform::Delivery::FileOnly));
  GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
  GameDataManager::GameData().dailyLoginCount = 3;
  GameDataManager::SaveGameData();
  GameObject::Create("Notifications")->AddComponent<LocalNotificationManager>();
  h.Frame();

  const ToolRun none = Tool({"notifications", "list", "--data-dir", player.path()});
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.out.find("no notification is scheduled"), std::string::npos) << none.out;

  // Pausing stands for the player leaving the game, which is when the reminder is scheduled; the
  // list above was still empty.
  h.engine().SetApplicationPaused(true);
  const ToolRun scheduled = Tool({"notifications", "list", "--data-dir", player.path()});
  EXPECT_EQ(scheduled.status, 0);
  // The time, title and text are separated by tabs. The time is 5 seconds short of a full day
  // after the 09:00 start, and the whole output is compared, so there is exactly one reminder.
  EXPECT_EQ(scheduled.out,
            "2026-06-02 08:59:55 UTC\tWobu Tower\tNew blocks are sliding in! Come back and stack higher!\n");

  // Coming back cancels the reminder, so a player who is in the game is not called back to it.
  h.engine().SetApplicationPaused(false);
  const ToolRun cancelled = Tool({"notifications", "list", "--data-dir", player.path()});
  EXPECT_EQ(cancelled.status, 0);
  EXPECT_EQ(cancelled.out.find("Wobu Tower"), std::string::npos) << cancelled.out;

  // Switched off (as support would, with the game closed), leaving schedules nothing.
  const ToolRun off = Tool({"notifications", "set", "off", "--data-dir", player.path()});
  EXPECT_EQ(off.status, 0) << off.out;
  // The tool changed the setting on disk from another process, so the copy this process holds in
  // memory has to go before the setting is read.
  KemriStorageManager::Reset();
  EXPECT_FALSE(LocalNotificationManager::SettingEnabled());
  h.engine().SetApplicationPaused(true);
  EXPECT_EQ(Tool({"notifications", "list", "--data-dir", player.path()}).out.find("Wobu Tower"), std::string::npos);
  // A value other than those the command takes gives status 2, which tells a wrong call apart from
  // work that failed with 1.
  EXPECT_EQ(Tool({"notifications", "set", "maybe", "--data-dir", player.path()}).status, 2);

  player.Write("notifications.json", "[not a schedule");
  const ToolRun broken = Tool({"notifications", "list", "--data-dir", player.path()});
  // A damaged schedule must be reported as an error; calling it an empty list would hide the
  // damage.
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("not a list of notifications"), std::string::npos) << broken.out;
}

}  // namespace
}  // namespace wobu
