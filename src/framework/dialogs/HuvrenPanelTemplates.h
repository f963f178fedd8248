#pragma once

namespace wobu {

class TemplateRegistry;

// The looks of the publisher's panels, as the resources their components load:
// "Huvren/GameCenterPanel" (the leaderboard's sign-in notice), "Huvren/ReviewView" (the
// rate-us prompt) and the platform's own leaderboard screen, "Platform/Leaderboard". They are
// drawn with the dialog kit, in the player's language.
void RegisterHuvrenPanelTemplates(TemplateRegistry& templates);

}  // namespace wobu
