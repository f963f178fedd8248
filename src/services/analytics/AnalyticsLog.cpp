/*
 * Takes each event through one path: stamp it, open the file if the data folder is new, append one
 * JSON line, then keep the event in a bounded queue. File trouble never stops an event from
 * reaching that queue; it costs one warning per folder.
 */
#include "services/analytics/AnalyticsLog.h"

#include <sys/stat.h>

#include <cstdio>
#include <system_error>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace wobu {

AnalyticsLog& AnalyticsLog::Instance() {
  static AnalyticsLog log;
  return log;
}

void AnalyticsLog::WarnOnce(const std::string& text) {
  if (warned_) return;
  warned_ = true;
  Log::Warning(text + "; analytics events are kept in memory only.");
}

void AnalyticsLog::EnsureOpen() {
  const std::string wanted = Paths::DataDir() + "/" + FileName;
  // One attempt per folder: a folder that cannot hold the file is not asked again every event.
  if (wanted == path_) return;
  file_ = FileDescriptor();
  // Stored before the attempt, so a failure is remembered as well; the cleared warning flag lets a
  // new folder report its own trouble once.
  path_ = wanted;
  warned_ = false;
  if (!Paths::EnsureDataDir()) return WarnOnce("The data folder cannot be made");
  Open();
}

void AnalyticsLog::Open() {
  try {
    file_ = SafeFile::OpenForAppend(path_);
    struct stat st {};
    // Starts from the size already on disk, so lines from earlier sessions count towards the
    // rotation limit.
    fileBytes_ = ::fstat(file_.get(), &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  } catch (const std::system_error& e) {
    file_ = FileDescriptor();
    WarnOnce(std::string("Analytics events cannot be written: ") + e.what());
  }
}

void AnalyticsLog::Rotate() {
  // The descriptor stays empty if the rename fails, so later events go to memory only until the
  // data folder changes.
  file_ = FileDescriptor();
  // rename replaces whatever name was there (a planted link included) without writing through it.
  if (std::rename(path_.c_str(), (path_ + ".1").c_str()) != 0) {
    WarnOnce("The analytics log " + path_ + " cannot be rotated");
    return;
  }
  Open();
}

void AnalyticsLog::WriteLine(const std::string& line) {
  if (!file_.valid()) return;
  // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte one rotates
  // first. An empty file takes a line of any length, since rotating would gain nothing.
  if (fileBytes_ > 0 && fileBytes_ + line.size() > rotationBytes_) {
    Rotate();
    if (!file_.valid()) return;
  }
  try {
    SafeFile::WriteAll(file_.get(), line, path_);
    fileBytes_ += line.size();
  } catch (const std::system_error& e) {
    WarnOnce(std::string("An analytics event could not be written: ") + e.what());
  }
}

void AnalyticsLog::Write(nlohmann::json event) {
  if (Engine::HasCurrent()) {
    event["utc"] = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    event["frame"] = Time::frameCount();
  }
  EnsureOpen();
  // Text that is not UTF-8 is written with replacement characters rather than lost.
  WriteLine(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  recorded_.push_back(std::move(event));
  if (recorded_.size() > MaxRecorded) recorded_.pop_front();
}

int AnalyticsLog::Count(const nlohmann::json& match) const {
  int n = 0;
  for (const auto& e : recorded_) {
    bool all = true;
    // The key is checked first because reading a missing key of a const object is undefined; an
    // empty match counts every event.
    for (auto it = match.begin(); it != match.end() && all; ++it) all = e.contains(it.key()) && e[it.key()] == it.value();
    if (all) ++n;
  }
  return n;
}

}  // namespace wobu
