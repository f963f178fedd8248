#pragma once

namespace wobu {

class SceneManager;

// The real run, played by a script, for screenshots of its moments (`--scene NAME --frames N`,
// best with `--interstitials never`): "RunPreviewPerfect" (a chain of perfect landings with its
// word and combo), "RunPreviewFever" (the landing that starts fever), "RunPreviewResult" (the
// end-of-run display of a new best), "RunPreviewContinue" (the continue offer counting down),
// "RunPreviewHint" (an egg landed on: the corner icon's first hint) and "RunPreviewTopBar" (a run
// near its first score line, the flag just under the top bar). Each needs about 3 to 6 seconds;
// the script says when its moment is (see scripts/run-screenshots).
void RegisterRunPreviewScenes(SceneManager& scenes);

}  // namespace wobu
