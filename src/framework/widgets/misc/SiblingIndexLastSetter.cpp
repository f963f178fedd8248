/*
 * Reorders the object once, at start, so siblings added later can still come after it.
 */
#include "framework/widgets/misc/SiblingIndexLastSetter.h"

#include "engine/object/Transform.h"

namespace wobu {

void SiblingIndexLastSetter::Start() { transform()->SetAsLastSibling(); }

}  // namespace wobu
