/*
 * Prints the entries of a data folder's plain or encrypted key-value store, either as a table or
 * as one bare value. List and Get both begin with OpenStore, which selects the folder, switches
 * the stores to read-only and checks that the database can be read before an entry is asked for.
 * EscapedText, defined here, is shared with the other commands that print tab-separated rows.
 */
#include "PrefsCommands.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "DataCommands.h"
#include "engine/platform/Paths.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"

namespace wobu::tools {
namespace {

struct PrefsOptions {
  std::string dataDir;
  std::string key;
  bool secure = false;
};

const char* TypeName(const PrefValue& v) {
  if (std::holds_alternative<int32_t>(v)) return "int";
  if (std::holds_alternative<float>(v)) return "float";
  return "string";
}

// Unescaped text of the value; callers that print rows pass it through EscapedText themselves.
std::string Text(const PrefValue& v) {
  if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&v)) {
    char buf[32];
    // to_chars gives the shortest text that reads back as the same float, so 0.1f prints as 0.1.
    // It writes no terminating zero, hence the string is built up to res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, *f);
    return std::string(buf, res.ptr);
  }
  return std::get<std::string>(v);
}

// Points the stores at the folder, read-only; false (with a message) when there is no store.
bool OpenStore(const PrefsOptions& o) {
  Paths::SetDataDir(o.dataDir);
  // Set before the first access to the store, so that nothing below can write to the player's
  // data.
  PlayerPrefs::SetReadOnly(true);
  std::error_code ec;
  // With the error code overload a missing or unreachable path gives false instead of throwing,
  // and ends in the message below.
  if (!std::filesystem::is_regular_file(PlayerPrefs::StorePath(), ec)) {
    std::cerr << "wobu-data: no key-value store in " << o.dataDir << "\n";
    return false;
  }
  try {
    PrefsDatabase::Instance().RequireReadable();
  } catch (const PlayerPrefsException& e) {
    std::cerr << "wobu-data: the key-value store cannot be read: " << e.what() << "\n";
    return false;
  }
  return true;
}

int List(const PrefsOptions& o) {
  if (!OpenStore(o)) return 1;
  if (o.secure) {
    for (const auto& e : EncryptedKeyValueStore::Entries()) {
      // An encrypted entry whose value does not decipher keeps its row, with an empty third
      // column, so the key still shows.
      std::cout << EscapedText(e.key) << "\t" << (e.value ? TypeName(*e.value) : "undecipherable") << "\t"
                << (e.value ? EscapedText(Text(*e.value)) : "") << "\n";
    }
  } else {
    for (const auto& e : PlayerPrefs::Entries()) {
      std::cout << EscapedText(e.key) << "\t" << TypeName(e.value) << "\t" << EscapedText(Text(e.value)) << "\n";
    }
  }
  return 0;
}

int Get(const PrefsOptions& o) {
  if (!OpenStore(o)) return 1;
  std::optional<PrefValue> value;
  // Kept apart from value: a key can be present while its value does not decipher, and the two
  // cases get different messages.
  bool found = false;
  if (o.secure) {
    for (const auto& e : EncryptedKeyValueStore::Entries()) {
      if (e.key != o.key) continue;
      found = true;
      value = e.value;
    }
  } else {
    for (const auto& e : PlayerPrefs::Entries()) {
      if (e.key != o.key) continue;
      found = true;
      value = e.value;
    }
  }
  if (!found) {
    std::cerr << "wobu-data: no key \"" << EscapedText(o.key) << "\" in the " << (o.secure ? "encrypted" : "plain")
              << " key-value store of " << o.dataDir << "\n";
    return 1;
  }
  if (!value) {
    std::cerr << "wobu-data: the value of \"" << EscapedText(o.key) << "\" does not decipher (edited or damaged)\n";
    return 1;
  }
  // Unescaped, unlike in the list: a value with a line break prints as several lines.
  std::cout << Text(*value) << "\n";
  return 0;
}

}  // namespace

// One line per key, whatever the key or value holds.
std::string EscapedText(const std::string& s) {
  std::string out;
  // The bytes are taken as unsigned so that those from 0x80 up, as in UTF-8 text, are not negative
  // and pass through unchanged instead of matching the control character test.
  for (unsigned char c : s) {
    switch (c) {
      // The backslash is escaped too, so a real line break (\n) stays distinct from a backslash
      // followed by the letter n (\\n).
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          // Room for a backslash, x, two hex digits and the terminating zero: byte 0x1b becomes
          // \x1b.
          char buf[5];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

void AddPrefsCommands(CLI::App& app, int& exitCode) {
  // One options object serves both sub-commands, since require_subcommand(1) lets just one of them
  // run. The callbacks share its ownership because they run after this function has returned.
  auto options = std::make_shared<PrefsOptions>();
  options->dataDir = Paths::DefaultDataDir();
  CLI::App* prefs = app.add_subcommand("prefs", "Read the key-value stores of a data folder (never changes them)");
  prefs->require_subcommand(1);

  auto addCommon = [&](CLI::App* cmd) {
    cmd->add_option("--data-dir", options->dataDir, "The game's data folder")->capture_default_str();
    cmd->add_flag("--secure", options->secure, "Read the encrypted store instead of the plain one");
  };
  CLI::App* list = prefs->add_subcommand("list", "Every key as: key, type, value (tab-separated, escaped)");
  addCommon(list);
  list->callback([options, &exitCode] { exitCode = List(*options); });

  CLI::App* get = prefs->add_subcommand("get", "The value of one key, as it is");
  get->add_option("KEY", options->key, "The key")->required();
  addCommon(get);
  get->callback([options, &exitCode] { exitCode = Get(*options); });
}

}  // namespace wobu::tools
