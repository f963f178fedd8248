/*
 * Holds the fixed lists of tables, ids, words and terms that the game's code refers to by value.
 * Each list is a function-local static, built at the first call and handed out by const reference,
 * so callers may keep the reference. No table is opened or checked here; the lists only say what
 * to look for. Some ids appear in more than one list, so a change to one often needs a matching
 * change in another.
 */
#include "data/GameReferences.h"

#include "data/Const.h"

namespace wobu {

// Six data tables followed by the eight word tables. The same eight names are paired up in
// WordTables(), so a new language has to be added in both places.
const std::vector<std::string>& GameReferences::Tables() {
  static const std::vector<std::string> tables = {
      Const::AvatarDataSheet,       Const::SpawnSetDataSheet,
      Const::SpawnDataSheet,        Const::MissionDataSheet,
      Const::MissionSpawnDataSheet, Const::PetDataSheet,
      Const::LangJapanDataSheet,    Const::LangEnglishDataSheet,
      Const::LangChineseTraditionaldDataSheet, Const::LangChineseSimplifiedDataSheet,
      Const::UILangJapanDataSheet,  Const::UILangEnglishDataSheet,
      Const::UILangChineseTraditionaldDataSheet, Const::UILangChineseSimplifiedDataSheet,
  };
  return tables;
}

// Simplified Chinese comes before Traditional here, while Tables() has them the other way round,
// so the two lists must not be matched by position. The language order is that of TermLanguages().
const std::vector<std::pair<std::string, std::string>>& GameReferences::WordTables() {
  static const std::vector<std::pair<std::string, std::string>> tables = {
      {Const::LangJapanDataSheet, Const::UILangJapanDataSheet},
      {Const::LangEnglishDataSheet, Const::UILangEnglishDataSheet},
      {Const::LangChineseSimplifiedDataSheet, Const::UILangChineseSimplifiedDataSheet},
      {Const::LangChineseTraditionaldDataSheet, Const::UILangChineseTraditionaldDataSheet},
  };
  return tables;
}

// An empty condition means that the code names the row but does not rely on how it is acquired.
// Each skin event takes two rows: an avatar tied to the total score and a background tied to the
// video count, for example 66 with 1010 for Castle and 72 with 1015 for Christmas. A new event
// therefore needs both rows here and both ids in ContentWords().
const std::vector<GameReferences::CatalogueRow>& GameReferences::CatalogueRows() {
  using C = AvatarCategory;
  using A = AcquisitionCondition;
  static const std::vector<CatalogueRow> rows = {
      {AvatarData::DefaultAvatarId, C::Avatar, std::nullopt, "worn from the first start"},
      {AvatarData::DefaultBackgroundId, C::Background, std::nullopt, "used from the first start"},
      {AvatarData::DefaultPetId, C::Pet, std::nullopt, "accompanies the girl from the first start"},
      {AvatarData::videoGetWobuId, C::Background, std::nullopt, "the background won by video in the collection"},
      {AvatarData::DogAvatarId, C::Pet, std::nullopt, "the first egg of every player"},
      {AvatarData::play10TimeRewardAvatarId, C::Avatar, std::nullopt, "the gravity game-over reward"},
      {2006, C::Pet, std::nullopt, "tracked by the gravity game-over panel"},
      {2007, C::Pet, std::nullopt, "tracked by the gravity game-over panel"},
      {66, C::Avatar, A::LimitActivityTotalScore, "the Castle skin event's avatar"},
      {67, C::Avatar, A::LimitActivityTotalScore, "the Beach skin event's avatar"},
      {72, C::Avatar, A::LimitActivityTotalScore, "the Christmas skin event's avatar"},
      {1010, C::Background, A::LimitActivityVideoCount, "the Castle skin event's background"},
      {1011, C::Background, A::LimitActivityVideoCount, "the Beach skin event's background"},
      {1015, C::Background, A::LimitActivityVideoCount, "the Christmas skin event's background"},
      {64, C::Avatar, std::nullopt, "left out of the collection list"},
      {1009, C::Background, std::nullopt, "left out of the collection list"},
  };
  return rows;
}

// The list is put together in a lambda that runs once, which lets the fixed words and the computed
// ones end up in a single const vector.
const std::vector<GameReferences::Word>& GameReferences::UiWords() {
  static const std::vector<Word> words = [] {
    std::vector<Word> w = {
        {1, "seconds suffix"},
        {2, "minutes suffix"},
        {3, "hours suffix"},
        {4, "days suffix"},
        {1000, "notification title"},
        {1001, "notification message"},
        {1002, "recall notification"},
        {1003, "come-back bonus notification"},
        {2001, "coin display format"},
        {5001, "coin reward text of a score line"},
        {Const::MailSubjectId, "support mail subject"},
        // The framework's own dialogs, the message pop-up, the publisher's panels and the
        // advertising overlay.
        {10011, "leaderboard notice title"},
        {10117, "OK buttons"},
        {10314, "close buttons"},
        {10805, "save-failed dialog: support mail"},
        {10901, "exit confirmation"},
        {10902, "yes buttons"},
        {10903, "no buttons"},
        {10904, "save-failed dialog"},
        {10906, "review view"},
        {10907, "review view: go"},
        {10908, "review view: cancel"},
        {10909, "leaderboard notice panel"},
        {10910, "video ad overlay: label"},
        {10911, "video ad overlay: skip"},
        {10912, "video ad overlay: seconds to the reward"},
        {10913, "ad tag"},
        {10914, "save-failed dialog title"},
        {10915, "the sponsored game's call to action"},
    };
    // Condition texts; 11 and 14 show localization terms instead.
    for (int c = 1; c <= 17; ++c) {
      // The ids are the base format id plus the condition number, so the loop adds 15 words: base
      // + 1 to base + 17 without base + 11 and base + 14. A condition numbered above 17 is covered
      // only once the loop's limit is raised, and one that shows a term belongs in this exception
      // and in Terms().
      if (c == 11 || c == 14) continue;
      w.push_back({AvatarData::AcquisitionConditionTextFormatId + c, "acquisition condition text"});
    }
    return w;
  }();
  return words;
}

// These six ids are also the skin event rows of CatalogueRows(); here they stand for words in the
// content tables, so the same number is listed once as a row and once as a word.
const std::vector<GameReferences::Word>& GameReferences::ContentWords() {
  // The skin event's get pop-up names its two rows by their ids.
  static const std::vector<Word> words = {
      {66, "skin event pop-up"},   {67, "skin event pop-up"},   {72, "skin event pop-up"},
      {1010, "skin event pop-up"}, {1011, "skin event pop-up"}, {1015, "skin event pop-up"},
  };
  return words;
}

// The name is the key, so its case, slashes and spelling all count and must be changed together
// with the localization package. Several rows share a usedBy text, which is a note for the reader
// and does not identify a term.
const std::vector<GameReferences::Term>& GameReferences::Terms() {
  static const std::vector<Term> terms = {
      {"AD/NONET", "rewarded video: no network"},
      {"AD/NOREADY", "rewarded video: not ready"},
      {"AD/BREAK", "rewarded video: failed or cancelled"},
      {"Gravity/Count", "gravity play-count condition"},
      {"Gravity/LockDesFront", "gravity lock panel"},
      {"Gravity/LockDesBack", "gravity lock panel"},
      {"Prop/Des", "item panel"},
      {"Prop/roket", "item-received panel"},
      {"Prop/Shield", "item-received panel"},
      {"Space/over", "mission condition text"},
      {"SlowDownContent2", "slow-down offer"},
      {"SlownDownOverContent", "slow-down offer, end page"},
      {"Time/Left", "remaining-time texts"},
      {"Time/LeftShort", "remaining-time texts"},
      {"WatchVideoTimes", "event video goals"},
      {"PetDetail/Random", "pet detail"},
      {"PetDetail/Gravity", "pet detail"},
      {"PetDetail/Ing", "pet detail"},
      {"PetDetail/Default", "pet detail"},
      {"PetDetail/AddScore", "pet detail"},
      {"PetDetail/AddGold", "pet detail"},
      {"PetDetail/OnceRoket", "pet detail"},
      {"PetDetail/AddGetPetRatio", "pet detail"},
  };
  return terms;
}

// Follows the language order of WordTables(): index 2, for instance, is Simplified Chinese in
// both. Keep the two in step when a language is added.
const std::vector<std::string>& GameReferences::TermLanguages() {
  static const std::vector<std::string> languages = {"japanese", "english", "chineseSimplified",
                                                     "chineseTraditional"};
  return languages;
}

}  // namespace wobu
