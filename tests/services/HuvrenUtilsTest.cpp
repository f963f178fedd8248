/*
 * Writes a number and a text through HuvrenUtils, drops the open preferences database and reads
 * both back, which works only if each setter committed before it returned.
 */
#include "services/HuvrenUtils.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

TEST(HuvrenUtils, KeyValueFunctionsShareThePlainStoreAndCommitAtOnce) {
  test::ScopedDataDir dir;
  EXPECT_EQ(HuvrenUtils::GetInt("Mode_Value", 0), 0);
  EXPECT_EQ(HuvrenUtils::GetString("ActivityEndTime", ""), "");
  HuvrenUtils::SetInt("Mode_Value", 1);
  HuvrenUtils::SetString("EggCountDownTime_2001", "2026/06/02 09:00:00");
  PrefsDatabase::Instance().DiscardAndClose();  // as if the game died right after
  EXPECT_EQ(HuvrenUtils::GetInt("Mode_Value", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Mode_Value", 0), 1);
  EXPECT_EQ(HuvrenUtils::GetString("EggCountDownTime_2001", ""), "2026/06/02 09:00:00");
  // The text begins with 2026, so a lenient parse would return that; getting the default -1 shows
  // the stored type is respected.
  EXPECT_EQ(HuvrenUtils::GetInt("EggCountDownTime_2001", -1), -1) << "text is not read as a number";
}

}  // namespace
}  // namespace wobu
