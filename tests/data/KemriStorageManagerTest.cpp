/*
 * Drives the tagged value files through their public calls and checks the text on disk as well as
 * the values read back. A saved value becomes an entry in a file and also stays in a static cache,
 * so a test calls K::Reset wherever the next read has to come from the file. The KemriTest fixture
 * puts the static state back around each test and supplies a data folder. Besides plain saving and
 * loading, the tests cover damaged files, backup copies held in PlayerPrefs, raw file text and the
 * alert for a full disk.
 */
#include "data/KemriStorageManager.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

#include <nlohmann/json.hpp>

#include "data/KemriTestSupport.h"
#include "engine/base/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"

namespace wobu {
namespace {

using test::KemriTest;
using K = KemriStorageManager;
// The two files differ in how damage is treated: a broken Main file raises an error at the first
// access, while broken Settings quietly give defaults.
constexpr auto Main = KemriStorageFilename::Main_Data;
constexpr auto Settings = KemriStorageFilename::Settings_Data;

// A storage file whose entries hold the given data texts.
std::string FileWith(std::initializer_list<std::pair<const char*, const char*>> entries) {
  // The ordered type keeps "tag" before "data". Each pushed list consists of pairs that begin with
  // a string, so the library makes an object of it and not a nested array.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [tag, data] : entries) list.push_back({{"tag", tag}, {"data", data}});
  // The data is itself JSON text, so dump() escapes it a second time: {"target":[3]} ends up in
  // the file as "{\"target\":[3]}".
  return nlohmann::ordered_json{{"target", list}}.dump();
}

// The complete file text is compared because it is the storage format: an outer target list of
// entries, each with a data string that wraps its value in a target list of one element.
TEST_F(KemriTest, FirstSaveCreatesTheFileAndLaterSavesReplaceInPlace) {
  K::Save(Settings, "EnabledSE", false);
  EXPECT_EQ(dir.Read(FileOf(Settings)), R"({"target":[{"tag":"EnabledSE","data":"{\"target\":[false]}"}]})");
  K::Save(Settings, "EnabledSE", true);
  EXPECT_EQ(dir.Read(FileOf(Settings)), R"({"target":[{"tag":"EnabledSE","data":"{\"target\":[true]}"}]})");

  K::Save(Settings, "VolumeBGM", 0.8f);
  K::Save(Settings, "LanguageDataType", 2);
  K::Save(Settings, "EnabledSE", false);  // keeps its first place
  // Without the reset the order checked below could come from the cache and say nothing about the
  // file.
  K::Reset();
  const auto entries = K::Entries(Settings);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].tag, "EnabledSE");
  EXPECT_EQ(entries[1].tag, "VolumeBGM");
  EXPECT_EQ(entries[2].tag, "LanguageDataType");
  EXPECT_EQ(dir.TemporariesOf(FileOf(Settings)), 0) << "no temporary file is left behind";
}

TEST_F(KemriTest, EachValueTypeIsWrappedAndReadBack) {
  K::Save(Main, "bool", true);
  K::Save(Main, "int", 3);
  K::Save(Main, "min", INT32_MIN);
  K::Save(Main, "float", 0.8f);
  // A string literal converts to bool more readily than to std::string, so this entry checks that
  // it is stored as text and not as true.
  K::Save(Main, "text", "text");
  // Quotes, the newline and the backslash are escaped twice, once in the data text and once in the
  // file, and both layers have to be undone on loading.
  K::Save(Main, "quoted", std::string("say \"hi\"\n\\ 日本 🎮"));
  K::Reset();
  const auto entries = K::Entries(Main);
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].data, R"({"target":[true]})");
  EXPECT_EQ(entries[1].data, R"({"target":[3]})");
  // The float is written with its own shortest digits. Widened to double first, 0.8f would appear
  // as 0.800000011920929.
  EXPECT_EQ(entries[3].data, R"({"target":[0.8]})");
  EXPECT_EQ(entries[4].data, R"({"target":["text"]})");
  EXPECT_TRUE(K::Load<bool>(Main, "bool"));
  EXPECT_EQ(K::Load<int32_t>(Main, "int"), 3);
  EXPECT_EQ(K::Load<int32_t>(Main, "min"), INT32_MIN);
  EXPECT_EQ(K::Load<float>(Main, "float"), 0.8f);
  EXPECT_EQ(K::Load<std::string>(Main, "text"), "text");
  EXPECT_EQ(K::Load<std::string>(Main, "quoted"), "say \"hi\"\n\\ 日本 🎮");
}

TEST_F(KemriTest, LoadOrDefaultWhenTheFileOrTagIsMissing) {
  EXPECT_TRUE(K::LoadOrDefault<bool>(Settings, "Vibration", true));
  EXPECT_FALSE(dir.Exists(FileOf(Settings))) << "reading never creates the file";
  K::Save(Settings, "EnabledBGM", false);
  EXPECT_TRUE(K::LoadOrDefault<bool>(Settings, "Vibration", true));
  EXPECT_FALSE(K::LoadOrDefault<bool>(Settings, "EnabledBGM", true));
}

TEST_F(KemriTest, EntriesThatAreNotTheRequestedTypeAreErrors) {
  // Every data text is a valid string in the file, so the file parses and only single entries are
  // at fault. 3000000000 is above the int32_t maximum of 2147483647, and the bare 3 is valid JSON
  // without the target wrapper.
  dir.Write(FileOf(Main), FileWith({{"int", R"({"target":[3]})"},
                                    {"fraction", R"({"target":[3.5]})"},
                                    {"huge", R"({"target":[3000000000]})"},
                                    {"flag", R"({"target":[true]})"},
                                    {"word", R"({"target":["3"]})"},
                                    {"emptyList", R"({"target":[]})"},
                                    {"noList", R"({"target":"x"})"},
                                    {"notJson", R"(not json)"},
                                    {"bare", R"(3)"}}));
  using Kind = StorageException::Kind;
  struct Case {
    const char* tag;
    Kind kind;
  };
  // Gives nullopt when nothing is thrown, so a load that wrongly succeeds fails the comparison.
  // Exceptions of other types pass through and fail the test.
  auto kindOf = [](auto load) -> std::optional<Kind> {
    try {
      load();
    } catch (const StorageException& e) {
      return e.kind();
    }
    return std::nullopt;
  };
  // WrongType means the wrapper held an element that does not fit int32_t. Format means no element
  // could be taken from the data text at all, and MissingTag that the file has no such entry.
  const Case asInt[] = {{"fraction", Kind::WrongType}, {"huge", Kind::WrongType},     {"flag", Kind::WrongType},
                        {"word", Kind::WrongType},     {"emptyList", Kind::Format},   {"noList", Kind::Format},
                        {"notJson", Kind::Format},     {"bare", Kind::Format},        {"absent", Kind::MissingTag}};
  for (const auto& c : asInt) {
    EXPECT_EQ(kindOf([&] { K::Load<int32_t>(Main, c.tag); }), c.kind) << c.tag;
    EXPECT_EQ(K::LoadOrDefault<int32_t>(Main, c.tag, -9), -9) << c.tag << ": the default overload does not throw";
  }
  EXPECT_EQ(kindOf([&] { K::Load<bool>(Main, "int"); }), Kind::WrongType);
  EXPECT_EQ(kindOf([&] { K::Load<std::string>(Main, "int"); }), Kind::WrongType);
  EXPECT_EQ(K::Load<float>(Main, "int"), 3.0f) << "any JSON number reads as a float";
  EXPECT_EQ(K::Load<float>(Main, "fraction"), 3.5f);
}

TEST_F(KemriTest, BrokenSettingsFileGivesDefaultsAndIsOverwrittenAtTheNextSave) {
  dir.Write(FileOf(Settings), "{ not json");
  LogCapture log;
  EXPECT_NO_THROW({
    EXPECT_TRUE(K::LoadOrDefault<bool>(Settings, "Vibration", true));
    EXPECT_EQ(K::LoadOrDefault<float>(Settings, "VolumeSE", 0.5f), 0.5f);
    EXPECT_FALSE(K::Exists(Settings, "Vibration"));
  });
  // Saving works although the file could not be parsed: the new file holds just this entry, and
  // the old text moves to the .broken name.
  K::Save(Settings, "EnabledSE", false);
  EXPECT_EQ(dir.Read(FileOf(Settings)), R"({"target":[{"tag":"EnabledSE","data":"{\"target\":[false]}"}]})");
  EXPECT_EQ(dir.Read(FileOf(Settings) + ".broken"), "{ not json") << "the unreadable file is kept aside";
}

// The text breaks off in the middle of an entry. After the first error the tag simply counts as
// absent, so a caller that handled the error can go on and save a fresh value.
TEST_F(KemriTest, BrokenMainFileRaisesOnceThenReadsEmpty) {
  dir.Write(FileOf(Main), "{\"target\":[{\"tag\":\"GameData\",\"da");
  try {
    K::Exists(Main, "GameData");
    FAIL() << "the first access reports the broken file";
  } catch (const StorageException& e) {
    EXPECT_EQ(e.kind(), StorageException::Kind::Format);
  }
  EXPECT_FALSE(K::Exists(Main, "GameData"));
  EXPECT_TRUE(K::Exists(Main)) << "the file itself is still there";
  EXPECT_THROW(K::Load<std::string>(Main, "GameData"), StorageException);
  K::Save(Main, "GameData", "fresh");
  K::Reset();
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "fresh");
}

TEST_F(KemriTest, RemoveRewritesTheFileAndAbsentTagsChangeNothing) {
  K::Save(Main, "a", 1);
  K::Save(Main, "b", 2);
  // Installed after the two saves, so their file operations are not part of the count.
  auto fs = InjectFaults();
  K::Remove(Main, "absent");
  EXPECT_EQ(fs->Calls(test::FsOp::Open), 0) << "nothing to remove, nothing written";
  K::Remove(Main, "a");
  K::Reset();
  EXPECT_FALSE(K::Exists(Main, "a"));
  EXPECT_EQ(K::Load<int32_t>(Main, "b"), 2);
}

TEST_F(KemriTest, CacheIsReadOnceUntilReset) {
  K::Save(Main, "GameData", "one");
  // Changes the file behind the manager's back. The cached "one" keeps being returned until the
  // reset, and only then does "two" show.
  dir.Write(FileOf(Main), FileWith({{"GameData", R"({"target":["two"]})"}}));
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "one");
  K::Reset();
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "two");
}

TEST_F(KemriTest, CacheFollowsTheDataFolder) {
  K::Save(Main, "GameData", "first");
  {
    // Switches the data folder until the end of the block. A cache that knew only the file name
    // would still find GameData here.
    test::ScopedDataDir other;
    EXPECT_FALSE(K::Exists(Main, "GameData"));
  }
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "first");
}

TEST_F(KemriTest, TextThatIsNotUtf8IsRefusedBeforeItReachesTheCache) {
  K::Save(Main, "GameData", "good");
  // The bytes ff and fe never occur in UTF-8, and c3 starts a two-byte character that is not
  // finished. A bad value kept in the cache would be part of each later write of this file, which
  // the save of "Other" rules out.
  EXPECT_THROW(K::Save(Main, "GameData", std::string("\xff\xfe")), StorageException);
  EXPECT_THROW(K::Save(Main, std::string("\xc3"), 1), StorageException);
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "good");
  K::Save(Main, "Other", 1);  // the file still saves
  K::Reset();
  EXPECT_EQ(K::Entries(Main).size(), 2u);
}

TEST_F(KemriTest, BackupsLiveInThePlainStoreUnderTheirKey) {
  EXPECT_EQ(K::BackupKey(Main, "GameData"), "Main_Data?tag=GameData");
  EXPECT_FALSE(K::ExistsBackup(Main, "GameData"));
  K::SaveBackup(Main, "GameData", "record text");
  EXPECT_FALSE(PrefsDatabase::Instance().HasPendingWrites()) << "SaveBackup commits at once";
  // Drops whatever is not committed, so the values read below must have reached the database
  // within SaveBackup.
  PrefsDatabase::Instance().DiscardAndClose();  // a crash right after
  EXPECT_TRUE(K::ExistsBackup(Main, "GameData"));
  EXPECT_EQ(K::LoadBackup(Main, "GameData"), "record text");
  EXPECT_EQ(PlayerPrefs::GetString("Main_Data?tag=GameData"), "record text");
  EXPECT_FALSE(dir.Exists(FileOf(Main))) << "a backup is not a file entry";
}

TEST_F(KemriTest, SaveAndBackupWritesBothCopies) {
  K::SaveAndBackup(Main, "GameData", "v1");
  K::Reset();
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "v1");
  EXPECT_EQ(K::LoadBackup(Main, "GameData"), "v1");
}

TEST_F(KemriTest, RawStringsBypassTheCache) {
  K::Save(Main, "GameData", "cached");
  // Replaces the whole file text but not the cached entries, so the two reads below disagree until
  // the next reset.
  K::SaveRawString(Main, "raw text, not JSON");
  EXPECT_EQ(K::LoadRawString(Main), "raw text, not JSON");
  EXPECT_EQ(K::Load<std::string>(Main, "GameData"), "cached");
  // This file was not written in the test: a missing file is an error here, not an empty text.
  EXPECT_THROW(K::LoadRawString(KemriStorageFilename::Wallet_Data), StorageException);
}

// IsDiskFull swallows an error whose code is ENOSPC or EDQUOT and shows the alert instead.
// Everything else tried here is thrown on with its type intact, so the caller can still handle it.
TEST_F(KemriTest, IsDiskFullAlertsForAFullDiskAndRethrowsTheRest) {
  std::string title;
  std::string text;
  K::SetDiskFullAlert([&](const std::string& t, const std::string& m) {
    title = t;
    text = m;
  });
  auto message = [] { return std::string("Free some space"); };
  for (int code : {ENOSPC, EDQUOT}) {
    title.clear();
    const auto error = std::make_exception_ptr(StorageException(
        StorageException::Kind::Io, std::error_code(code, std::generic_category()), "Saving Main_Data.kemri failed"));
    EXPECT_NO_THROW(K::IsDiskFull(error, message));
    EXPECT_NE(title.find("Saving Main_Data.kemri failed"), std::string::npos);
    EXPECT_EQ(text, "Free some space");
  }
  // Cleared so that the check after the two rethrown errors proves the alert was not called for
  // them.
  title.clear();
  auto io = std::make_exception_ptr(std::system_error(EIO, std::generic_category(), "io"));
  EXPECT_THROW(K::IsDiskFull(io, message), std::system_error);
  EXPECT_THROW(K::IsDiskFull(std::make_exception_ptr(std::runtime_error("other")), message), std::runtime_error);
  EXPECT_TRUE(title.empty());

  // The alert holds references to title and text, so it must not be called once this test body has
  // ended.
  K::SetDiskFullAlert(nullptr);
  LogCapture log;
  // A plain std::system_error counts too: the error code decides, not the exception class.
  K::IsDiskFull(std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category(), "full")), message);
  EXPECT_EQ(log.Count(LogLevel::Error, "Free some space"), 1) << "without an alert, a log line";
}

}  // namespace
}  // namespace wobu
