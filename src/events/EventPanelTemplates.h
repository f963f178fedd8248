#pragma once

namespace wobu {

class TemplateRegistry;

// The looks of the events' pop-up panels as their components load them:
// "Huvren/SkinActivityPanel" (the skin event's announcement and forenotice) and
// "Huvren/PetActivityPanel" (the pet event's announcement).
void RegisterEventPanelTemplates(TemplateRegistry& templates);

}  // namespace wobu
