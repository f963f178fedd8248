#pragma once

namespace wobu {

class TemplateRegistry;

// The looks of the loading notices, as the resources their components load:
// "Huvren/LoadingView" (full screen) and "Huvren/PopLoadingView" (a small card); both catch taps
// while they show and sit above the dialogs.
void RegisterLoadingViewTemplates(TemplateRegistry& templates);

}  // namespace wobu
