#pragma once

namespace wobu {

class SceneManager;

// "LanguageDemo": the same interface words, a notice term, a number and a countdown in the
// current language, to check every language on screen:
//   wobu --headless --scene LanguageDemo --language zh-Hant --frames 120 --size 750x1334 --screenshot tw.png
inline constexpr const char* kLanguageDemoScene = "LanguageDemo";

void RegisterLanguageDemoScene(SceneManager& scenes);

}  // namespace wobu
