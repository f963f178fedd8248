#pragma once
#include <string>

namespace wobu {

// The support mail of the settings dialog and the save-failed dialog: a "mailto:" link to the
// support address whose subject (the UI word Const::MailSubjectId) and body (Const::MailBody:
// device, version, language, the record's start date, version and play count, and a fresh
// inquiry id) are URI-escaped.
class SupportMail {
 public:
  static inline const std::string LinkFormat = "mailto:{0}?subject={1}&body={2}";

  // The link for inquiry id `uuid`.
  static std::string Link(const std::string& uuid);
  // Opens the link for a new random inquiry id, then sets the record's lastPlayTime to now
  // (not saved). Returns the link handed to the opener.
  static std::string Open();
};

}  // namespace wobu
