/*
 * Passes each request on to whatever Engine::Current() returns at the moment of the call, so no
 * setting is stored here; only the version is fixed at build time, by the WOBU_VERSION macro.
 */
#include "engine/platform/Application.h"

#include "engine/Engine.h"

namespace wobu {

void Application::Quit() { Engine::Current().Quit(); }
bool Application::isQuitting() { return Engine::Current().quitRequested(); }
int Application::targetFrameRate() { return Engine::Current().targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
bool Application::runInBackground() { return Engine::Current().runInBackground(); }
void Application::SetRunInBackground(bool value) { Engine::Current().SetRunInBackground(value); }
std::string Application::version() { return WOBU_VERSION; }

}  // namespace wobu
