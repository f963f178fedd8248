/*
 * Reduces the errors of a failed save, one per copy, to the single cause shown to the player. Each
 * exception is first classified on its own by type and error code, then the two results are
 * ranked.
 */
#include "data/SaveFailureCause.h"

#include <cerrno>
#include <system_error>

#include "data/GameDataManager.h"

namespace wobu {
namespace {

SaveFailureCause CauseOf(const std::exception_ptr& error) {
  // A null pointer means this copy reported no error, and rethrowing null is undefined behaviour.
  if (!error) return SaveFailureCause::Other;
  try {
    std::rethrow_exception(error);
  } catch (const GameDataUnreadableError&) {
    return SaveFailureCause::UnreadableCopy;
  } catch (const std::system_error& e) {
    // The errno constants below fit only these two categories; in another one the same number
    // could mean something else.
    if (e.code().category() != std::generic_category() && e.code().category() != std::system_category())
      return SaveFailureCause::Other;
    switch (e.code().value()) {
      case ENOSPC:
      case EDQUOT:
      case EFBIG: return SaveFailureCause::DiskFull;
      case EROFS: return SaveFailureCause::ReadOnly;
      case EACCES:
      case EPERM: return SaveFailureCause::NoPermission;
      case ENOENT:
      case ENOTDIR: return SaveFailureCause::FolderMissing;
      default: return SaveFailureCause::Other;
    }
  } catch (...) {
    return SaveFailureCause::Other;
  }
}

}  // namespace

std::string ToString(SaveFailureCause cause) {
  switch (cause) {
    case SaveFailureCause::DiskFull: return "DiskFull";
    case SaveFailureCause::ReadOnly: return "ReadOnly";
    case SaveFailureCause::NoPermission: return "NoPermission";
    case SaveFailureCause::FolderMissing: return "FolderMissing";
    case SaveFailureCause::UnreadableCopy: return "UnreadableCopy";
    case SaveFailureCause::Other: return "Other";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "Other";
}

SaveFailureCause SaveFailureCauseOf(const std::exception_ptr& exceptionMain, const std::exception_ptr& exceptionBackup) {
  const SaveFailureCause main = CauseOf(exceptionMain);
  const SaveFailureCause backup = CauseOf(exceptionBackup);
  // A write that was tried and failed says more than a copy that was left alone on purpose.
  auto tried = [](SaveFailureCause c) { return c != SaveFailureCause::Other && c != SaveFailureCause::UnreadableCopy; };
  // The main copy wins when both name a cause: ReadOnly with a backup's DiskFull gives ReadOnly,
  // while Other with DiskFull gives DiskFull.
  if (tried(main)) return main;
  if (tried(backup)) return backup;
  if (main == SaveFailureCause::UnreadableCopy || backup == SaveFailureCause::UnreadableCopy)
    return SaveFailureCause::UnreadableCopy;
  return SaveFailureCause::Other;
}

}  // namespace wobu
