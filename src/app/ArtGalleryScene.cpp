/*
 * Lays out the game's art as scenes to look at: avatars, stages, blocks, pets, effects, displays
 * and motions. Registration ties each scene name to a lambda, and loading the scene runs one page
 * function that makes its own camera and places template instances through Put(). Pieces that
 * should move get a GalleryReplay through Replay(), which works on a timer. Positions are world
 * units for a camera of half-height 6.67, about 7.5 by 13.34 on a 750x1334 screen, and zoomed
 * pages scale that view. CatalogueNames is asked for 1, 2 or 3, whose names are used here for
 * avatars, stages and pets.
 */
#include "app/ArtGalleryScene.h"

#include <string>
#include <vector>

#include "collection/looks/LookIcons.h"
#include "collection/looks/LookLibrary.h"
#include "collection/looks/OutlinedNumber.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

// Replays a gallery piece: its animator gets `trigger` (or its children are switched off and
// on) at `phase` seconds and then every `period`, so a still frame catches effects at work.
class GalleryReplay : public Behaviour {
 public:
  // Empty selects the other mode: the children are switched off and on instead of an animator
  // being triggered.
  std::string trigger;
  std::string intName;  // set first, when given
  int intValue = 0;
  // Set to true before each trigger when given; nothing here sets it back to false.
  std::string boolName;
  float period = 1.0f;
  float phase = 0.0f;
  void Update() override {
    elapsed_ += Time::deltaTime();
    if (elapsed_ < next_) return;
    // Counting from the planned time rather than from elapsed_ stops late frames from adding up.
    // Phase 0.5 with period 2 is due at 0.5, 2.5 and 4.5. One update fires at most once, so a long
    // frame is caught up over the next ones.
    next_ += period;
    if (trigger.empty()) {
      // Only direct children are toggled. This object stays active, because the component that
      // does the timing sits on it.
      for (int i = 0; i < gameObject()->transform()->childCount(); ++i) {
        GameObject* c = gameObject()->transform()->GetChild(i)->gameObject();
        c->SetActive(false);
        c->SetActive(true);
      }
    } else if (auto* a = gameObject()->GetComponentInChildren<Animator>()) {
      // The parameters go in before the trigger, so they are already in place when the animator
      // acts on it.
      if (!intName.empty()) a->SetInteger(intName, intValue);
      if (!boolName.empty()) a->SetBool(boolName, true);
      a->SetTrigger(trigger);
    }
  }

 private:
  float elapsed_ = 0;
  float next_ = -1;

 public:
  // phase is read here and not in an initializer, because Replay() assigns it only after
  // AddComponent has built the component.
  void Start() override { next_ = phase; }
};

// A fake event receiver for the rigs' clip events (the gameplay's receiver is not here).
void QuietEvents(GameObject* go) {
  for (auto* a : go->GetComponentsInChildren<Animator>(true)) {
    for (const char* e : {"OnEvent1", "OnBeginFall"}) a->AddEventHandler(e, [](const AnimationEvent&) {});
  }
}

GameObject* MakeCamera(Vector3 at, float size, Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag(Camera::kMainCameraTag);
  // The depth is fixed at -10 and at.z is ignored, so the camera stands in front of pieces placed
  // at z 0.
  go->transform()->SetLocalPosition({at.x, at.y, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->SetOrthographicSize(size);
  cam->SetBackgroundColor(background);
  return go;
}

// A template instance at a place, scaled, drawn at `order`.
GameObject* Put(const std::string& path, Vector3 at, float scale = 1.0f, int order = 0, Transform* parent = nullptr) {
  Template t = TemplateRegistry::Current().Find(path);
  // A path without a template gives an empty object of that name, so callers still get something
  // to place.
  GameObject* go = t ? t.Instantiate(parent) : GameObject::Create(path, parent);
  // This is a local position, so with a parent the coordinates are relative to it.
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale({scale, scale, 1});
  // The order applies only when the template's root has a SortingGroup; otherwise it is dropped.
  if (auto* g = go->GetComponent<SortingGroup>()) g->SetSortingOrder(order);
  QuietEvents(go);
  return go;
}

GalleryReplay* Replay(GameObject* go, const std::string& trigger, float period, float phase = 0) {
  auto* r = go->AddComponent<GalleryReplay>();
  r->trigger = trigger;
  r->period = period;
  r->phase = phase;
  return r;
}

// A grid of avatars, `columns` wide, starting at `first`.
void AvatarPage(size_t first, size_t count, int columns, float scale) {
  const auto names = LookLibrary::CatalogueNames(1);
  MakeCamera({0, 0, 0}, 6.67f, Color::FromBytes(0xDF, 0xF3, 0xFF));
  // The 7.5 units of width are shared among the columns. With 4 columns a cell is 1.875 wide and
  // the first centre lies at -2.8125.
  const float cellW = 7.5f / columns;
  const float cellH = 2.3f * scale;
  // A page that begins past the end of the catalogue shows only its background.
  for (size_t i = first; i < names.size() && i < first + count; ++i) {
    const size_t k = i - first;
    const float x = -3.75f + cellW * (0.5f + static_cast<float>(k % columns));
    // The division by columns is whole, so it gives the row. At scale 1.6 the cells are 3.68 high
    // and the first three rows lie at 3.39, -0.29 and -3.97.
    const float y = 6.67f - cellH * (0.5f + static_cast<float>(k / columns)) - 0.9f * scale;
    Put("Avatars/" + names[i], {x, y, 0}, scale);
  }
}

// A stage as a run shows it: backdrop, table, a short tower of its blocks, the girl on top and a
// block sliding in with its board. `zoom` pulls the camera out as the end of a run does.
void StagePage(size_t index, float zoom, Vector3 origin = {}, Rect viewport = {0, 0, 1, 1}) {
  const auto names = LookLibrary::CatalogueNames(2);
  // Both early returns come before the camera is made, so an unknown stage leaves nothing behind,
  // not even a background.
  if (index >= names.size()) return;
  const StageLook* look = LookLibrary::Shared().Stage(names[index]);
  if (!look) return;
  // The camera rises as it pulls out, so the added view is not split evenly above and below: zoom
  // 1 looks at 4.6 above the origin, zoom 6 at 24.6.
  const Vector3 camera{origin.x, origin.y + 4.6f + (zoom - 1) * 4, 0};
  GameObject* cam = MakeCamera(camera, 6.67f * zoom, look->skyTop);
  cam->GetComponent<Camera>()->SetRect(viewport);
  // As a child of the camera the backdrop stays centred in the view, and local z 10 cancels the
  // camera's -10. Scaling by zoom keeps it in step with the larger view.
  Put("Backgrounds/" + names[index], {0, 0, 10}, zoom, 0, cam->transform());
  Put("Tables/" + names[index], origin);
  float top = 2;
  // Block files count from 1 and the loop skips the first block, which is kept for the one sliding
  // in. With 5 blocks, Wobu_2 to Wobu_5 stand at 2, 4, 6 and 8, and the girl at 10.
  for (size_t n = 1; n < look->blocks.size(); ++n) {
    GameObject* b = Put("Wobus/" + names[index] + "/Wobu_" + std::to_string(n + 1), {origin.x, origin.y + top, 0}, 1,
                        static_cast<int>(n));
    // Stacked blocks lose their board; the incoming one below keeps it.
    if (Transform* board = b->transform()->Find("Board")) board->gameObject()->SetActive(false);
    top += 2;
  }
  GameObject* girl = Put("Avatars/wobu_girl", {origin.x, origin.y + top, 0}, 1, 20);
  Replay(girl, "Jump", 2.0f);
  // Level with the girl's position and drawn at order 10, behind her 20.
  Put("Wobus/" + names[index] + "/Wobu_1", {origin.x + 2.9f, origin.y + top, 0}, 1, 10);
}

// Four stages at once, each in a quarter of the screen (for checking them side by side).
void StageGrid(size_t first) {
  for (size_t k = 0; k < 4; ++k) {
    const Rect viewport{(k % 2) * 0.5f, k < 2 ? 0.5f : 0.0f, 0.5f, 0.5f};
    // The stages share one world, so they stand 200 units apart. A view at zoom 1 is only a few
    // units wide, so no camera sees its neighbour's stage.
    StagePage(first + k, 1.0f, {static_cast<float>(k) * 200.0f, 0, 0}, viewport);
  }
}

// Special blocks, ghosts and fail objects, large.
void BlocksPage() {
  MakeCamera({0, 0, 0}, 6.67f, Color::FromBytes(0x9F, 0xDC, 0xF7));
  const char* blocks[] = {"Wobus/Avatar", "Wobus/Rocket", "Wobus/Shield", "Wobus/PetEgg", "Wobus/AppearGhost"};
  for (int i = 0; i < 5; ++i) {
    // Whole division gives the row, so the heights are 4.1, 1.2 and -1.7. The fifth block lands on
    // the left of the third row, and the spikes take the place to its right.
    GameObject* b = Put(blocks[i], {i % 2 == 0 ? -1.85f : 1.85f, 4.1f - (i / 2) * 2.9f, 0}, 1.3f, i);
    // The last block, the ghost, is replayed with a different trigger. The phases run from 0 to
    // 1.2 in steps of 0.3, so the blocks do not all move together.
    Replay(b, i == 4 ? "Landing" : "Bonus", 1.5f, 0.3f * i);
  }
  Put("Wobus/FailObject/Spikes", {1.9f, -1.6f, 0}, 1.1f);
  Put("Wobus/FailObject/Bird", {-1.9f, -4.2f, 0}, 1.1f);
  Put("Wobus/FailObject/Thundercloud", {1.9f, -4.6f, 0}, 1.1f);
}

void PetsPage() {
  MakeCamera({0, 0, 0}, 6.67f, Color::FromBytes(0xFF, 0xF1, 0xE0));
  const auto names = LookLibrary::CatalogueNames(3);
  for (size_t i = 0; i < names.size(); ++i) {
    const float x = -2.5f + static_cast<float>(i % 3) * 2.5f;
    const float y = 4.0f - static_cast<float>(i / 3) * 4.2f;
    // This entry gets neither a pet nor an egg, only its icon, but it still takes up a cell of the
    // grid.
    if (names[i] != "pet_none") {
      GameObject* pet = Put("Pets/" + names[i], {x - 0.5f, y, 0}, 2.2f);
      Replay(pet, "Begin", 1.6f, 0.2f * static_cast<float>(i));
      Put("Eggs/" + names[i], {x + 0.75f, y, 0}, 1.2f);
    }
    Put("PetIcons/" + names[i], {x, y - 1.4f, 0}, 0.8f);
  }
}

void EffectsPage() {
  MakeCamera({0, 0, 0}, 6.67f, Color::FromBytes(0x5B, 0x6E, 0xA8));
  const char* effects[] = {"Landing",     "JustLanding", "Hit",           "Rocket",        "RocketEnd",
                           "Shield",      "ShieldBreak", "Flash",         "Fever",         "BonusGleam",
                           "ScoreLineClear", "HighScorePass", "AngelJump", "PetSkill",     "PetRocket"};
  for (int i = 0; i < 15; ++i) {
    const float x = -2.5f + static_cast<float>(i % 3) * 2.5f;
    const float y = 4.9f - static_cast<float>(i / 3) * 2.45f;
    // An empty trigger restarts the children of the object that carries the replay, so each effect
    // needs a parent that stays active. At 60 frames a second, frame 90 is 1.5 s: the first effect
    // has then run for 0.25 s and the last, started at 1.418 s, for about 0.08 s.
    GameObject* holder = GameObject::Create(effects[i]);
    holder->transform()->SetLocalPosition({x, y - 0.6f, 0});
    Put(std::string("Effects/") + effects[i], {0, 0, 0}, 0.8f, 0, holder->transform());
    // Timed so the documented 90-frame picture catches each effect in flight.
    Replay(holder, "", 1.5f, 1.25f + 0.012f * static_cast<float>(i));
  }
}

void DisplaysPage() {
  MakeCamera({0, 0, 0}, 6.67f, Color::FromBytes(0x7F, 0xD3, 0xF7));
  GameObject* score = Put("Displays/Score", {0, 5.0f, 0});
  // The number contains each of the ten digits once, so one picture shows them all.
  score->transform()->Find("Text")->gameObject()->GetComponent<OutlinedNumber>()->SetNumber(1234567890);
  GameObject* bonus = Put("Displays/Bonus", {0, 3.2f, 0});
  // Set as text because of the plus sign.
  bonus->transform()->Find("Visual/Text")->gameObject()->GetComponent<OutlinedNumber>()->SetText("+5");
  Replay(bonus, "", 1.0f, 0.5f);
  Put("Displays/ScoreLine", {0, 1.0f, 0});
  GameObject* best = Put("Displays/HighScoreLine", {0, -1.2f, 0});
  best->transform()->Find("Visual/Text")->gameObject()->GetComponent<OutlinedNumber>()->SetNumber(128);
  const auto avatars = LookLibrary::CatalogueNames(1);
  const auto stages = LookLibrary::CatalogueNames(2);
  // Two rows of four at x -2.85, -0.95, 0.95 and 2.85. A shorter catalogue simply leaves places
  // empty.
  for (size_t i = 0; i < 8 && i < avatars.size(); ++i)
    Put("AvatarIcons/" + avatars[i], {-2.85f + static_cast<float>(i % 4) * 1.9f, -3.1f - static_cast<float>(i / 4) * 1.6f, 0}, 0.85f);
  for (size_t i = 0; i < 4 && i < stages.size(); ++i)
    Put("BackgroundIcons/" + stages[i], {-2.85f + static_cast<float>(i) * 1.9f, -5.8f, 0}, 0.85f);
}

// The girl's reactions side by side, each started at 0.5 s and every 2 s after.
void MotionPage() {
  MakeCamera({0, 0, 0}, 6.67f, Color::FromBytes(0xDF, 0xF3, 0xFF));
  struct Act {
    const char* trigger;
    const char* intName;
    int value;
    const char* boolName;
  };
  // An empty name means the parameter is left alone, since GalleryReplay skips it. The fourth
  // entry sets LandingType to 3 and then fires Landing.
  const Act acts[] = {{"Jump", "", 0, ""},           {"Jump", "JumpType", 2, ""},   {"Landing", "LandingType", 1, ""},
                      {"Landing", "LandingType", 3, ""}, {"HitRight", "", 0, ""},   {"HitLeft", "", 0, ""},
                      {"StandbyRocket", "", 0, "IsRocket"}, {"Goal", "", 0, ""},   {"LongWait", "", 0, ""},
                      {"ChangeAvatar", "", 0, ""},   {"Continue", "", 0, ""},       {"Begin", "", 0, ""}};
  for (int i = 0; i < 12; ++i) {
    GameObject* girl = Put("Avatars/engel_white", {-2.5f + (i % 3) * 2.5f, 4.3f - (i / 3) * 3.2f, 0}, 1.3f);
    GalleryReplay* r = Replay(girl, acts[i].trigger, 2.0f, 0.5f);
    // Setting these after Replay() has returned is fine, because they are read only when a replay
    // fires.
    r->intName = acts[i].intName;
    r->intValue = acts[i].value;
    r->boolName = acts[i].boolName;
  }
}

// The overview: a stage with its tower, a row of avatars, the special blocks, fail objects,
// pets and a few effects, zoomed out a little.
void Overview() {
  const auto stages = LookLibrary::CatalogueNames(2);
  const auto avatars = LookLibrary::CatalogueNames(1);
  const auto pets = LookLibrary::CatalogueNames(3);
  // The half-height becomes about 10 around y 2.5, so the view runs from roughly -7.5 to 12.5.
  // That is why pieces here sit further out than on the other pages.
  const float zoom = 1.5f;
  // Without a look the stage part is left out and the background is white, but the other pieces
  // are still placed.
  const StageLook* look = stages.empty() ? nullptr : LookLibrary::Shared().Stage(stages[0]);
  GameObject* cam = MakeCamera({0, 2.5f, 0}, 6.67f * zoom, look ? look->skyTop : Color::white());
  if (look) {
    Put("Backgrounds/" + stages[0], {0, -0.5f, 10}, zoom, 0, cam->transform());
    Put("Tables/" + stages[0], {0, -3.2f, 0});
    GameObject* b = Put("Wobus/" + stages[0] + "/Wobu_2", {0, -1.2f, 0}, 1, 1);
    b->transform()->Find("Board")->gameObject()->SetActive(false);
    GameObject* girl = Put("Avatars/" + avatars[0], {0, 0.8f, 0}, 1, 20);
    Replay(girl, "Jump", 2.0f);
    Put("Effects/Fever", {0, 0.8f, 0}, 1, 0);
    Put("Wobus/" + stages[0] + "/Wobu_3", {3.4f, 0.8f, 0}, 1, 10);
  }
  for (size_t i = 0; i < 6 && i < avatars.size(); ++i)
    Put("Avatars/" + avatars[i + 1], {-4.6f + static_cast<float>(i) * 1.84f, 9.6f, 0}, 1.05f);
  const char* specials[] = {"Wobus/Avatar", "Wobus/Rocket", "Wobus/Shield", "Wobus/PetEgg", "Wobus/AppearGhost"};
  for (int i = 0; i < 5; ++i) Put(specials[i], {-4.4f + i * 2.2f, 6.4f, 0}, 0.72f, i);
  Put("Wobus/FailObject/Spikes", {-3.6f, 4.8f, 0}, 0.8f);
  Put("Wobus/FailObject/Bird", {3.6f, 4.6f, 0}, 0.8f);
  Put("Wobus/FailObject/Thundercloud", {-3.4f, 2.6f, 0}, 0.8f);
  // Begins at index 1, so the catalogue's first pet entry is not shown; i - 1 still puts the next
  // one in the leftmost place.
  for (size_t i = 1; i < pets.size(); ++i)
    Put("Pets/" + pets[i], {-4.6f + static_cast<float>(i - 1) * 1.5f, -7.3f, 0}, 1.3f);
  const char* effects[] = {"JustLanding", "Hit", "ShieldBreak", "ScoreLineClear", "HighScorePass"};
  for (int i = 0; i < 5; ++i) {
    // The parent is needed for the same reason as on the effects page. Here all the effects
    // restart together.
    GameObject* holder = GameObject::Create(effects[i]);
    holder->transform()->SetLocalPosition({-4.2f + i * 2.1f, -5.4f, 0});
    Put(std::string("Effects/") + effects[i], {0, 0, 0}, 0.8f, 0, holder->transform());
    Replay(holder, "", 1.5f, 1.25f);
  }
}

}  // namespace

// Nothing is built here; a page is made when its scene is loaded. Names count from 1 and indexes
// from 0, so ArtGallery2 starts at avatar 12. The loop variables are captured by value because the
// lambdas run after the loops have ended.
void RegisterArtGalleryScenes(SceneManager& scenes) {
  scenes.Register("ArtGallery", [](Scene&) { Overview(); });
  for (int page = 0; page < 5; ++page) {
    scenes.Register("ArtGallery" + std::to_string(page + 1),
                    [page](Scene&) { AvatarPage(static_cast<size_t>(page) * 12, 12, 4, 1.6f); });
  }
  // Close-ups, four avatars a page, to check the line work.
  for (int page = 0; page < 14; ++page) {
    scenes.Register("ArtGalleryClose" + std::to_string(page + 1),
                    [page](Scene&) { AvatarPage(static_cast<size_t>(page) * 4, 4, 2, 3.2f); });
  }
  // Each stage is registered near and far. The three grids below cover the same twelve, four at a
  // time.
  for (int stage = 0; stage < 12; ++stage) {
    scenes.Register("ArtGalleryStage" + std::to_string(stage + 1),
                    [stage](Scene&) { StagePage(static_cast<size_t>(stage), 1.0f); });
    scenes.Register("ArtGalleryStageFar" + std::to_string(stage + 1),
                    [stage](Scene&) { StagePage(static_cast<size_t>(stage), 6.0f); });
  }
  for (int page = 0; page < 3; ++page)
    scenes.Register("ArtGalleryStages" + std::to_string(page + 1),
                    [page](Scene&) { StageGrid(static_cast<size_t>(page) * 4); });
  scenes.Register("ArtGalleryBlocks", [](Scene&) { BlocksPage(); });
  scenes.Register("ArtGalleryPets", [](Scene&) { PetsPage(); });
  scenes.Register("ArtGalleryEffects", [](Scene&) { EffectsPage(); });
  scenes.Register("ArtGalleryDisplays", [](Scene&) { DisplaysPage(); });
  scenes.Register("ArtGalleryMotion", [](Scene&) { MotionPage(); });
}

}  // namespace wobu
