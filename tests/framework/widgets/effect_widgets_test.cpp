// Particle timers, the one-line components, resource packs and the loading notices.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/object/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui_fixture.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/widgets/assets/AssetBundleLoader.h"
#include "framework/widgets/loading/LoadingView.h"
#include "framework/widgets/loading/PopLoadingView.h"
#include "framework/widgets/misc/OneActionComponent.h"
#include "framework/widgets/misc/SiblingIndexLastSetter.h"
#include "framework/widgets/misc/StartEventor.h"
#include "framework/widgets/particles/ParticleDestroyer.h"
#include "framework/widgets/particles/ParticleDisabler.h"
#include "framework/widgets/particles/ParticleEventReceiver.h"
#include "framework/widgets/particles/ParticleLifetime.h"
#include "framework/widgets/particles/ParticleSystemSortingOrder.h"
#include "support/TempDir.h"

namespace wobu::test {
namespace {

// A burst that lasts 2 s and lives up to 1.2 s, with a child of up to 0.8 s, and trails half as
// long as their particles: played out after 2 + 1.2 + 0.6 s.
GameObject* MakeEffect(const char* name) {
  GameObject* root = GameObject::Create(name);
  auto* p = root->AddComponent<ParticleSystem>();
  p->main.duration = 2.0f;
  p->main.loop = false;
  // A random range counts with its upper end, so 1.2 s is the life that the timers use.
  p->main.startLifetime = MinMaxCurve(0.5f, 1.2f);
  p->trails.enabled = true;
  p->trails.lifetime = 0.5f;
  auto* child = GameObject::Create("Sparks", root->transform())->AddComponent<ParticleSystem>();
  child->main.duration = 1.0f;
  // The constant curve scaled by 1.0 gives a life of 0.8 s, below the root's 1.2 s, so the root
  // decides the longest life.
  child->main.startLifetime = MinMaxCurve(1.0f, AnimationCurve::Constant(0, 1, 0.8f));
  return root;
}

TEST(ParticleTimers, WaitForTheLongestLifeOrTheWholePlayOut) {
  Harness h;
  GameObject* effect = MakeEffect("Effect");
  EXPECT_FLOAT_EQ(ParticleLifetime::Longest(*effect), 1.2f);
  EXPECT_FLOAT_EQ(ParticleLifetime::LongestPlayOut(*effect), 3.8f);

  // The destroyer runs its callback and removes the effect after the longest life.
  int called = 0;
  // A Ref turns false once its object is destroyed, which is how the removal is seen below.
  Ref<GameObject> once = MakeEffect("Once");
  auto* destroyer = once->AddComponent<ParticleDestroyer>();
  destroyer->callback = [&] { ++called; };
  // 1.1 s and then 1.3 s in total lie on either side of the 1.2 s life.
  h.RunSeconds(1.1);
  EXPECT_TRUE(once);
  h.RunSeconds(0.2);
  EXPECT_FALSE(once);
  EXPECT_EQ(called, 1);

  // The disabler switches the effect off once played out, each time it is shown.
  auto* disabler = effect->AddComponent<ParticleDisabler>();
  auto* receiver = effect->AddComponent<ParticleEventReceiver>();
  int ends = 0;
  receiver->onEnd.AddListener([&] { ++ends; });
  // The interval is worked out as soon as the component is added, before a frame has run.
  EXPECT_FLOAT_EQ(disabler->interval, 3.8f);
  h.RunSeconds(1.3);
  EXPECT_EQ(ends, 1);  // the receiver tells at the longest life
  // 1.3 + 2.6 = 3.9 s, just past the 3.8 s play-out.
  h.RunSeconds(2.6);
  EXPECT_FALSE(effect->activeSelf());
  effect->SetActive(true);
  h.RunSeconds(2.0);
  // A timer left over from the first showing would fire 1.8 s into the second one. The effect is
  // still on at 3.0 s and off by 4.0 s, so the count started again from zero.
  effect->SetActive(false);  // off early: the pending switch-off and end are dropped
  effect->SetActive(true);
  h.RunSeconds(3.0);
  EXPECT_TRUE(effect->activeSelf());
  h.RunSeconds(1.0);
  EXPECT_FALSE(effect->activeSelf());

  auto* order = MakeEffect("Front")->AddComponent<ParticleSystemSortingOrder>();
  order->sortingOrder = 12;
  // Passes the component's order on to the particle system at once, without waiting for a frame.
  order->Apply();
  EXPECT_EQ(order->gameObject()->GetComponent<ParticleSystem>()->sortingOrder(), 12);
}

TEST(OneLiners, DeferOrderAndAnnounce) {
  Harness h;
  GameObject* parent = GameObject::Create("Row");
  GameObject* a = GameObject::Create("A", parent->transform());
  GameObject::Create("B", parent->transform());
  // A starts at index 0 of two, so index 1 after the frame means that it moved behind B.
  a->AddComponent<SiblingIndexLastSetter>();
  int started = 0;
  GameObject::Create("Starter")->AddComponent<StartEventor>()->startEvent.AddListener([&] { ++started; });
  int ran = 0;
  Ref<GameObject> later = GameObject::Create("Later");
  // The action waits for a frame, runs once and takes its whole object with it, so the Ref is
  // false afterwards.
  later->AddComponent<OneActionComponent>()->SetAction([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  h.Frame();
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(later);
  // More frames show that neither the start event nor the action repeats.
  h.Frames(3);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ran, 1);
}

TEST(AssetBundleLoader, SetsPicturesAndMakesObjectsFromTheirPacks) {
  TempDir root(false);
  std::filesystem::create_directories(root.path() / "AssetBundle" / "stage");
  // A pack is a plain folder here: a sprite is found as AssetBundle, then the bundle's name, then
  // its own name under an asset root.
  ASSERT_TRUE(Texture::Create(4, 4, Color::FromBytes(255, 0, 0))->SavePng(root.File("AssetBundle/stage/sky.png")));
  const std::vector<std::string> roots = Paths::AssetRoots();
  std::vector<std::string> withPack = roots;
  // The temporary root goes in front of the others, which stay usable.
  withPack.insert(withPack.begin(), root.str());
  Paths::SetAssetRoots(withPack);
  // Clears what was loaded under the earlier roots; the same is done at the end so that later
  // tests do not see this pack's pictures.
  Resources::Clear();

  UiFixture f;
  // The template names its object "Cloud(Clone)", yet the list below expects "Cloud", so the
  // loader must give the plain name.
  f.harness.engine().templates().Register("AssetBundle/stage/Cloud", [](GameObject& go) { go.SetName("Cloud(Clone)"); });
  Canvas* canvas = f.MakeCanvas();
  Image* image = UiFixture::MakeImage("Sky", canvas);
  SpriteRenderer* sprite = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
  Image* untouched = UiFixture::MakeImage("Missing", canvas);
  GameObject* holder = GameObject::Create("Holder");
  // The loader works when it is enabled, so the holder stays off until the entries are complete.
  holder->SetActive(false);
  auto* loader = holder->AddComponent<AssetBundleLoader>();
  AssetBundleLoader::Entry entry;
  entry.bundleName = "stage";
  // One picture goes to two kinds of target, and both must receive the same sprite object.
  entry.sprites.push_back({"sky", {{AssetBundleLoader::ImageSprite, image}, {AssetBundleLoader::SpriteRendererSprite, sprite}}});
  // No such file exists: the loader logs the path, leaves the image without a sprite and carries
  // on with the objects.
  entry.sprites.push_back({"nothing", {{AssetBundleLoader::ImageSprite, untouched}}});
  Transform* left = GameObject::Create("Left")->transform();
  Transform* right = GameObject::Create("Right")->transform();
  // One Cloud is made under each parent, in list order.
  entry.objects.push_back({"Cloud", {left, right}});
  std::vector<std::string> made;
  // Reads the parent's name, so the event has to come after the object is parented and renamed.
  entry.onInstantiated.AddListener([&](GameObject* go) { made.push_back(go->parent()->name() + "/" + go->name()); });
  loader->entries.push_back(std::move(entry));
  {
    LogCapture log;
    // Everything is loaded and made inside this call; no frame runs before the checks.
    holder->SetActive(true);
    EXPECT_TRUE(log.Contains("AssetBundle/stage/nothing"));
  }
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite(), sprite->sprite());
  EXPECT_FALSE(untouched->sprite());
  EXPECT_EQ(made, (std::vector<std::string>{"Left/Cloud", "Right/Cloud"}));
  Paths::SetAssetRoots(roots);
  Resources::Clear();
}

TEST(LoadingViews, CountTheirDotsAndComeAndGo) {
  EXPECT_EQ(LoadingView::TextAt("Loading", 0.0), "Loading.");
  // The dots are the whole seconds modulo 6, plus one: 4.5 gives 5, 5.0 gives 6, and 6.2 starts
  // over at 1.
  EXPECT_EQ(LoadingView::TextAt("Loading", 4.5), "Loading.....");
  EXPECT_EQ(LoadingView::TextAt("Loading", 5.0), "Loading......");
  EXPECT_EQ(LoadingView::TextAt("Loading", 6.2), "Loading.");

  // The notices and the event system need a running game, unlike the plain text function above.
  FrameworkGame game;
  // What is under a corner of the screen without a notice.
  const size_t under = EventSystem::current()->RaycastAll({10, 10}).size();
  LoadingView* view = LoadingView::Show();
  ASSERT_TRUE(view);
  Ref<GameObject> shown = view->gameObject();
  game.h.RunSeconds(2.5);
  // The clear dots keep the text at six dots throughout, so its width does not change as it
  // counts.
  EXPECT_EQ(view->_loadingText->text(), "Loading...<color=#00000000>...</color>");  // 3 shown, 3 clear
  EXPECT_GT(EventSystem::current()->RaycastAll({10, 10}).size(), under);  // the dim catches taps
  view->Hide();
  // The view is removed by the end of the next frame, which turns the Ref false.
  game.h.Frame();
  EXPECT_FALSE(shown);

  PopLoadingView* pop = PopLoadingView::Show();
  ASSERT_TRUE(pop);
  EXPECT_EQ(PopLoadingView::Show(), pop);  // made once
  EXPECT_TRUE(PopLoadingView::IsShowing());
  // Takes effect at once: with no frame run, the notice no longer counts as showing and taps reach
  // what was there before.
  PopLoadingView::Close();
  EXPECT_FALSE(PopLoadingView::IsShowing());
  EXPECT_EQ(EventSystem::current()->RaycastAll({10, 10}).size(), under);
}

}  // namespace
}  // namespace wobu::test
