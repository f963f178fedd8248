/*
 * Supplies the events' words, countdown texts, colours and resource paths. Words are looked up by
 * id through RunWords, with an English fallback passed along. The countdown functions return
 * nothing once the end is reached, which lets a caller tell a finished period from a running one.
 */
#include "events/EventWords.h"

#include <cmath>
#include <cstdio>

#include "core/StringFormat.h"
#include "framework/localization/LanguageManager.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"

namespace wobu {

std::string EventWords::UI(int32_t id, const std::string& fallback) { return RunWords::UI(id, fallback); }

std::string EventWords::Term(const std::string& term) { return RunWords::Term(term); }

std::string EventWords::Content(int32_t id) {
  // With no language data loaded the id itself is returned as text, since this lookup has no
  // fallback words.
  if (!LanguageManager::ExistsInstance() || LanguageManager::Instance()->LangDatalist.empty()) return std::to_string(id);
  return LanguageManager::Instance()->getWord(id);
}

std::string EventWords::EventName(SkinActivityData::ActivityType type) {
  static const char* const fallback[] = {"Castle Festival", "Beach Festival", "Christmas Festival"};
  const int i = static_cast<int>(type);
  // The word ids follow the enum's order, starting at CastleEventId, so ids, enum and fallback
  // list must be kept in step. A value outside 0 to 2 takes the first fallback instead of reading
  // past the array.
  return UI(CastleEventId + i, fallback[i >= 0 && i < 3 ? i : 0]);
}

namespace {
std::string Unit(int32_t id, const char* fallback) { return EventWords::UI(id, fallback); }
}  // namespace

std::optional<std::string> EventWords::Remaining(const DateTime& end) {
  const double seconds = HuvrenUtils::CountDownTime(end);
  if (!(seconds > 0.0)) return std::nullopt;
  // Rounding up keeps the last fraction of a second visible as 1 rather than 0. The cap is applied
  // before the cast so that the number fits a 32-bit long.
  const long total = static_cast<long>(std::ceil(std::min(seconds, 1e9)));
  const long d = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
  char clock[32];
  // Hours appear once there is an hour or a day left: 125 seconds read "02:05", and 93784 seconds
  // read "1d 02:03:04" with the fallback suffix.
  if (d > 0 || h > 0) std::snprintf(clock, sizeof clock, "%02ld:%02ld:%02ld", h, m, s);
  else std::snprintf(clock, sizeof clock, "%02ld:%02ld", m, s);
  if (d > 0) return std::to_string(d) + Unit(LanguageManager::DaysSuffixId, "d") + " " + clock;
  return std::string(clock);
}

// Gives the largest unit alone and drops the rest, so 7199 seconds read "1h" and 90000 read "1d"
// with the fallback suffixes.
std::optional<std::string> EventWords::RemainingShort(const DateTime& end) {
  const double seconds = HuvrenUtils::CountDownTime(end);
  if (!(seconds > 0.0)) return std::nullopt;
  const long total = static_cast<long>(std::ceil(std::min(seconds, 1e9)));
  if (total >= 86400) return std::to_string(total / 86400) + Unit(LanguageManager::DaysSuffixId, "d");
  if (total >= 3600) return std::to_string(total / 3600) + Unit(LanguageManager::HoursSuffixId, "h");
  if (total >= 60) return std::to_string(total / 60) + Unit(LanguageManager::MinutesSuffixId, "m");
  return std::to_string(total) + Unit(LanguageManager::SecondsSuffixId, "s");
}

std::string EventWords::TimeLeft(const std::string& time) { return Format(Term("Time/Left"), time); }

std::string EventWords::ShortTimeLeft(const std::string& time) { return Format(Term("Time/LeftShort"), time); }

// The two progress halves carry one bracket each and no slash, which the reward card draws as a
// separate label.
std::string EventWords::ProgressOpen(int32_t value) { return Format("({0}", value); }

std::string EventWords::ProgressClose(int32_t value) { return Format("{0})", value); }

Color EventWords::Theme(SkinActivityData::ActivityType type) {
  switch (type) {
    case SkinActivityData::ActivityType::Castle: return Color::FromHex("#B57BFF");
    case SkinActivityData::ActivityType::Beach: return Color::FromHex("#2FB4D4");
    case SkinActivityData::ActivityType::Christmas: return Color::FromHex("#E84A5F");
  }
  // Reached for a value outside the enum, which gets the Castle colour; ThemeDeep does the same
  // with its darker set.
  return Color::FromHex("#B57BFF");
}

Color EventWords::ThemeDeep(SkinActivityData::ActivityType type) {
  switch (type) {
    case SkinActivityData::ActivityType::Castle: return Color::FromHex("#5D3A99");
    case SkinActivityData::ActivityType::Beach: return Color::FromHex("#1F6E80");
    case SkinActivityData::ActivityType::Christmas: return Color::FromHex("#8E2431");
  }
  return Color::FromHex("#5D3A99");
}

std::string EventWords::SkinIconPath(SkinActivityData::ActivityType type) {
  // The type's name is the last part of the path, so a new type needs a sprite stored under
  // exactly that name, here and in PopBackPath.
  return "UI/Events/" + SkinActivityData::TypeName(type);
}

std::string EventWords::PopBackPath(SkinActivityData::ActivityType type) {
  return "ActivityPopBacks/" + SkinActivityData::TypeName(type);
}

}  // namespace wobu
