/*
 * Covers what the player gets when the game record cannot be saved: a dialog that explains the
 * failure, and a support mail that can be sent from it. A save that fails on both copies puts its
 * two errors in the local cache and asks for the dialog's scene, and the dialog then holds both
 * errors. Failures are produced by an in-memory store with a switch per copy. The mail tests take
 * the link apart again and decode it, to compare it with the words and the id that went in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <system_error>
#include <string>

#include "FrameworkTestSupport.h"
#include "core/Guid.h"
#include "data/Const.h"
#include "data/DataTestSupport.h"
#include "engine/time/DateTime.h"
#include "framework/dialogs/SaveFailedDialogManager.h"
#include "framework/dialogs/SupportMail.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {

using test::FrameworkGame;

// Used both as the scene's name and as the name of the object looked up inside it, so the two must
// stay equal.
constexpr const char* kDialog = "SaveFailedDialog";

// Turns each %XX into the byte it stands for, so "a%20b" becomes "a b". A percent sign with fewer
// than two characters after it is copied as it is; one followed by something that isn't
// hexadecimal makes std::stoi throw, which fails the test.
std::string PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The game's record in memory, with switches that make a copy fail to save.
struct Store {
  // The shared part is taken before the move, because afterwards the manager owns the store and
  // the local pointer is empty. It lets a test flip the failure switches while the store is in
  // use.
  Store() {
    auto memory = std::make_unique<test::MemoryStore>();
    shared = memory->s;
    GameDataManager::SetStore(std::move(memory));
  }
  // The manager's store is static, so it is cleared here and the next test doesn't inherit this
  // one.
  ~Store() { GameDataManager::SetStore(nullptr); }
  std::shared_ptr<test::MemoryStore::Shared> shared;
};

// One good copy is enough to keep the dialog away; of the four combinations only the one with both
// copies failing opens it.
TEST(SaveFailedDialogTest, OnlyASaveThatFailsOnBothCopiesOpensIt) {
  struct Case {
    bool mainFails, backupFails, opens;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                        Case{true, true, true}}) {
    // Labels a failure with the two switches, main first: "10" means that only the main copy
    // failed.
    SCOPED_TRACE(std::to_string(c.mainFails) + std::to_string(c.backupFails));
    FrameworkGame g;
    Store store;
    store.shared->failSaveMain = c.mainFails;
    store.shared->failSaveBackup = c.backupFails;
    GameDataManager::SaveGameData();
    g.h.Frames(3);
    EXPECT_EQ(g.Open(kDialog), c.opens);
    EXPECT_EQ(DialogManager::isShowing(), c.opens);
  }
}

TEST(SaveFailedDialogTest, ItsShowStepHandsBothErrorsOverAndOkClosesItThroughTheLifeCycle) {
  FrameworkGame g;
  Store store;
  store.shared->failSaveMain = store.shared->failSaveBackup = true;
  GameDataManager::SaveGameData();
  // The show step ran inside the save (the queue was idle): the errors wait in the cache.
  ASSERT_TRUE(LocalCacheManager::Exists(SaveFailedDialogManager::ExceptionMainTag));
  ASSERT_TRUE(LocalCacheManager::Exists(SaveFailedDialogManager::ExceptionBackupTag));
  g.h.Frames(3);
  ASSERT_EQ(g.Loaded(), (std::vector<std::string>{"Main", kDialog}));
  EXPECT_EQ(g.tm()->loadedSceneList.back().first, SceneType::Default);
  auto* dialog = GameObject::Find(kDialog)->GetComponent<SaveFailedDialogManager>();
  EXPECT_EQ(GameDataManager::Describe(dialog->exceptionMain), "disk full");
  EXPECT_EQ(GameDataManager::Describe(dialog->exceptionBackup), "disk full");
  EXPECT_EQ(g.back()->backActionStack.size(), 1u);

  // A second failure while it is open waits for it.
  GameDataManager::SaveGameData();
  // True because a request is waiting behind the open dialog. Closing the first one opens it, with
  // no further save.
  EXPECT_TRUE(DialogManager::ExistsDialog());

  g.h.RunSeconds(0.4);
  g.TapOn(GameObject::Find(kDialog), "Panel/Buttons/Ok");
  g.h.RunSeconds(0.4);
  ASSERT_TRUE(g.Open(kDialog)) << "the waiting one opened";
  // The first dialog was closed by its button and this one by the back key, so both ways out are
  // shown to free the queue, unload the scene and clear the back stack.
  g.PressBack(1);
  g.h.RunSeconds(0.4);
  EXPECT_FALSE(g.Open(kDialog));
  EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Main"});
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_TRUE(g.back()->backActionStack.empty());
}

// It once always asked the player to check the free space; it names the cause instead.
TEST(SaveFailedDialogTest, TheMessageNamesTheCause) {
  // Wraps an errno value in a std::system_error of the generic category, the form in which the
  // cause is read from the code.
  auto io = [](int code) { return std::make_exception_ptr(std::system_error(code, std::generic_category(), "w")); };
  struct Case {
    std::exception_ptr error;
    SaveFailureCause cause;
  };
  // Four codes have a cause of their own, the unreadable copy is known by its exception type
  // instead of a code, and EIO falls through to Other.
  const Case cases[] = {
      {io(ENOSPC), SaveFailureCause::DiskFull},
      {io(EROFS), SaveFailureCause::ReadOnly},
      {io(EACCES), SaveFailureCause::NoPermission},
      {io(ENOENT), SaveFailureCause::FolderMissing},
      {std::make_exception_ptr(GameDataUnreadableError("not read")), SaveFailureCause::UnreadableCopy},
      {io(EIO), SaveFailureCause::Other},
  };
  // A set drops duplicates, so six cases leave six entries only if no two causes share a text.
  std::set<std::string> messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.cause));
    FrameworkGame g;
    // Both copies get the same error, so these cases don't depend on which of the two decides the
    // message.
    SaveFailedDialogManager::ShowDialog(c.error, c.error);
    g.h.Frames(3);
    ASSERT_TRUE(g.Open(kDialog));
    Transform* body = GameObject::Find(kDialog)->transform()->Find("Panel/Body");
    ASSERT_NE(body, nullptr);
    const std::string shown = body->gameObject()->GetComponent<Text>()->text();
    EXPECT_EQ(shown, UiWords::Get(SaveFailedDialogManager::MessageIdFor(c.cause)));
    messages.insert(shown);
  }
  EXPECT_EQ(messages.size(), std::size(cases)) << "each cause has its own words";
}

TEST(SaveFailedDialogTest, WithoutTheSceneSwitcherNothingOpensAndTheQueueStaysFree) {
  // The false argument leaves out the scene switcher, so there is nothing that could load the
  // dialog's scene.
  FrameworkGame g(false);
  auto error = std::make_exception_ptr(std::runtime_error("disk full"));
  SaveFailedDialogManager::ShowDialog(error, error);
  g.h.Frames(3);
  EXPECT_FALSE(g.Open(kDialog));
  EXPECT_FALSE(DialogManager::isShowing()) << "a dialog that never opened must not hold the queue";
  int opened = 0;
  // An idle queue runs the request inside the call, so a count of 1 straight away proves that the
  // failed dialog left nothing behind.
  DialogManager::ShowDialog([&] { ++opened; });
  EXPECT_EQ(opened, 1);
}

TEST(SupportMailTest, TheLinkEscapesSubjectAndBodyAndCarriesTheInquiryId) {
  FrameworkGame g;
  for (SystemLanguage language :
       {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::ChineseTraditional}) {
    SCOPED_TRACE(static_cast<int>(language));
    g.SetLanguage(language);
    const std::string uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::string link = SupportMail::Link(uuid);
    const std::string head = "mailto:" + Const::MailAddress + "?subject=";
    // Searching backwards from position 0 can match only at the start, which makes this a "starts
    // with" check.
    ASSERT_EQ(link.rfind(head, 0), 0u) << link;
    const auto amp = link.find("&body=");
    // Must hold before the cuts below, since they compute their lengths from this position; the 6
    // added for the body is the length of "&body=".
    ASSERT_NE(amp, std::string::npos);
    const std::string subject = link.substr(head.size(), amp - head.size());
    const std::string body = link.substr(amp + 6);
    // Nothing in either part can end the query early or break the line.
    const std::regex escaped("[A-Za-z0-9._~%-]*");
    EXPECT_TRUE(std::regex_match(subject, escaped)) << subject;
    EXPECT_TRUE(std::regex_match(body, escaped)) << body;
    EXPECT_EQ(PercentDecode(subject), UiWords::Get(Const::MailSubjectId));
    // A subject of one space would pass the comparison above, so it is ruled out separately.
    EXPECT_NE(UiWords::Get(Const::MailSubjectId), " ");
    EXPECT_EQ(PercentDecode(body), Const::MailBody(uuid));
    EXPECT_NE(PercentDecode(body).find("Inquiry ID   : " + uuid + "\r\n"), std::string::npos);
    EXPECT_TRUE(UrlOpener::IsAllowed(link));
  }
}

TEST(SupportMailTest, TheDialogsMailButtonOpensANewInquiryEachTimeAndStampsTheLastPlayTime) {
  FrameworkGame g;
  Store store;
  store.shared->failSaveMain = store.shared->failSaveBackup = true;
  GameDataManager::SaveGameData();
  g.h.RunSeconds(0.4);
  // Moves the clock on by an hour, which sets the stamp from the mail button well apart from the
  // time of the failed save.
  g.h.AdvanceUtc(3600);
  g.TapOn(GameObject::Find(kDialog), "Panel/Buttons/Mail");
  // Read between the two taps, so the bounds further down enclose the moment of the second tap.
  const int64_t before = DateTime::UtcNow().Ticks();
  g.TapOn(GameObject::Find(kDialog), "Panel/Buttons/Mail");
  ASSERT_EQ(g.launched.size(), 2u);
  const int64_t stamped = DateTime::FromBinary(GameDataManager::GameData().lastPlayTime).Ticks();
  EXPECT_GE(stamped, before);
  EXPECT_LE(stamped, DateTime::UtcNow().Ticks());
  std::vector<std::string> ids;
  for (const auto& argv : g.launched) {
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(argv[0], "xdg-open");
    const std::string body = PercentDecode(argv[1].substr(argv[1].find("&body=") + 6));
    const auto at = body.find("Inquiry ID   : ");
    ASSERT_NE(at, std::string::npos);
    // The label before the id is 15 characters long, and a GUID written with its hyphens takes 36.
    const std::string id = body.substr(at + 15, 36);
    EXPECT_TRUE(Guid::IsV4(id)) << id;
    ids.push_back(id);
  }
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_TRUE(g.Open(kDialog)) << "the mail leaves the dialog open";
}

}  // namespace
}  // namespace wobu
