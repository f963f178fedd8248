/*
 * Applies the memory tuning before anything else; a status from the command line ends the program
 * before an App exists.
 */
#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/platform/MemoryTuning.h"

int main(int argc, char** argv) {
  wobu::MemoryTuning::Apply();
  wobu::AppOptions options;
  if (auto status = wobu::ParseCommandLine(argc, argv, options)) return *status;
  wobu::App app(std::move(options));
  return app.Run();
}
