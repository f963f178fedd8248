/*
 * Adds one fixed turn per Update, so spin follows frame rate.
 */
#include "core/Rotate.h"

#include "engine/object/Transform.h"

namespace wobu {

void Rotate::Update() { transform()->Rotate(Vector3::back() * static_cast<float>(speed)); }

}  // namespace wobu
