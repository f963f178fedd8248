#pragma once
#include <string>
#include <vector>

namespace wobu {

class TemplateRegistry;

// Registers every visual template by resource path (assets/Art/README.md lists what each holds):
//   Avatars/<assetName>                      the girl's rig for an avatar
//   Backgrounds/<assetName>                  a stage's backdrop
//   Tables/<assetName>                       a stage's table with its block
//   Wobus/<assetName>/Wobu_<n>               a stage's block skins, n = 1, 2, ...
//   Wobus/Avatar, Wobus/Rocket, Wobus/Shield, Wobus/PetEgg
//   Wobus/AppearGhost, Wobus/DisappearGhost
//   Wobus/FailObject (spikes), Wobus/FailObject/{Spikes,Bird,Thundercloud}
//   Wobus/OverAppearFailGhost, Wobus/OverDisappearFailGhost (thunderclouds)
//   Pets/<assetName>, Eggs/<assetName>
//   AvatarIcons/<assetName>, BackgroundIcons/<assetName>, PetIcons/<assetName>
//   Effects/<Name>                           see EffectArt::Names()
//   Displays/Score, Displays/Bonus, Displays/ScoreLine, Displays/HighScoreLine
// A per-row path exists only when the row's look file does (and, for blocks, the skin n).
void RegisterLookTemplates(TemplateRegistry& registry);

// The fixed (not per-row) template paths above.
const std::vector<std::string>& FixedLookTemplatePaths();

}  // namespace wobu
