/*
 * Exercises the player record on its own, with no save file behind it. The record holds its lists
 * twice: optional arrays in the stored form, and plain vectors and a map that the game works on.
 * OnDeserialized fills the working side from the stored one after a load and repairs it, and
 * PreSerialize copies it back before a save. Tests that start from ZeroTag have no first-start
 * defaults to mask what a method adds. Those that depend on the clock construct a Harness before
 * the record, because both the record and its checks read the simulated time.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/Const.h"
#include "data/GameData.h"
#include "engine/harness/Harness.h"
#include "engine/time/DateTime.h"

namespace wobu {
namespace {

using test::Row;
using Ids = std::vector<int32_t>;

TEST(GameDataTest, NewRecordHasTheFirstStartDefaults) {
  Harness h;
  GameData d;
  // Exact equality with the record's times works because the simulated clock stands still between
  // the two reads.
  const int64_t now = DateTime::UtcNow().ToBinary();
  EXPECT_EQ(d.beginPlayTime, now);
  EXPECT_EQ(d.lastPlayTime, now);
  EXPECT_EQ(DateTime::FromBinary(d.beginPlayTime).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(d.lastPlayedVersion, Const::DefaultAppVersion);
  EXPECT_EQ(d.avatarId, 1);
  EXPECT_EQ(d.backgroundId, 1001);
  EXPECT_EQ(d.petId, 2001);
  EXPECT_EQ(d.dailyLoginCount, 1);
  EXPECT_EQ(d.point + d.highScore + d.playCount + d.gachaCount + d.totalScore + d.adCount, 0);
  EXPECT_EQ(d.lastAdRewardTimeList, (std::vector<int64_t>{0, 0, 0}));
  // The stored arrays are absent until PreSerialize writes them. The owned list is empty too: the
  // constructor picks 1, 1001 and 2001 as the current items but does not list them as owned, which
  // is left to OnDeserialized.
  EXPECT_FALSE(d.avatarIdArray.has_value());
  EXPECT_FALSE(d.missionFailedCountArray.has_value());
  EXPECT_TRUE(d.avatarIdList.empty());
}

// ZeroTag skips even the three ad slots, so a zero record has no slot for an ad reward until
// OnDeserialized has run.
TEST(GameDataTest, ZeroRecordHasOnlyZeroValues) {
  GameData d{GameData::ZeroTag{}};
  EXPECT_EQ(d.beginPlayTime, 0);
  EXPECT_FALSE(d.lastPlayedVersion.has_value());
  EXPECT_EQ(d.avatarId, 0);
  EXPECT_EQ(d.petId, 0);
  EXPECT_EQ(d.dailyLoginCount, 0);
  EXPECT_TRUE(d.lastAdRewardTimeList.empty());
}

struct OwnedCase {
  const char* name;
  // No value means the array was absent from the stored data, which is distinct from an array
  // stored empty. Both must load alike.
  std::optional<Ids> stored;
  Ids expected;
};

// The repair has two independent steps. A list of fewer than two ids gets 1 and 1001 appended
// without a look at what it holds, so {1} becomes {1, 1, 1001}. Then 2001 is appended if it is
// absent, giving {1, 1, 1001, 2001}. With two or more ids the first step is skipped. Order counts,
// since the vectors are compared element by element.
TEST(GameDataTest, OnDeserializedRepairsTheOwnedList) {
  const OwnedCase cases[] = {
      {"one id gets both defaults and the pet", Ids{5}, Ids{5, 1, 1001, 2001}},
      {"missing array", std::nullopt, Ids{1, 1001, 2001}},
      {"empty array", Ids{}, Ids{1, 1001, 2001}},
      {"one default id is not tested for duplicates", Ids{1}, Ids{1, 1, 1001, 2001}},
      {"two ids get only the pet", Ids{1001, 1}, Ids{1001, 1, 2001}},
      {"more ids get only the pet", Ids{1001, 1, 7}, Ids{1001, 1, 7, 2001}},
      {"complete list is kept", Ids{1, 1001, 2001, 9}, Ids{1, 1001, 2001, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameData d{GameData::ZeroTag{}};
    d.avatarIdArray = c.stored;
    // An empty catalogue leaves the repair as the sole source of added ids.
    d.OnDeserialized({});
    EXPECT_EQ(d.avatarIdList, c.expected);
    // Repaired ids are not news to the player, so they must not raise a badge.
    EXPECT_TRUE(d.newAvatarIdList.empty());
  }
}

TEST(GameDataTest, OnDeserializedAddsRowsOwnedFromStartOnlyToTheOwnedList) {
  GameData d{GameData::ZeroTag{}};
  // This list is already complete, so whatever is added comes from the catalogue. Row 30 is owned
  // and must not be repeated, row 31 has another condition, and 1005 and 2009 are appended in
  // catalogue order.
  d.avatarIdArray = Ids{1, 1001, 2001, 30};
  const std::vector<std::shared_ptr<AvatarData>> catalogue = {
      Row(30, AvatarCategory::Avatar, AcquisitionCondition::OwnedFromStart),
      Row(31, AvatarCategory::Avatar, AcquisitionCondition::Gacha),
      Row(1005, AvatarCategory::Background, AcquisitionCondition::OwnedFromStart),
      Row(2009, AvatarCategory::Pet, AcquisitionCondition::OwnedFromStart),
  };
  d.OnDeserialized(catalogue);
  EXPECT_EQ(d.avatarIdList, (Ids{1, 1001, 2001, 30, 1005, 2009}));
  EXPECT_TRUE(d.newAvatarIdList.empty());
}

TEST(GameDataTest, OnDeserializedRebuildsEveryWorkingListAndRepairsTheRest) {
  Harness h;
  GameData d{GameData::ZeroTag{}};
  d.avatarIdArrayShowed = Ids{2003};
  d.newAvatarIdArray = Ids{4};
  d.eggsAvatarArray = Ids{2004};
  d.newEggsAvatarIdArray = Ids{2004};
  d.missionClearedArray = Ids{3012};
  d.missionFailedCountArray = std::vector<KeyValueOfintint>{{3013, 2}, {3013, 9}, {4001, 1}};
  d.lastAdRewardTimeArray = std::vector<int64_t>{0};  // written before the third slot existed
  d.OnDeserialized({});
  EXPECT_EQ(d.avatarIdListShowed, Ids{2003});
  EXPECT_EQ(d.newAvatarIdList, Ids{4});
  EXPECT_EQ(d.eggsAvatarList, Ids{2004});
  EXPECT_EQ(d.newEggsAvatarIdList, Ids{2004});
  EXPECT_EQ(d.missionClearedList, Ids{3012});
  // A key stored twice keeps its first count instead of failing the load.
  EXPECT_EQ(d.missionFailedCountDictionary, (std::map<int32_t, int32_t>{{3013, 2}, {4001, 1}}));
  // One stored slot comes back as three, so code that indexes the list by reward type stays within
  // it.
  EXPECT_EQ(d.lastAdRewardTimeList, (std::vector<int64_t>{0, 0, 0}));
  // A time of 0 counts as long past, so both rewards are available at once.
  EXPECT_TRUE(d.CheckAdReward(AdRewardType::GachaCoin));
  EXPECT_TRUE(d.CheckAdReward(AdRewardType::Avatar));
  // The zero record began with petId 0, and loading replaces that with the default pet.
  EXPECT_EQ(d.petId, 2001);
}

TEST(GameDataTest, PreSerializeCopiesEveryWorkingList) {
  GameData d{GameData::ZeroTag{}};
  d.avatarIdList = {1, 1001, 2001, 7};
  d.avatarIdListShowed = {7};
  d.newAvatarIdList = {7};
  d.newEggsAvatarIdList = {2002};
  d.eggsAvatarList = {2002, 2003};
  d.lastAdRewardTimeList = {0, 11, 12};
  d.missionClearedList = {1001};
  d.missionFailedCountDictionary = {{1002, 3}, {2001, 1}};
  d.PreSerialize();
  // Comparing an optional with a plain vector is false when the optional is empty, so these checks
  // also prove that each array was set.
  EXPECT_EQ(d.avatarIdArray, (Ids{1, 1001, 2001, 7}));
  EXPECT_EQ(d.avatarIdArrayShowed, Ids{7});
  EXPECT_EQ(d.newAvatarIdArray, Ids{7});
  EXPECT_EQ(d.newEggsAvatarIdArray, Ids{2002});
  EXPECT_EQ(d.eggsAvatarArray, (Ids{2002, 2003}));
  EXPECT_EQ(d.lastAdRewardTimeArray, (std::vector<int64_t>{0, 11, 12}));
  EXPECT_EQ(d.missionClearedArray, Ids{1001});
  // The map is flattened into pairs in ascending key order.
  EXPECT_EQ(d.missionFailedCountArray, (std::vector<KeyValueOfintint>{{1002, 3}, {2001, 1}}));
  // Fresh copies: later changes of the lists do not reach the arrays.
  d.avatarIdList.push_back(8);
  EXPECT_EQ(d.avatarIdArray->size(), 4u);
}

// The expected numbers follow from waits of 1800 seconds for GachaCoin and 1200 for Avatar: 10
// seconds after showing, 1790 and 1190 remain.
TEST(GameDataTest, AdRewardTimes) {
  Harness h;
  GameData d;
  d.ShowedAdReward(AdRewardType::GachaCoin);
  d.ShowedAdReward(AdRewardType::Avatar);
  EXPECT_EQ(DateTime::FromBinary(d.lastAdRewardTimeList[1]).Kind(), DateTimeKind::Utc);
  // Neither of the two types writes to slot 0.
  EXPECT_EQ(d.lastAdRewardTimeList[0], 0);
  h.AdvanceUtc(10);
  EXPECT_NEAR(d.GetAdRewardRemainingTime(AdRewardType::GachaCoin), 1790.0f, 0.01f);
  EXPECT_NEAR(d.GetAdRewardRemainingTime(AdRewardType::Avatar), 1190.0f, 0.01f);
  EXPECT_FALSE(d.CheckAdReward(AdRewardType::GachaCoin));
  // A type without a slot reports -1, and a negative remainder counts as due, so the check for it
  // passes.
  EXPECT_EQ(d.GetAdRewardRemainingTime(AdRewardType::Count), -1.0f);
  EXPECT_TRUE(d.CheckAdReward(AdRewardType::Count));
  // Now 1200 seconds have passed: Avatar has exactly 0 left, which already counts as due, while
  // GachaCoin still has 600.
  h.AdvanceUtc(1190);
  EXPECT_TRUE(d.CheckAdReward(AdRewardType::Avatar));  // exactly due
  EXPECT_FALSE(d.CheckAdReward(AdRewardType::GachaCoin));
  h.AdvanceUtc(600);
  EXPECT_TRUE(d.CheckAdReward(AdRewardType::GachaCoin));
  // The remainder is not clamped at zero: 1200 - 1800 gives -600.
  EXPECT_LT(d.GetAdRewardRemainingTime(AdRewardType::Avatar), 0.0f);
  // Showing a type without a slot changes nothing.
  d.ShowedAdReward(AdRewardType::Count);
  EXPECT_EQ(d.lastAdRewardTimeList.size(), 3u);
}

TEST(GameDataTest, MissionProgress) {
  GameData d{GameData::ZeroTag{}};
  // The two numbers are packed into one key, 3 * 1000 + 12.
  EXPECT_EQ(GameData::MissionToKey(3, 12), 3012);
  EXPECT_EQ(d.AddMissionFailedCount(3, 12), 1);
  EXPECT_EQ(d.AddMissionFailedCount(3, 12), 2);
  EXPECT_EQ(d.GetMissionFailedCount(3, 12), 2);
  // A mission without an entry reads as zero failures.
  EXPECT_EQ(d.GetMissionFailedCount(3, 13), 0);
  EXPECT_FALSE(d.CheckMissionCleared(3, 12));
  d.MissionClear(3, 12);
  // Clearing again must not add the key a second time.
  d.MissionClear(3, 12);
  EXPECT_TRUE(d.CheckMissionCleared(3, 12));
  EXPECT_EQ(d.missionClearedList, Ids{3012});
}

TEST(GameDataTest, OwnedShownAndEggLists) {
  GameData d{GameData::ZeroTag{}};
  const auto avatar = Row(7, AvatarCategory::Avatar);
  const auto background = Row(1003, AvatarCategory::Background);
  const auto pet = Row(2004, AvatarCategory::Pet);

  d.AddAvatar(*avatar);
  // The repeated call changes neither list, so an owned item is not announced as new again.
  d.AddAvatar(*avatar);
  EXPECT_EQ(d.avatarIdList, Ids{7});
  EXPECT_EQ(d.newAvatarIdList, Ids{7});
  EXPECT_TRUE(d.HasAvatar(*avatar));
  EXPECT_TRUE(d.HasAvatar(7));
  EXPECT_FALSE(d.HasAvatar(8));

  d.AddShowAvatar(*pet);
  d.AddShowAvatar(*pet);
  EXPECT_EQ(d.avatarIdListShowed, Ids{2004});
  EXPECT_TRUE(d.HasShowAvatar(2004));

  // Only pets can become eggs. Rows of the other two categories are ignored without an error, and
  // leave the new-egg list alone too.
  d.AddEggsAvatar(*avatar);
  d.AddEggsAvatar(*background);
  EXPECT_TRUE(d.eggsAvatarList.empty());
  EXPECT_FALSE(d.HasNewEggs());
  d.AddEggsAvatar(*pet);
  d.AddEggsAvatar(*pet);
  EXPECT_EQ(d.eggsAvatarList, Ids{2004});
  EXPECT_EQ(d.newEggsAvatarIdList, Ids{2004});
  EXPECT_TRUE(d.HasEggsAvatar(*pet));
  EXPECT_TRUE(d.HasNewEggs());
}

TEST(GameDataTest, NewItemBadgesTestTheIdRanges) {
  struct Case {
    int32_t id;
    bool dress, background, pet;
  };
  // The category is judged from the id alone, with no catalogue. The cases sit on the edges: 1 to
  // 999 is dress, 1001 to 1999 background, 2001 to 2999 pet, and the round numbers 1000 and 2000
  // belong to none.
  const Case cases[] = {
      {1, true, false, false},    {999, true, false, false},   {1000, false, false, false},
      {1001, false, true, false}, {1999, false, true, false},  {2000, false, false, false},
      {2001, false, false, true}, {2999, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    GameData d{GameData::ZeroTag{}};
    d.newAvatarIdList = {c.id};
    EXPECT_EQ(d.HasNewDressId(), c.dress);
    EXPECT_EQ(d.HasNewBackGroundId(), c.background);
    EXPECT_EQ(d.HasNewPetId(), c.pet);
  }
}

TEST(GameDataTest, HasShowedPet) {
  struct Case {
    const char* name;
    Ids owned, showed, eggs;
    bool expected;
  };
  // A pet other than the default 2001 counts whether it is owned, shown or still an egg. The
  // default does not count, as the repair gives it to every loaded record.
  const Case cases[] = {
      {"only the default pet", {1, 1001, 2001}, {}, {}, false},
      {"a shown pet", {1, 1001, 2001}, {2005}, {}, true},
      {"a shown avatar", {1, 1001, 2001}, {5, 1003}, {}, false},
      {"another owned pet", {1, 1001, 2001, 2002}, {}, {}, true},
      {"an egg", {1, 1001, 2001}, {}, {2003}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameData d{GameData::ZeroTag{}};
    d.avatarIdList = c.owned;
    d.avatarIdListShowed = c.showed;
    d.eggsAvatarList = c.eggs;
    EXPECT_EQ(d.HasShowedPet(), c.expected);
  }
}

TEST(GameDataTest, IsTodayFirstLoginComparesLocalDates) {
  // In POSIX notation the sign is reversed: JST-9 is nine hours ahead of UTC.
  test::ScopedTimeZone tz("JST-9");
  HarnessOptions options;
  // 23:55 local time on 2026-06-01 (14:55 UTC).
  options.utcStart = DateTime(2026, 6, 1, 14, 55, 0, DateTimeKind::Utc);
  Harness h(options);
  GameData d;
  // The clock steps back so that the last play is stamped 23:50 local time, then returns to 23:55.
  h.AdvanceUtc(-300);
  d.lastPlayTime = DateTime::UtcNow().ToBinary();
  h.AdvanceUtc(300);
  EXPECT_FALSE(d.IsTodayFirstLogin()) << "five minutes ago, same local date";
  // 301 seconds after 14:55:00 is 15:00:01 UTC, which is 00:00:01 on 2 June locally. A comparison
  // of UTC dates would miss the change of day.
  h.AdvanceUtc(5 * 60 + 1);  // 00:00:01 local, still 2026-06-01 in UTC
  EXPECT_TRUE(d.IsTodayFirstLogin()) << "just after local midnight";
  d.lastPlayTime = 0;
  EXPECT_TRUE(d.IsTodayFirstLogin()) << "never played";
}

}  // namespace
}  // namespace wobu
