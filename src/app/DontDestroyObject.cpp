/*
 * Adds the sound manager, then the services manager, to the root it is given.
 */
#include "app/DontDestroyObject.h"

#include "engine/object/GameObject.h"
#include "framework/sound/SoundManager.h"
#include "services/HuvrenManager.h"

namespace wobu {

void BuildDontDestroyObject(GameObject& root) {
  root.AddComponent<SoundManager>();
  root.AddComponent<HuvrenManager>();
}

}  // namespace wobu
