/*
 * Makes a copy of the tap effect for each accepted pointer press. Update drops presses on a share
 * button, turns the screen point into a world position through the canvas or else a camera, and
 * hands it to InstantiateEffect. The copies become children of the manager, where
 * AllDestroyEffects finds them again by name.
 */
#include "framework/widgets/touch/TouchEffectManager.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/touch/TouchEffect.h"

namespace wobu {

TouchEffectManager* TouchEffectManager::Install(Transform* parent) {
  GameObject* canvas = DialogKit::CreateCanvas("TouchEffectCanvas", kCanvasOrder, parent);
  auto* manager = canvas->AddComponent<TouchEffectManager>();
  manager->effectTemplate = Template(TouchEffect::TemplateName, TouchEffect::Build);
  return manager;
}

Camera* TouchEffectManager::TapCamera() {
  const std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.size() <= 1) return Camera::main();
  Camera* deepest = nullptr;
  // The comparison is strict: of equal depths the first camera wins, and with several cameras all
  // at -10 or lower the result is null, so Update shows nothing.
  float depth = -10.0f;
  for (Camera* c : cameras) {
    if (c->depth() > depth) {
      deepest = c;
      depth = c->depth();
    }
  }
  return deepest;
}

bool TouchEffectManager::OnShareButton(Vector2 screenPoint) {
  PointerEventData data;
  data.position = screenPoint;
  EventSystem::current()->RaycastAll(data, raycastResults);
  // Goes through every hit, not just the topmost, so a share button lying under another graphic
  // counts too.
  for (const RaycastResult& hit : raycastResults)
    for (GameObject* go = hit.gameObject.Get(); go; go = go->parent())
      if (go->name().find(ShareButtonName) != std::string::npos) return true;
  return false;
}

void TouchEffectManager::Update() {
  const Input& input = Input::Current();
  if (!input.pointerDown() || !effectTemplate) return;
  const Vector2 point = input.pointerDownPosition();
  if (OnShareButton(point)) return;
  Vector3 position;
  if (const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>()) {
    position = canvas->ScreenToWorld(point);
  } else {
    Camera* camera = TapCamera();
    if (!camera) return;
    position = camera->ScreenToWorldPoint({point.x, point.y, 0});
    position.z = 0;
  }
  InstantiateEffect(position, transform());
}

GameObject* TouchEffectManager::InstantiateEffect(Vector3 position, Transform* parent) {
  if (!effectTemplate) return nullptr;
  return effectTemplate.Instantiate(position, Quaternion::identity(), parent);
}

void TouchEffectManager::AllDestroyEffects() {
  const std::string name = effectTemplate.name();
  for (int i = 0; i < transform()->childCount(); ++i) {
    GameObject* child = transform()->GetChild(i)->gameObject();
    // A copy's name only has to contain the template's. An empty name would be found in every
    // child, hence the test before it.
    if (!name.empty() && child->name().find(name) != std::string::npos) Destroy(child);
  }
}

}  // namespace wobu
