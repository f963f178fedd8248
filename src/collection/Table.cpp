#include "collection/Table.h"

#include "core/TransformExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/blocks/Wobu.h"

namespace wobu {

Wobu* Table::ReplaceDefaultWobu(const Template& wobuTemplate) {
  Transform* pivot = defaultWobuPivot ? defaultWobuPivot.Get() : transform();
  TransformExtensions::DestroyAllChildrens(pivot);
  if (!wobuTemplate.valid()) return nullptr;
  GameObject* go = wobuTemplate.Instantiate(pivot);
  go->transform()->SetLocalPosition({0, 0, 0});
  go->SetName(DefaultWobuName);
  Wobu* wobu = go->GetComponent<Wobu>();
  if (!wobu) return nullptr;
  wobu->SetSortingOrder(-1);
  wobu->DestroyBoard();
  // Inside a scene's build the block has not found its board yet: it goes by name.
  if (Transform* board = go->transform()->Find(Wobu::BoardName)) DestroyImmediate(board->gameObject());
  // It stands for the table: nothing moves it.
  wobu->isMoving = false;
  if (wobu->rigidbody) {
    wobu->rigidbody->SetVelocity({0, 0});
    wobu->rigidbody->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  }
  // (Its Awake may still be pending inside a scene's build, so the child is looked up by name.)
  if (Transform* c = go->transform()->Find(FlyingObject::ColliderName)) c->gameObject()->SetName(DefaultWobuColliderName);
  return wobu;
}

}  // namespace wobu
