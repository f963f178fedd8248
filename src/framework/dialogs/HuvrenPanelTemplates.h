#pragma once

namespace wobu {

class TemplateRegistry;

// The looks of the publisher's panels, as the resources their components load:
// "Huvren/GameCenterPanel" (the leaderboard's sign-in notice) and "Huvren/ReviewView" (the
// rate-us prompt). They are drawn with the dialog kit, in the player's language.
void RegisterHuvrenPanelTemplates(TemplateRegistry& templates);

}  // namespace wobu
