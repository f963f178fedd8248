// Where the game finds its assets folder, and what makes a folder unfit to start with.
#include "engine/platform/AssetPaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace wobu {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as given, which matters for the manifest written with "\r\n".
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// An assets folder whose manifest lists two files, both there.
struct AssetsFolder {
  test::TempDir dir{false};
  AssetsFolder() {
    Write(dir.path() / "Data/SpawnData", "x");
    Write(dir.path() / "Sounds/SE/jump.wav", "x");
    // The first line marks the file as a manifest; without it the folder is refused. The other
    // lines are paths relative to the folder.
    Write(dir.path() / AssetPaths::kManifestName, "# wobu-tower assets\nData/SpawnData\nSounds/SE/jump.wav\n");
  }
};

TEST(AssetPathsTest, TheOptionWinsOverTheVariableWhichWinsOverTheFolderBesideTheProgram) {
  test::TempDir prefix(false);
  // The folder stays empty: Find settles for one that exists, and its contents are judged by
  // Check.
  fs::create_directories(prefix.path() / "share/wobu-tower");
  // The program's folder is passed with a trailing slash, and the assets are looked for next to
  // it: prefix/bin/ leads to prefix/share/wobu-tower.
  const std::string program = (prefix.path() / "bin").string() + "/";
  const auto fromOption = AssetPaths::Find("/opt/a", "/opt/b", program);
  EXPECT_EQ(fromOption.folder, "/opt/a");
  EXPECT_EQ(fromOption.origin, "given by --assets");
  // The trailing slash of the variable is dropped, so "/opt/b/" comes back as "/opt/b".
  const auto fromVariable = AssetPaths::Find("", "/opt/b/", program);
  EXPECT_EQ(fromVariable.folder, "/opt/b");
  EXPECT_EQ(fromVariable.origin, "given by WOBU_ASSETS");
  // An empty variable counts as unset.
  const auto beside = AssetPaths::Find("", "", program);
  EXPECT_TRUE(beside.ok()) << beside.error;
  EXPECT_EQ(beside.folder, (prefix.path() / "share/wobu-tower").string());
  EXPECT_EQ(beside.origin, "beside the program");
}

TEST(AssetPathsTest, BesideTheProgramTheInstalledLayoutComesBeforeTheBuildTrees) {
  test::TempDir tree(false);
  const std::string program = (tree.path() / "build").string() + "/";
  const std::string installed = (tree.path() / "share/wobu-tower").string();
  const std::string build = (tree.path() / "build/share/wobu-tower").string();
  EXPECT_EQ(AssetPaths::Candidates(program), (std::vector<std::string>{installed, build}));

  // Neither candidate exists yet, so the error has to name both places that were tried and the
  // option that would settle it. A null variable means it is not set.
  const auto none = AssetPaths::Find("", nullptr, program);
  EXPECT_FALSE(none.ok());
  EXPECT_NE(none.error.find(installed), std::string::npos) << none.error;
  EXPECT_NE(none.error.find(build), std::string::npos) << none.error;
  EXPECT_NE(none.error.find("--assets"), std::string::npos) << none.error;

  // The build folder is made first to show that it serves alone. Once the installed one exists
  // too, it takes over although the other is still there.
  fs::create_directories(build);
  EXPECT_EQ(AssetPaths::Find("", nullptr, program).folder, build);
  fs::create_directories(installed);
  EXPECT_EQ(AssetPaths::Find("", nullptr, program).folder, installed);
}

TEST(AssetPathsTest, ARelativeFolderIsTakenFromWhereTheGameWasStarted) {
  // The ".." is folded away: the start folder plus "some/../assets" becomes plain "assets" below
  // it. The program folder can be empty because a named folder does not need it.
  const auto found = AssetPaths::Find("some/../assets", nullptr, "");
  EXPECT_EQ(found.folder, (fs::current_path() / "assets").string());
}

TEST(AssetPathsTest, AFolderIsRefusedWithTheReasonUnlessItHoldsEveryFileOfItsManifest) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*spoil)(const fs::path& folder);
    const char* reason;  // empty: the folder serves
  };
  const Case cases[] = {
      {"complete", [](const fs::path&) {}, ""},
      {"a file missing", [](const fs::path& f) { fs::remove(f / "Sounds/SE/jump.wav"); },
       "is incomplete: 1 of its 2 files are missing (Sounds/SE/jump.wav)"},
      {"a folder in a file's place",
       [](const fs::path& f) {
         fs::remove(f / "Data/SpawnData");
         // The listed name still exists on disk, so a test for mere existence would let this
         // folder through.
         fs::create_directory(f / "Data/SpawnData");
       },
       "is incomplete: 1 of its 2 files are missing (Data/SpawnData)"},
      {"no manifest", [](const fs::path& f) { fs::remove(f / "Manifest.txt"); },
       "is incomplete: it has no Manifest.txt"},
      {"the manifest a link",
       [](const fs::path& f) {
         // The link points at the genuine manifest, so being a link is the only reason left to
         // refuse it.
         fs::rename(f / "Manifest.txt", f / "elsewhere.txt");
         fs::create_symlink(f / "elsewhere.txt", f / "Manifest.txt");
       },
       "is incomplete: its Manifest.txt cannot be read"},
      {"the manifest a FIFO",
       [](const fs::path& f) {
         // Opening a FIFO for reading normally blocks until a writer comes. Check must turn it
         // down without waiting, or this test would hang.
         fs::remove(f / "Manifest.txt");
         ::mkfifo((f / "Manifest.txt").c_str(), 0600);
       },
       "is incomplete: its Manifest.txt cannot be read"},
      {"not a manifest", [](const fs::path& f) { Write(f / "Manifest.txt", "Data/SpawnData\n"); },
       "is incomplete: its Manifest.txt is not a list of the game's files"},
      {"a listed path leaving the folder",
       [](const fs::path& f) { Write(f / "Manifest.txt", "# wobu-tower assets\nData/SpawnData\n../../etc/passwd\n"); },
       "is incomplete: its Manifest.txt is not a list of the game's files"},
      {"an absolute listed path",
       [](const fs::path& f) { Write(f / "Manifest.txt", "# wobu-tower assets\n/etc/passwd\n"); },
       "is incomplete: its Manifest.txt is not a list of the game's files"},
  };
  for (const Case& c : cases) {
    // Each case spoils a fresh, complete folder, so no damage carries over to the next one.
    AssetsFolder folder;
    c.spoil(folder.dir.path());
    const std::string why = AssetPaths::Check(folder.dir.str());
    // The complete case compares the whole string, because an empty reason would be a prefix of
    // any answer and prove nothing.
    if (*c.reason == '\0') {
      EXPECT_EQ(why, "") << c.what;
    } else {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // that lets more detail follow the reason.
      EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.what << ": " << why;
    }
  }
  test::TempDir scratch(false);
  // Check returns the end of a sentence, which Locate puts after the folder's name and origin.
  EXPECT_EQ(AssetPaths::Check(scratch.File("nothing-here")), "does not exist");
  Write(scratch.path() / "a-file", "x");
  EXPECT_EQ(AssetPaths::Check(scratch.File("a-file")), "is not a folder");
}

TEST(AssetPathsTest, ManyMissingFilesAreCountedAndTheFirstFewNamed) {
  AssetsFolder folder;
  // Windows line ends are used on purpose: a "\r" left on a path would show up in the names
  // expected below.
  std::string manifest = "# wobu-tower assets\r\n";
  for (int i = 0; i < 10; ++i) manifest += "Art/" + std::to_string(i) + ".svg\r\n";
  Write(folder.dir.path() / "Manifest.txt", manifest);
  // All ten files are counted, but only the first three are named, in manifest order, before the
  // dots.
  EXPECT_EQ(AssetPaths::Check(folder.dir.str()), "is incomplete: 10 of its 10 files are missing (Art/0.svg, Art/1.svg, Art/2.svg, ...)");
}

TEST(AssetPathsTest, TheErrorNamesTheFolderAndWhatNamedIt) {
  AssetsFolder folder;
  fs::remove(folder.dir.path() / "Data/SpawnData");
  // An empty option falls through to the variable, so the message must blame WOBU_ASSETS. Locate
  // finds the folder as Find does and then adds the verdict of Check.
  const auto located = AssetPaths::Locate("", folder.dir.str().c_str(), "/nowhere/");
  EXPECT_FALSE(located.ok());
  EXPECT_EQ(located.error, "The assets folder " + folder.dir.str() +
                               " (given by WOBU_ASSETS) is incomplete: 1 of its 2 files are missing (Data/SpawnData).");
  // A folder that was named is never traded for another one that would do.
  const auto named = AssetPaths::Locate("/no/such/folder", nullptr, folder.dir.str() + "/");
  EXPECT_EQ(named.error, "The assets folder /no/such/folder (given by --assets) does not exist.");
}

TEST(AssetPathsTest, TheBuildLaysOutACompleteFolderBesideItsPrograms) {
  // The tests are programs of the build tree, like the game: its folder must pass the game's check.
  const auto located = AssetPaths::Locate("", nullptr, AssetPaths::ProgramFolder());
  EXPECT_TRUE(located.ok()) << located.error;
  EXPECT_TRUE(fs::is_regular_file(located.folder + "/Data/SpawnData"));
  // The check before this concerns files that must be there; this one concerns a file that must
  // not be.
  EXPECT_FALSE(fs::exists(located.folder + "/DecryptData"));
}

}  // namespace
}  // namespace wobu
