/*
 * Ties a button's visibility to whether its target is registered. Attaching stores the kind and
 * target on the button and then runs Show, the one place that changes visibility. Registration is
 * looked up afresh on each call, so a target registered later counts from the next Show.
 */
#include "framework/scenes/SceneGate.h"

#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"

namespace wobu {

SceneGate* SceneGate::Attach(GameObject* button, GameScenes scene) {
  if (!button) return nullptr;
  auto* gate = button->AddComponent<SceneGate>();
  gate->kind = Kind::Scene;
  gate->target = ToSceneName(scene);
  // Kind and target must be set before this, since Show reads them. Passing the present state can
  // hide the button but never reveals one that was already hidden.
  Show(button, button->activeSelf());
  return gate;
}

SceneGate* SceneGate::AttachTemplate(GameObject* button, const std::string& resourcePath) {
  if (!button) return nullptr;
  auto* gate = button->AddComponent<SceneGate>();
  gate->kind = Kind::Template;
  gate->target = resourcePath;
  Show(button, button->activeSelf());
  return gate;
}

bool SceneGate::IsRegistered(GameScenes scene) { return SceneManager::Instance().IsRegistered(ToSceneName(scene)); }

bool SceneGate::IsRegisteredTemplate(const std::string& resourcePath) {
  return TemplateRegistry::Current().Exists(resourcePath);
}

bool SceneGate::Reachable() const {
  if (target.empty()) return false;
  return kind == Kind::Scene ? SceneManager::Instance().IsRegistered(target) : IsRegisteredTemplate(target);
}

bool SceneGate::Reachable(const GameObject* go) {
  if (!go) return false;
  const SceneGate* gate = go->GetComponent<SceneGate>();
  // An object without a gate counts as reachable, so Show then follows `wanted` alone.
  return !gate || gate->Reachable();
}

void SceneGate::Show(GameObject* go, bool wanted) {
  if (!go) return;
  const bool show = wanted && Reachable(go);
  if (go->activeSelf() != show) go->SetActive(show);
}

}  // namespace wobu
