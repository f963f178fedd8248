/*
 * Turns argv into AppOptions and refuses bad input before anything starts. The checks attached to
 * the options run inside app.parse, where a failure becomes a ParseError and status 2. Options
 * that need converting are held as local text and parsed again afterwards by the same function
 * that checked them, which is why the later code can rely on success. Rules between options come
 * after the parse, when their order on the command line no longer matters. Only an empty result
 * means go on; with a status, options may already be partly filled.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>

#include "app/OptionNumbers.h"
#include "engine/platform/Application.h"
#include "engine/time/DateTime.h"
#include "run/autoplay/AutoPlayerSkill.h"

namespace wobu {

// Splits at the first x of either case. The outputs are written only once both numbers are
// accepted, so a refused text leaves the caller's values alone.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  const auto w = OptionNumbers::Whole(text.substr(0, x), 1, 8192);
  const auto h = OptionNumbers::Whole(text.substr(x + 1), 1, 8192);
  if (!w || !h) return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

bool ParseTap(const std::string& text, AppOptions::Tap& tap) {
  const auto colon = text.find(':');
  // The comma is sought from the colon on, so the length below cannot go negative. In "60:375,900"
  // the colon is at 2 and the comma at 6, which gives "60", "375" and "900".
  const auto comma = text.find(',', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || comma == std::string::npos) return false;
  const auto frame = OptionNumbers::Whole(text.substr(0, colon), 0, OptionNumbers::MaxFrame);
  const auto x = OptionNumbers::Real(text.substr(colon + 1, comma - colon - 1), 0, 750);
  const auto y = OptionNumbers::Real(text.substr(comma + 1), 0, 1334);
  if (!frame || !x || !y) return false;
  tap = {*frame, static_cast<float>(*x), static_cast<float>(*y)};
  return true;
}

bool ParseSafeArea(const std::string& text, SafeAreaInsets& insets) {
  float v[4] = {0, 0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', start);
    const bool last = i == 3;
    // The first three numbers must be followed by a comma and the fourth must not. "1,2,3" fails
    // at the third number and "1,2,3,4,5" at the fourth.
    if (last != (comma == std::string::npos)) return false;
    // Finite and in range: NaN and infinities are refused with the out-of-range values.
    const auto value = OptionNumbers::Real(text.substr(start, last ? std::string::npos : comma - start), 0, 8192);
    if (!value) return false;
    v[i] = static_cast<float>(*value);
    // For "88,0,68,0" the starts are 0, 3, 5 and 8. After the last number comma is npos and this
    // wraps to 0, but the loop ends before it is used.
    start = comma + 1;
  }
  insets = {v[0], v[1], v[2], v[3]};
  return true;
}

// Options that are not given keep the defaults already in options, because the parser writes only
// to the variables of those it meets.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
  CLI::App app{"Wobu Tower - a one-tap tower arcade game", "wobu"};
  app.set_version_flag("--version", std::string("wobu ") + Application::version());
  app.add_option("--data-dir", options.dataDir, "Folder for progress and settings (default: $XDG_DATA_HOME/wobu-tower)")
      ->check(OptionNumbers::NotEmpty());
  app.add_option("--assets", options.assetsDir,
                 "The game's assets folder (default: $WOBU_ASSETS, else share/wobu-tower beside the program's "
                 "folder, as installed)");
  app.add_flag("--headless", options.headless, "Run without a window, as fast as possible on simulated time");
  // The -1 that means no limit can only come from the default, since the check starts at 0. With 0
  // the start scene loads but no frame runs.
  app.add_option("--frames", options.frames, "Quit after N frames")
      ->check(OptionNumbers::WholeIn(0, std::numeric_limits<int64_t>::max()));
  // The lower bound keeps simulated time moving in every headless step.
  app.add_option("--dt", options.dt, "Headless frame delta in seconds (default 1/60)")
      ->check(OptionNumbers::RealIn(0.0001, 1.0));
  // Kept as text until after the parse, because it is only allowed together with --headless, which
  // may come later in argv.
  std::string utcStart;
  app.add_option("--utc-start", utcStart,
                 "With --headless: the simulated clock starts at this UTC time, YYYY-MM-DDTHH:MM:SSZ "
                 "(default: now), so a seed replays the dates too")
      ->check([](const std::string& text) -> std::string {
        return DateTime::Parse(text, DateTimeKind::Utc) ? "" : "must be a UTC time like 2026-06-01T09:00:00Z";
      });
  // A local variable plus the option's count tells --seed 0 apart from no --seed at all.
  uint64_t seed = 0;
  CLI::Option* seedOption = app.add_option("--seed", seed, "Seed of the random source (a seed replays a run exactly)")
                                ->check(OptionNumbers::UnsignedWhole());
  app.add_option("--scene", options.startScene,
                 "Start on this registered scene instead of the first one (previews: DialogPreview, "
                 "VideoAdPreview, InterstitialPreview, NativeAdPreview, PopViewPreview, "
                 "SaveFailedDialogPreview, ReviewViewPreview, LeaderboardPreview, SettingsDialogPreview, "
                 "SettingsLanguagePreview)");
  app.add_option("--ads", options.ads, "How every rewarded video answers: ready, noready, nonet, fail, cancel")
      ->check(CLI::IsMember({"ready", "noready", "nonet", "fail", "cancel"}));
  app.add_option("--interstitials", options.interstitials,
                 "Which interstitial requests are filled: capped (default: paced as an ad network paces "
                 "them), always, never")
      ->check(CLI::IsMember({"always", "capped", "never"}));
  app.add_option("--remote", options.remote, "Set a remote setting, KEY=VALUE (repeatable; wins over remote_settings.json)")
      ->check([](const std::string& text) -> std::string {
        // The key must not be empty but the value may be: "=5" is refused and "KEY=" passes.
        const auto eq = text.find('=');
        return eq == std::string::npos || eq == 0 ? "expected KEY=VALUE, got \"" + text + "\"" : std::string();
      });
  app.add_option("--channel", options.channel, "Distribution channel the publisher bridge reports (default 1000)");
  std::string size;
  app.add_option("--size", size, "Window size in points, or the headless picture in pixels (default 375x667)")
      ->check([](const std::string& text) -> std::string {
        int w = 0, h = 0;
        return ParseSize(text, w, h) ? "" : "must be WIDTHxHEIGHT, each 1 to 8192, like 375x667";
      });
  app.add_option("--screenshot", options.screenshot,
                 "Write the last drawn frame as PNG to FILE at exit (a new file in an existing folder, or "
                 "over a regular file)")
      ->check(OptionNumbers::NotEmpty());
  app.add_flag("--autoplay", options.autoplay, "The built-in player plays from the title screen on");
  // The parser owns this option, as it does the others held by pointer. They are kept to ask for
  // count() after the parse.
  CLI::Option* runs = app.add_option("--runs", options.runs, "With --autoplay: quit once N runs are back on the title screen")
                          ->check(OptionNumbers::WholeIn(1, 1000000));
  CLI::Option* accept = app.add_flag(
      "--autoplay-accept", options.autoplayAccept,
      "With --autoplay: watch the videos of offers and grants, and draw at the gacha between runs");
  CLI::Option* skill = app.add_option("--autoplay-skill", options.autoplaySkill,
                                      "With --autoplay: how well it plays: novice, casual or expert (default)")
                           ->check(CLI::IsMember(AutoPlayerSkill::Names()));
  app.add_flag("--summary", options.summary,
               "Print one JSON line at exit: frames, each run's score, landed blocks, coins, seconds and gacha draws so far, best, coins, plays");
  app.add_option("--press-back-at", options.pressBackAt,
                 "Press the back key at frame N (repeatable); with nothing to close it opens the exit "
                 "confirmation, e.g. --scene DialogPreview --press-back-at 40")
      ->check(OptionNumbers::WholeIn(0, OptionNumbers::MaxFrame));
  std::vector<std::string> taps;
  app.add_option("--tap-at", taps,
                 "Tap at frame N at X,Y of the 750x1334 reference frame, origin top left (repeatable; on a "
                 "taller screen the frame sits in its middle), e.g. --tap-at 60:375,900")
      ->check([](const std::string& text) -> std::string {
        // Only a scratch value: the check answers yes or no, and the real conversion follows the
        // parse.
        AppOptions::Tap tap;
        return ParseTap(text, tap) ? "" : "must be FRAME:X,Y with X in 0..750 and Y in 0..1334, like 60:375,900";
      });
  std::string safeArea;
  app.add_option("--safe-area", safeArea,
                 "Insets of the screen to keep clear, T,R,B,L in pixels, as a notched phone reports them "
                 "(e.g. --safe-area 88,0,68,0)")
      ->check([](const std::string& text) -> std::string {
        SafeAreaInsets insets;
        return ParseSafeArea(text, insets) ? "" : "must be TOP,RIGHT,BOTTOM,LEFT in pixels, each 0 to 8192, like 88,0,68,0";
      });
  CLI::Option* noRender = app.add_flag("--no-render", options.noRender, "Headless without drawing (pure logic)");
  // Looks the option up by name, so --screenshot must already have been added. Giving both is a
  // parse error, as without drawing there is no picture to write.
  app.get_option("--screenshot")->excludes(noRender);
  std::string language;
  app.add_option("--language", language,
                 "Device language: ja, en, zh-Hans or zh-Hant (default: from LC_ALL, LC_MESSAGES, LANG)")
      ->check([](const std::string& text) -> std::string {
        return DeviceLanguage::FromOptionName(text) ? ""
                                                    : "unknown language \"" + text + "\"; use " +
                                                          DeviceLanguage::OptionNames;
      });
  std::vector<std::string> timeServers;
  app.add_option("--time-server", timeServers,
                 "Time server for the clock check, HOST[:PORT] (give it twice for a first and a second; "
                 "default: two public SNTP servers)")
      ->check([](const std::string& text) -> std::string {
        std::string error;
        return TimeServer::Parse(text, &error) ? "" : "\"" + text + "\": " + error;
      });
  app.add_flag("--offline", options.offline, "Behave as a device without any network (the clock check says OffLine)");
  // The help and version exceptions derive from ParseError, so they must be caught before it.
  // Otherwise --help would print an error and leave with 2 instead of 0.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "wobu: " << e.what() << "\n" << "Run with --help for the options.\n";
    return 2;
  }
  if (seedOption->count() > 0) options.seed = seed;
  if (!utcStart.empty()) {
    // noRender has to be tested as well, because it does not switch headless on until further
    // down.
    if (!options.headless && !options.noRender) {
      std::cerr << "wobu: --utc-start needs --headless (a window runs on the real clock)\n";
      return 2;
    }
    // Parse accepted this same text during the check, so the result can be dereferenced.
    options.utcStart = DateTime::Parse(utcStart, DateTimeKind::Utc)->Ticks();
  }
  // Asks whether the option was given, not what value it holds, so its default of 0 never triggers
  // the message.
  if (runs->count() > 0 && !options.autoplay) {
    std::cerr << "wobu: --runs needs --autoplay\n";
    return 2;
  }
  if (accept->count() > 0 && !options.autoplay) {
    std::cerr << "wobu: --autoplay-accept needs --autoplay\n";
    return 2;
  }
  if (skill->count() > 0 && !options.autoplay) {
    std::cerr << "wobu: --autoplay-skill needs --autoplay\n";
    return 2;
  }
  // The checked texts are converted in the order given, which is also the order App::TapAt goes
  // through them.
  for (const std::string& text : taps) {
    AppOptions::Tap tap;
    if (ParseTap(text, tap)) options.tapAt.push_back(tap);
  }
  // With no --size, width and height keep the 375 and 667 of AppOptions.
  if (!size.empty()) ParseSize(size, options.width, options.height);
  if (!safeArea.empty()) {
    SafeAreaInsets insets;
    if (ParseSafeArea(safeArea, insets)) options.safeArea = insets;
  }
  if (!language.empty()) options.language = DeviceLanguage::FromOptionName(language);
  // App::Run picks the clock and the frame loop by headless alone, so --no-render must imply it.
  if (options.noRender) options.headless = true;
  // Each address was checked by itself during the parse; the number of them can only be judged
  // here.
  if (timeServers.size() > 2) {
    std::cerr << "wobu: --time-server is given at most twice (a first and a second server)\n";
    return 2;
  }
  // Dereferencing relies on the option's check having parsed the same text. With no server given
  // the list stays empty, which selects the built-in pair.
  for (const std::string& text : timeServers) options.timeServers.push_back(*TimeServer::Parse(text));
  return std::nullopt;
}

}  // namespace wobu
