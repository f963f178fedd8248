#pragma once

namespace wobu {

class SceneManager;

// Previews of the gravity and mission modes' panels and moments, for screenshots: over the
// title screen "GravityOpenPanelPreview", "GravityGuidePreview" (the arrow step),
// "GravityGuideEnterPreview" (the start step), "GravityLockPanelPreview" (a player who may
// unlock by video), "GravityRewardPanelPreview", "MissionLockDialogPreview"; the gravity run
// "GravityTopplePreview": a tower built leaning, a block further out each level, until it
// falls with the girl, and the run ends on the game-over panel (shoot it at several frames for
// the sequence; with --ads noready no revive is offered); "MissionSelectPreview": the mission
// screen with its select dialog; "MissionSkipDialogPreview": the first
// stage of the first mission a few seconds in, then the skip offer over it.
void RegisterModePreviewScenes(SceneManager& scenes);

}  // namespace wobu
