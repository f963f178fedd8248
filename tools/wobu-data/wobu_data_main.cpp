/*
 * Registers four groups of commands on one parser, then returns 2 on a usage error or exitCode
 * after a normal parse.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "DataCommands.h"
#include "NotificationCommands.h"
#include "PrefsCommands.h"
#include "engine/platform/Application.h"

// Tools for support staff and content authors: tables, saves and scheduled notifications.
int main(int argc, char** argv) {
  CLI::App app{"wobu-data - tools for the game's data tables and saves", "wobu-data"};
  app.set_version_flag("--version", std::string("wobu-data ") + wobu::Application::version());
  // The minimum of zero lets a run without arguments parse and reach the help printout at the end.
  app.require_subcommand(0, 1);
  int exitCode = 0;
  wobu::tools::AddPrefsCommands(app, exitCode);
  wobu::tools::AddTableCommands(app, exitCode);
  wobu::tools::AddSaveCommands(app, exitCode);
  wobu::tools::AddNotificationCommands(app, exitCode);
  try {
    // Help and version requests are thrown as kinds of ParseError, so their handlers must precede
    // the general one, or --help would return 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);  // the help of the command asked about
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "wobu-data: " << e.what() << "\nRun with --help for the commands.\n";
    return 2;
  }
  if (argc == 1) std::cout << app.help();
  return exitCode;
}
