#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace wobu {

class Canvas;
class Graphic;

// One element under a screen point, as RaycastAll lists them (top-most first).
struct RaycastResult {
  Ref<GameObject> gameObject;  // the hit graphic's object (callers read its name)
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  Vector2 screenPosition;
  Vector3 worldPosition;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Place in its canvas's draw order (later = drawn on top).
  int depth = 0;
  bool isValid() const { return gameObject.Get() != nullptr; }
};

}  // namespace wobu
