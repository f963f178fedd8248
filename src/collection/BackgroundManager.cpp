/*
 * Builds the stage from one catalogue row and blends its colours in and out of fever. A change of
 * background replaces what hangs under the two pivots, then collects the sprite renderers and the
 * table's block from the new objects. Fades work from that stored row and renderer list, so they
 * do nothing until a background has been set. A pivot or camera that is not set has its part
 * skipped.
 */
#include "collection/BackgroundManager.h"

#include <algorithm>

#include "collection/AvatarDataAssets.h"
#include "collection/PlainStage.h"
#include "collection/Table.h"
#include "core/BehaviourExtensions.h"
#include "core/ListExtensions.h"
#include "core/TransformExtensions.h"
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "run/blocks/Wobu.h"

namespace wobu {

void BackgroundManager::ChangeBackground() {
  const int id = GameDataManager::GameData().backgroundId;
  std::shared_ptr<AvatarData> row = AvatarDataAssets::Find(id);
  // An id without a row falls back to the default background; the error below still names the id
  // asked for.
  if (!row) row = AvatarDataAssets::Find(AvatarData::DefaultBackgroundId);
  if (!row) {
    Log::Error("No background row " + std::to_string(id) + " to put on screen.");
    return;
  }
  ChangeBackground(*row, false);
}

void BackgroundManager::ChangeBackground(const AvatarData& row, bool isMission) {
  // A copy is kept, so later fades do not depend on how long the caller's row lives.
  avatarData = std::make_shared<AvatarData>(row);
  if (backgroundPivot) {
    TransformExtensions::DestroyAllChildrens(backgroundPivot.Get());
    Template backdrop = AvatarDataAssets::GetBackdrop(row);
    if (!backdrop.valid()) backdrop = PlainStage::Backdrop(row);
    backdrop.Instantiate(backgroundPivot.Get())->transform()->SetLocalPosition({0, 0, 0});
  }
  Table* table = nullptr;
  if (tablePivot) {
    TransformExtensions::DestroyAllChildrens(tablePivot.Get());
    Template tableTemplate = AvatarDataAssets::GetTable(row);
    if (!tableTemplate.valid()) tableTemplate = PlainStage::Table(row);
    GameObject* go = tableTemplate.Instantiate(tablePivot.Get());
    go->transform()->SetLocalPosition({0, 0, 0});
    table = go->GetComponentInChildren<Table>(true);
    if (!table) {
      // A drawn table is art only: its block stands on the child "DefaultWobuPivot".
      table = go->AddComponent<Table>();
      if (Transform* pivot = go->transform()->Find("DefaultWobuPivot")) table->defaultWobuPivot = pivot;
    }
  }
  // A mission's table keeps the block it comes with; a table drawn without one gets the stage's
  // first block, so the girl always has something to stand on.
  if (table && (!isMission || !table->gameObject()->GetComponentInChildren<Wobu>(true))) {
    // A mission takes the first template, so its block does not vary; otherwise one is drawn at
    // random. With no templates the table keeps whatever block it has.
    const std::vector<Template> blocks = AvatarDataAssets::GetWobuTemplates(row);
    if (!blocks.empty()) table->ReplaceDefaultWobu(isMission ? blocks.front() : ListExtensions::RandomChoose(blocks));
  }
  if (targetCamera) targetCamera->SetBackgroundColor(row.DefaultCameraColor());
  spriteRendererList.clear();
  if (backgroundPivot) {
    for (SpriteRenderer* r : backgroundPivot->gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
      spriteRendererList.emplace_back(r);
  }
  defaultWobu = tablePivot ? tablePivot->gameObject()->GetComponentInChildren<Wobu>(true) : nullptr;
}

void BackgroundManager::BeginFever() { Fade(true); }
void BackgroundManager::EndFever() { Fade(false); }

void BackgroundManager::Fade(bool toFever) {
  // Only one fade may drive the colours, so a running one is stopped before its replacement
  // starts.
  colorSequence.Stop();
  if (!avatarData) return;
  const Color camFrom = toFever ? avatarData->DefaultCameraColor() : avatarData->FeverCameraColor();
  const Color camTo = toFever ? avatarData->FeverCameraColor() : avatarData->DefaultCameraColor();
  const Color spriteFrom = toFever ? avatarData->DefaultSpriteColor() : avatarData->FeverSpriteColor();
  const Color spriteTo = toFever ? avatarData->FeverSpriteColor() : avatarData->DefaultSpriteColor();
  Ref<BackgroundManager> self = this;
  colorSequence = BehaviourExtensions::CallLerp(this, kFeverFadeSeconds, [=](float t) {
    if (!self) return;
    if (self->targetCamera) self->targetCamera->SetBackgroundColor(Color::Lerp(camFrom, camTo, t));
    const Color tint = Color::Lerp(spriteFrom, spriteTo, t);
    for (auto& r : self->spriteRendererList) {
      if (!r) continue;
      Color c = tint;
      // The tint supplies red, green and blue only; each renderer keeps its own alpha, or
      // see-through art would take on the tint's.
      c.a = std::clamp(r->color().a, 0.0f, 1.0f);
      // A tint cannot turn a blue sky warm: the drawn sky thins out instead, so the fever's
      // clear colour shows through it.
      if (r->gameObject()->name() == kSkyName) {
        c = Color::white();
        // Into fever the alpha falls from 1 to 0.2, and out of it climbs back. Halfway, at t =
        // 0.5, the two give 1 - 0.8 * 0.5 and 0.2 + 0.8 * 0.5, both 0.6.
        c.a = toFever ? 1.0f - (1.0f - kFeverSkyAlpha) * t : kFeverSkyAlpha + (1.0f - kFeverSkyAlpha) * t;
      }
      r->SetColor(c);
    }
  });
}

}  // namespace wobu
