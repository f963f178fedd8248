#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Clips everything drawn below its object to its rectangle, and hides what lies outside it from
// the ray cast (a scroll view's viewport carries one).
class RectMask2D : public Behaviour {};

}  // namespace wobu
