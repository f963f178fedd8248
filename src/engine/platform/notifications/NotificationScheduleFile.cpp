/*
 * Turns a notification schedule into JSON text and back, and keeps that text in a file. Write
 * passes ToJson's text to SafeFile; Read takes text from SafeFile and hands it to FromJson, which
 * drops entries it cannot use and sorts the rest by fire time. An empty optional means the file as
 * a whole was refused, while an empty list means it held nothing usable.
 */
#include "engine/platform/notifications/NotificationScheduleFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/files/SafeFile.h"

namespace wobu {
namespace {

constexpr const char* kDateFormat = "yyyy-MM-ddTHH:mm:ssZ";

// A missing key or a value that is not a string reads as empty text, so a faulty title or icon
// does not cost the entry.
std::string Text(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string NotificationScheduleFile::PathIn(const std::string& dataDir) { return dataDir + "/" + FileName; }

std::string NotificationScheduleFile::FormatUtc(DateTime utc) { return utc.ToString("yyyy-MM-dd HH:mm:ss") + " UTC"; }

std::string NotificationScheduleFile::ToJson(const std::vector<LocalNotification>& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const LocalNotification& n : entries) {
    list.push_back({{"id", n.id},
                    {"channel", n.channelId},
                    {"title", n.title},
                    {"message", n.text},
                    {"smallIcon", n.smallIcon},
                    {"largeIcon", n.largeIcon},
                    {"fireTimeUtc", n.fireTime.ToString(kDateFormat)},
                    {"unit", n.handle}});
  }
  return nlohmann::json{{"notifications", list}}.dump(2) + "\n";
}

std::optional<std::vector<LocalNotification>> NotificationScheduleFile::FromJson(const std::string& text,
                                                                                 std::string* error) {
  // With exceptions off, malformed JSON comes back as a discarded value, which the next test must
  // catch before looking inside.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("notifications") || !doc["notifications"].is_array()) {
    if (error) *error = "not a list of notifications";
    return std::nullopt;
  }
  std::vector<LocalNotification> entries;
  for (const nlohmann::json& entry : doc["notifications"]) {
    // Counts kept entries, before the sort: skipped ones do not use up the limit.
    if (entries.size() >= MaxEntries) break;
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) continue;
    // Read as 64 bits so that 2147483648 is seen as out of range and skipped, not wrapped to a
    // negative id.
    const auto id = entry["id"].get<int64_t>();
    if (id < INT32_MIN || id > INT32_MAX) continue;
    const auto fire = DateTime::Parse(Text(entry, "fireTimeUtc"), DateTimeKind::Utc);
    if (!fire) continue;
    LocalNotification n;
    n.id = static_cast<int32_t>(id);
    n.channelId = Text(entry, "channel");
    n.title = Text(entry, "title");
    n.text = Text(entry, "message");
    n.smallIcon = Text(entry, "smallIcon");
    n.largeIcon = Text(entry, "largeIcon");
    // Built from the ticks alone, so the kind is Utc whatever kind the parsed value carries.
    n.fireTime = DateTime(fire->Ticks(), DateTimeKind::Utc);
    n.handle = Text(entry, "unit");
    entries.push_back(std::move(n));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
  return entries;
}

std::optional<std::vector<LocalNotification>> NotificationScheduleFile::Read(const std::string& path,
                                                                             std::string* error) {
  std::string why;
  const auto text = SafeFile::Read(path, MaxBytes, &why);
  if (!text) {
    // No text and no reason stands for an absent file, which is not an error.
    if (why.empty()) return std::vector<LocalNotification>{};
    if (error) *error = why;
    return std::nullopt;
  }
  auto entries = FromJson(*text, &why);
  if (!entries && error) *error = path + ": " + why;
  return entries;
}

bool NotificationScheduleFile::Write(const std::string& path, const std::vector<LocalNotification>& entries,
                                     std::string* error) {
  return SafeFile::Replace(path, ToJson(entries), error);
}

}  // namespace wobu
