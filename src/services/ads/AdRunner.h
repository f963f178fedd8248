#pragma once
#include "core/PersistentSingleton.h"

namespace wobu {

// Owns the advertising stand-in's timed answers, on an object that survives scene changes.
class AdRunner : public PersistentSingleton<AdRunner> {};

}  // namespace wobu
