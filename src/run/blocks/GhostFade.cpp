/*
 * Moves the colours of an object's drawn parts along a timed sweep. Record takes the snapshot,
 * Start schedules the sweep, Apply paints one progress value, and Restore ends it. The later steps
 * read the lists filled by Record, so it must run before Start.
 */
#include "run/blocks/GhostFade.h"

#include "core/BehaviourExtensions.h"
#include "data/tables/SpawnDataParent.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace wobu {

void GhostFade::Record(GameObject& root, bool isInvisible, Color invisibleColor, SpriteMeshList& meshes,
                       SpriteRendererList& sprites) {
  meshes.clear();
  sprites.clear();
  // The colours are read before anything is hidden; in the other order the near-invisible colour
  // would be saved as the part's own.
  for (ShapeRenderer* s : root.GetComponentsInChildren<ShapeRenderer>()) meshes.emplace_back(s, s->color());
  for (SpriteRenderer* s : root.GetComponentsInChildren<SpriteRenderer>()) sprites.emplace_back(s, s->color());
  if (!isInvisible) return;
  for (auto& [part, own] : meshes) part->SetColor(invisibleColor);
  for (auto& [part, own] : sprites) part->SetColor(invisibleColor);
}

void GhostFade::Apply(SpriteMeshList& meshes, SpriteRendererList& sprites, bool isInvisible, Color invisibleColor,
                      float t) {
  auto mix = [&](Color own) {
    // For a part with alpha 0.75 that fades in, t = 0.5 gives 0.01 + (0.75 - 0.01) * 0.5 = 0.38.
    const Color from = isInvisible ? invisibleColor : own;
    const Color to = isInvisible ? own : invisibleColor;
    // The end is exact, so a finished fade reads as the colour it went to.
    return t >= 1.0f ? to : Color::Lerp(from, to, t);
  };
  for (auto& [part, own] : meshes)
    if (part) part->SetColor(mix(own));
  for (auto& [part, own] : sprites)
    if (part) part->SetColor(mix(own));
}

void GhostFade::Start(Component* owner, const SpawnDataParent& spawnData, bool isInvisible, Color invisibleColor,
                      SpriteMeshList* meshes, SpriteRendererList* sprites, SequenceHandle* fadeSequence) {
  // The lists and the handle belong to the owner, and the timed calls die with it.
  const float duration = spawnData.fValue2;
  // Captures the pointers, not the lists, so these must stay at the same address while a call is
  // pending. Run after the wait, it replaces the handle of the wait with that of the sweep.
  Action fade = [=] {
    *fadeSequence = BehaviourExtensions::CallLerp(
        owner, duration, [=](float t) { Apply(*meshes, *sprites, isInvisible, invisibleColor, t); });
  };
  if (spawnData.fValue1 <= 0.0f) {
    fade();
  } else {
    *fadeSequence = BehaviourExtensions::CallWaitForSeconds(owner, spawnData.fValue1, fade);
  }
}

void GhostFade::Restore(Component* owner, SpriteMeshList& meshes, SpriteRendererList& sprites,
                        SequenceHandle& fadeSequence) {
  // Stopped first, or a later step of the sweep would paint over the restored colours.
  BehaviourExtensions::SafeStop(owner, fadeSequence);
  for (auto& [part, own] : meshes)
    if (part) part->SetColor(own);
  for (auto& [part, own] : sprites)
    if (part) part->SetColor(own);
}

}  // namespace wobu
