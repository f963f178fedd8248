// Pictures of the screen and of a camera, and sharing them through the desktop's share layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/device/UrlOpener.h"
#include "services/sharing/CaptchaRenderTexture.h"
#include "services/sharing/DesktopShareWorker.h"
#include "services/sharing/ScreenShotManager.h"
#include "services/sharing/ShareManager.h"
#include "services/sharing/TextureExtensions.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

namespace fs = std::filesystem;

// A headless game drawing 200 x 300, its data and pictures folders fresh, the browser recorded.
struct ShareRig {
  // Members are built from the top down and destroyed in reverse, so the harness starts after both
  // folders exist and ends before they go.
  test::TempDir data;
  test::TempDir pictures{false};
  Harness h;
  RenderModule* module = nullptr;
  // The last word of each launch, which is the address.
  std::vector<std::string> opened;
  // What the recorded launcher reports; set to false, it plays a browser that cannot be started.
  bool launcherWorks = true;
  ShareManager* share = nullptr;
  // Results of the share callbacks in the order they arrived, so a missing or doubled answer shows
  // up in the size.
  std::vector<bool> answers;

  ShareRig() {
    Paths::SetPicturesDir(pictures.str());
    // The launcher captures this rig, so the rig must stay where it was built, and the destructor
    // has to take the launcher away.
    UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return launcherWorks;
    });
    RenderOptions o;
    o.width = 200;
    o.height = 300;
    o.letterbox = false;
    module = h.engine().AddModule(std::make_unique<RenderModule>(o));
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    // Blue is at its full value here; the screenshot test looks for it in the middle of the
    // picture.
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(0, 128, 255));
    share = GameObject::Create("Share")->AddComponent<ShareManager>();
    h.Frame();
  }
  // Runs before the members are destroyed, so the launcher is dropped while the list it writes to
  // still exists.
  ~ShareRig() {
    Paths::SetPicturesDir("");
    UrlOpener::SetLauncher(nullptr);
  }
  // The callback writes into this rig and may only be called while the rig lives.
  std::function<void(bool)> Record() {
    return [this](bool ok) { answers.push_back(ok); };
  }
  // Before the first share the folder may not exist. The error code then keeps the iterator from
  // throwing, and the list is simply empty.
  std::vector<fs::path> Saved() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pictures.path() / DesktopShareWorker::FolderName, ec)) out.push_back(e.path());
    return out;
  }
  // Reads raw bytes for comparison with an encoded picture. A file that cannot be opened gives an
  // empty string.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

std::shared_ptr<Texture> Picture(Color c) { return Texture::Create(16, 16, c); }

TEST(ShareManager, SavesThePictureOpensTheNetworksPageAndAnswersOnALaterFrame) {
  ShareRig rig;
  const auto picture = Picture(Color::FromBytes(255, 0, 0));
  rig.share->ShareTwitter("Score 42! #wobu", picture, rig.Record());
  EXPECT_TRUE(rig.answers.empty());  // the device answers later
  rig.h.Frames(2);
  EXPECT_EQ(rig.answers, std::vector<bool>{true});
  ASSERT_EQ(rig.opened.size(), 1u);
  // The text is percent-encoded: the space becomes %20, the exclamation mark %21 and the hash %23.
  // A bare hash would end the query and lose the tag.
  EXPECT_EQ(rig.opened[0], "https://twitter.com/intent/tweet?text=Score%2042%21%20%23wobu");
  const auto saved = rig.Saved();
  ASSERT_EQ(saved.size(), 1u);
  // The same bytes are expected twice: in the player's pictures folder and in the game's own copy
  // at TexturePath().
  EXPECT_EQ(ShareRig::Read(saved[0]), picture->EncodePng());
  EXPECT_EQ(ShareRig::Read(ShareManager::TexturePath()), picture->EncodePng());

  // A second share never replaces the first picture; Facebook takes no text.
  rig.share->ShareFacebook("ignored", picture, rig.Record());
  rig.h.Frames(2);
  EXPECT_EQ(rig.Saved().size(), 2u);
  EXPECT_EQ(rig.opened[1].find("ignored"), std::string::npos);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(rig.opened[1].rfind("https://www.facebook.com/sharer/sharer.php?u=", 0), 0u);
  EXPECT_EQ(rig.answers, (std::vector<bool>{true, true}));
}

TEST(ShareManager, AShareWhoseFileCouldNotBeWrittenAnswersFalse) {
  ShareRig rig;
  // The data folder's place is taken by a file: the picture cannot be written there.
  const std::string blocked = rig.data.File("blocked");
  std::ofstream(blocked) << "x";
  Paths::SetDataDir(blocked);
  rig.share->ShareTwitter("hi", Picture(Color::white()), rig.Record());
  // No frame has run yet: a failed write answers within the call, while a share that got under way
  // answers on a later frame. The frames below then make sure that no second answer follows.
  EXPECT_EQ(rig.answers, std::vector<bool>{false});
  rig.h.Frames(2);
  EXPECT_EQ(rig.answers.size(), 1u);
  EXPECT_TRUE(rig.opened.empty());  // nothing was shared
  // The folder is put back first, so that the next false comes from the missing picture and not
  // from the blocked folder.
  Paths::SetDataDir(rig.data.str());
  // A typed null, because ShareTwitter also takes a path, as the link case in the next test uses.
  rig.share->ShareTwitter("hi", std::shared_ptr<Texture>(), rig.Record());
  EXPECT_EQ(rig.answers, (std::vector<bool>{false, false}));
}

TEST(ShareManager, EitherStepFailingMakesTheShareFailAndNoLinkIsWrittenThrough) {
  ShareRig rig;
  const auto picture = Picture(Color::white());
  // The browser cannot be started.
  rig.launcherWorks = false;
  rig.share->ShareTwitter("hi", picture, rig.Record());
  rig.h.Frames(2);
  EXPECT_EQ(rig.answers, std::vector<bool>{false});
  rig.launcherWorks = true;
  // The pictures' folder is a link to somewhere else: nothing goes there.
  test::TempDir elsewhere(false);
  // The name must be free, since creating a link over an existing folder throws.
  fs::remove_all(rig.pictures.path() / DesktopShareWorker::FolderName);
  fs::create_directory_symlink(elsewhere.path(), rig.pictures.path() / DesktopShareWorker::FolderName);
  rig.share->ShareTwitter("hi", picture, rig.Record());
  rig.h.Frames(2);
  EXPECT_EQ(rig.answers, (std::vector<bool>{false, false}));
  // A false answer alone would not show that nothing was written, so the folder behind the link is
  // checked too.
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
  // The picture to share is itself a link: refused.
  fs::remove(rig.pictures.path() / DesktopShareWorker::FolderName);
  const std::string link = rig.data.File("link.png");
  // The link leads to the place where ShareTwitter stores the picture it is given, so the refusal
  // is about the link and not about a path leading nowhere.
  fs::create_symlink(ShareManager::TexturePath(), link);
  rig.share->ShareTwitter("hi", link, rig.Record());
  rig.h.Frames(2);
  EXPECT_EQ(rig.answers.back(), false);
}

TEST(ScreenShotManager, CapturesTheScreenBetweenItsActionsAndReadsItBack) {
  ShareRig rig;
  auto* shots = rig.share->gameObject()->AddComponent<ScreenShotManager>();

  shots->defaultScreenShotTexture = Picture(Color::black());
  std::ofstream(shots->ImagePath()) << "an old picture";
  std::vector<std::string> steps;
  // The first two actions note the frame they run in, since their spacing matters: "before" runs
  // one frame after the request and "after" one frame later, which leaves a frame to be drawn in
  // between. The last one only has to come after both.
  shots->CaptureScreenShot([&] { steps.push_back("before@" + std::to_string(Time::frameCount())); },
                           [&] { steps.push_back("after@" + std::to_string(Time::frameCount())); },
                           [&] { steps.push_back("done"); });
  EXPECT_FALSE(shots->ExistsScreenShot());  // the old picture goes first
  // Taken in the same frame as the request, so the expected frames are start + 1 and start + 2.
  const int64_t start = Time::frameCount();
  rig.h.Frames(5);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0], "before@" + std::to_string(start + 1));
  EXPECT_EQ(steps[1], "after@" + std::to_string(start + 2));
  EXPECT_EQ(steps[2], "done");
  auto back = shots->GetTexture();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 200);
  EXPECT_EQ(back->height(), 300);
  EXPECT_NEAR(back->GetPixel(100, 150).b, 1.0f, 0.02f);  // the camera's blue
  EXPECT_EQ(shots->GetSprite()->pivot(), (Vector2{0, 0}));
  // A broken picture or the placeholder gives the default.
  std::ofstream(shots->ImagePath(), std::ios::trunc) << "not a png";
  // Compares pointers: the default texture itself comes back, not a copy that looks like it.
  EXPECT_EQ(shots->GetTexture(), shots->defaultScreenShotTexture);
  // The placeholder is a valid picture, so decoding it succeeds and it has to be recognised by
  // what it holds.
  ASSERT_TRUE(TextureExtensions::Placeholder()->SavePng(shots->ImagePath()));
  EXPECT_EQ(shots->GetTexture(), shots->defaultScreenShotTexture);
  // A second manager removes itself.
  auto* second = GameObject::Create("Second")->AddComponent<ScreenShotManager>();
  rig.h.Frame();
  EXPECT_EQ(ScreenShotManager::Instance(), shots);
  (void)second;
}

// Writing through the link would overwrite the file it points to. The test expects the link to be
// replaced by a regular file and its target to keep its text.
TEST(ScreenShotManager, ThePictureReplacesALinkAtItsNameNotWhatTheLinkPointsTo) {
  ShareRig rig;
  auto* shots = rig.share->gameObject()->AddComponent<ScreenShotManager>();
  const std::string victim = rig.pictures.File("victim.txt");
  std::ofstream(victim) << "keep me";
  fs::create_symlink(victim, shots->ImagePath());
  bool done = false;
  // The first two actions may be empty; the capture still has to reach its last one.
  shots->CaptureScreenShot({}, {}, [&] { done = true; });
  rig.h.Frames(5);
  EXPECT_TRUE(done);
  EXPECT_EQ(ShareRig::Read(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(shots->ImagePath()));
}

TEST(CaptchaRenderTexture, DrawsOneCameraWithoutTheOverlaysAndLeavesTheScreenAsItWas) {
  ShareRig rig;
  GameObject* camGo = GameObject::Create("Shot");
  camGo->transform()->SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetBackgroundColor(Color::FromBytes(0, 255, 0));
  cam->SetDepth(-5);
  // The camera covers only a quarter of the screen. In a picture of 64 x 64 that would be 32 to 64
  // on both axes, so the background found at (2, 2) shows that the capture fills the whole
  // picture. The rect must be back afterwards.
  cam->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
  GameObject* red = GameObject::Create("Red");
  // It sits at the origin, straight ahead of the camera, so it lands in the middle of the picture
  // while the corners keep the background.
  red->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(Texture::Create(100, 100, Color::FromBytes(255, 0, 0))));
  // An overlay canvas over everything, which a camera's picture does not hold.
  GameObject* canvas = GameObject::CreateWith(std::make_unique<RectTransform>(), "Overlay", nullptr);
  canvas->AddComponent<Canvas>();
  auto* veil = GameObject::CreateWith(std::make_unique<RectTransform>(), "Veil", canvas->transform());
  static_cast<RectTransform*>(veil->transform())->Stretch();
  // Black over the whole screen: had the overlay been drawn into the picture, both the green and
  // the red checks would fail.
  veil->AddComponent<Image>()->SetColor(Color::black());
  rig.h.Frame();
  auto* captcha = camGo->AddComponent<CaptchaRenderTexture>();
  auto picture = captcha->CaptchaToTexture2D(64, 64, 24, false, false, CaptchaRenderTexture::TextureFormat::RGB24);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 64);
  EXPECT_NEAR(picture->GetPixel(2, 2).g, 1.0f, 0.02f);   // its background
  EXPECT_NEAR(picture->GetPixel(32, 32).r, 1.0f, 0.02f);  // the sprite at its centre
  // The capture draws at 64 x 64, but the screen must report its own size again.
  EXPECT_EQ(Screen::width(), 200);
  EXPECT_TRUE(cam->rect() == (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
  rig.h.Frame();
  // The middle of the 200 x 300 screen, read after another frame. All three channels together are
  // near zero only if the black veil is still drawn.
  const Color screen = rig.module->ReadPixel(100, 150);  // the screen itself still has its overlay
  EXPECT_LT(screen.r + screen.g + screen.b, 0.05f);
}

}  // namespace
}  // namespace wobu
