/*
 * Checks how a GameData record becomes text and comes back: first the XML, then the enciphered
 * string that wraps it. Tests start from a filled record or an all-zero one, write it, and inspect
 * the parsed XML, the deciphered text or the record read back. Others hand the readers foreign,
 * malformed, oversized or randomly mutated text and accept either a usable record or the declared
 * error type. The stored members are the array forms, while callers work on lists and a
 * dictionary, so a record has to pass through a GameDataManager writer before its arrays can be
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "data/DataContractXml.h"
#include "data/GameDataManager.h"
#include "engine/base/Random.h"
#include "engine/crypto/StringCipher.h"
#include "engine/harness/Harness.h"

namespace wobu {
namespace {

using Ids = std::vector<int32_t>;

// The shape test compares this list with the element names in the order written, so a new stored
// member must be added here at its sorted place. The names are those of the array members, not of
// the lists that FullRecord fills.
const std::vector<std::string> kStoredFields = {
    "adCount",          "avatarId",         "avatarIdArray",         "avatarIdArrayShowed",
    "backgroundId",     "beginPlayTime",    "dailyLoginCount",       "eggsAvatarArray",
    "gachaCount",       "gravityHighScore", "gravityPlayCount",      "highScore",
    "isRandomAvatar",   "isRandomBackground", "isRandomPet",         "lastAdRewardTimeArray",
    "lastPlayTime",     "lastPlayedVersion", "missionClearedArray",  "missionFailedCountArray",
    "newAvatarIdArray", "newEggsAvatarIdArray", "petId",             "playCount",
    "point",            "totalScore",
};

// A record with a distinct value in every field.
GameData FullRecord() {
  // Starting from the zero record keeps the ordinary constructor's defaults out, so a member
  // forgotten below shows up as zero or absent and not as a plausible value.
  GameData d{GameData::ZeroTag{}};
  d.beginPlayTime = DateTime(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc).ToBinary();
  d.lastPlayedVersion = "1.2.3";
  d.lastPlayTime = DateTime(2026, 5, 6, 7, 8, 9, DateTimeKind::Utc).ToBinary();
  d.point = 12345;
  d.highScore = 321;
  d.playCount = 41;
  d.avatarId = 7;
  d.backgroundId = 1003;
  // Just the list is set; avatarIdArray stays absent until GameDataToXml or GameDataToString
  // derives it. The order is deliberately unsorted, because the shape test expects the same five
  // ids in this same order.
  d.avatarIdList = {1, 1001, 2001, 7, 1003};
  d.gachaCount = 9;
  d.dailyLoginCount = 17;
  d.newAvatarIdList = {1003};
  // The largest int32_t. One more, 2147483648, is refused by the reader, as the "int overflow"
  // case of MalformedXmlIsAnError shows.
  d.totalScore = 2147483647;
  d.isRandomAvatar = true;
  d.isRandomBackground = false;
  d.adCount = 5;
  d.avatarIdListShowed = {2005, 7};
  // Zero, a real time and a negative number show that 64-bit items of either sign are kept and
  // that a zero item is not dropped.
  d.lastAdRewardTimeList = {0, DateTime(2026, 5, 6, 0, 0, 0, DateTimeKind::Utc).ToBinary(), -1};
  d.missionClearedList = {1001, 1002};
  // The lowest int32_t is written as a subtraction because 2147483648 is too large for an int
  // literal before the minus applies. The shape test takes the first pair in the XML and expects
  // key 1003 with value 4.
  d.missionFailedCountDictionary = {{1003, 4}, {2001, -2147483647 - 1}};
  d.gravityHighScore = 88;
  d.gravityPlayCount = 3;
  d.petId = 2005;
  d.isRandomPet = true;
  d.eggsAvatarList = {2006};
  d.newEggsAvatarIdList = {2006};
  return d;
}

// Compares member by member with EXPECT, so one run reports every member that differs, by name.
// The working lists and the dictionary are left out; a caller that needs them compares them itself
// after OnDeserialized. A member added to kStoredFields needs a line here as well.
void ExpectSameStoredFields(const GameData& a, const GameData& b) {
  EXPECT_EQ(a.adCount, b.adCount);
  EXPECT_EQ(a.avatarId, b.avatarId);
  EXPECT_EQ(a.avatarIdArray, b.avatarIdArray);
  EXPECT_EQ(a.avatarIdArrayShowed, b.avatarIdArrayShowed);
  EXPECT_EQ(a.backgroundId, b.backgroundId);
  EXPECT_EQ(a.beginPlayTime, b.beginPlayTime);
  EXPECT_EQ(a.dailyLoginCount, b.dailyLoginCount);
  EXPECT_EQ(a.eggsAvatarArray, b.eggsAvatarArray);
  EXPECT_EQ(a.gachaCount, b.gachaCount);
  EXPECT_EQ(a.gravityHighScore, b.gravityHighScore);
  EXPECT_EQ(a.gravityPlayCount, b.gravityPlayCount);
  EXPECT_EQ(a.highScore, b.highScore);
  EXPECT_EQ(a.isRandomAvatar, b.isRandomAvatar);
  EXPECT_EQ(a.isRandomBackground, b.isRandomBackground);
  EXPECT_EQ(a.isRandomPet, b.isRandomPet);
  EXPECT_EQ(a.lastAdRewardTimeArray, b.lastAdRewardTimeArray);
  EXPECT_EQ(a.lastPlayTime, b.lastPlayTime);
  EXPECT_EQ(a.lastPlayedVersion, b.lastPlayedVersion);
  EXPECT_EQ(a.missionClearedArray, b.missionClearedArray);
  EXPECT_EQ(a.missionFailedCountArray, b.missionFailedCountArray);
  EXPECT_EQ(a.newAvatarIdArray, b.newAvatarIdArray);
  EXPECT_EQ(a.newEggsAvatarIdArray, b.newEggsAvatarIdArray);
  EXPECT_EQ(a.petId, b.petId);
  EXPECT_EQ(a.playCount, b.playCount);
  EXPECT_EQ(a.point, b.point);
  EXPECT_EQ(a.totalScore, b.totalScore);
}

// Looks at the output through pugixml nodes and not through XMLToData, so a mistake made alike by
// the writer and the reader would still be seen.
TEST(RecordTextTest, XmlHasTheDataContractShape) {
  GameData d = FullRecord();
  const std::string xml = GameDataManager::GameDataToXml(d);
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // starts-with test. The space in the pattern ends the element name, so a longer root name does
  // not pass.
  EXPECT_EQ(xml.rfind("<GameData ", 0), 0u) << "no declaration, the record is the root";

  pugi::xml_document doc;
  // pugixml hands out null nodes after a failed parse, so the test stops here instead of reporting
  // a string of misleading mismatches.
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  pugi::xml_node root = doc.document_element();
  EXPECT_STREQ(root.attribute("xmlns").value(), "http://schemas.datacontract.org/2004/07/");
  EXPECT_STREQ(root.attribute("xmlns:i").value(), "http://www.w3.org/2001/XMLSchema-instance");

  std::vector<std::string> names;
  for (pugi::xml_node c : root.children()) names.emplace_back(c.name());
  EXPECT_EQ(names, kStoredFields);
  // std::string compares by byte value, which puts capitals before small letters: lastPlayTime
  // comes before lastPlayedVersion because 'T' (0x54) is less than 'e' (0x65).
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "ordinal order";

  pugi::xml_node ids = root.child("avatarIdArray");
  // pugixml does not resolve namespaces: a prefix is simply part of the name and xmlns is an
  // ordinary attribute. The prefix is therefore compared literally here, though a reader may
  // accept others.
  const std::string arraysPrefix = "d2p1";
  EXPECT_STREQ(ids.attribute(("xmlns:" + arraysPrefix).c_str()).value(),
               "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
  std::vector<std::string> items;
  for (pugi::xml_node c : ids.children()) items.push_back(std::string(c.name()) + "=" + c.text().get());
  EXPECT_EQ(items, (std::vector<std::string>{"d2p1:int=1", "d2p1:int=1001", "d2p1:int=2001", "d2p1:int=7",
                                             "d2p1:int=1003"}));
  // These items are 64-bit, so they are named long and not int as the id lists are.
  EXPECT_STREQ(root.child("lastAdRewardTimeArray").first_child().name(), "d2p1:long");
  // Unlike the int and long items, the pair element has no prefix: it belongs to the record's own
  // namespace.
  pugi::xml_node pair = root.child("missionFailedCountArray").first_child();
  EXPECT_STREQ(pair.name(), "KeyValueOfintint");
  EXPECT_STREQ(pair.child("Key").text().get(), "1003");
  EXPECT_STREQ(pair.child("Value").text().get(), "4");
  EXPECT_STREQ(root.child("isRandomAvatar").text().get(), "true");
  EXPECT_STREQ(root.child("isRandomBackground").text().get(), "false");
  EXPECT_EQ(root.child("beginPlayTime").text().as_llong(), d.beginPlayTime);
  EXPECT_STREQ(root.child("lastPlayedVersion").text().get(), "1.2.3");
}

// Absent and empty are different states and both must survive. DataToXML writes the array members
// as they stand, without deriving them from the lists, so the zero record has absent arrays even
// though its lists are merely empty.
TEST(RecordTextTest, AbsentArraysAndStringsAreNil) {
  GameData d{GameData::ZeroTag{}};
  const std::string xml = StringExtensions::DataToXML(d);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  pugi::xml_node root = doc.document_element();
  for (const char* name : {"avatarIdArray", "avatarIdArrayShowed", "eggsAvatarArray", "lastAdRewardTimeArray",
                           "missionClearedArray", "missionFailedCountArray", "newAvatarIdArray",
                           "newEggsAvatarIdArray", "lastPlayedVersion"}) {
    SCOPED_TRACE(name);
    EXPECT_STREQ(root.child(name).attribute("i:nil").value(), "true");
    // In pugixml text is a child node too, so this rules out both items and characters inside a
    // nil element.
    EXPECT_FALSE(root.child(name).first_child());
  }
  const GameData back = StringExtensions::XMLToData<GameData>(xml);
  EXPECT_FALSE(back.avatarIdArray.has_value());
  EXPECT_FALSE(back.lastPlayedVersion.has_value());
  EXPECT_FALSE(back.missionFailedCountArray.has_value());

  // Empty is not absent.
  d.avatarIdArray = Ids{};
  d.lastPlayedVersion = "";
  const GameData empty = StringExtensions::XMLToData<GameData>(StringExtensions::DataToXML(d));
  // The member is an optional, and an absent optional is unequal to any value, so this fails if
  // the empty array came back as nil.
  EXPECT_EQ(empty.avatarIdArray, Ids{});
  EXPECT_EQ(empty.lastPlayedVersion, "");
}

// GameDataToString shortens the pair element name before enciphering. KeyValueOfintint has 16
// characters and KVOii has 5, so the opening and closing tags of one pair save 22 characters
// together.
TEST(RecordTextTest, StoredTextIsEncipheredWithShortPairNames) {
  Harness h;
  GameData d = FullRecord();
  const std::string text = GameDataManager::GameDataToString(d);
  EXPECT_EQ(text.find("GameData"), std::string::npos);
  // Decrypt reports failure as an empty optional, hence the ASSERT before it is dereferenced.
  const std::optional<std::string> xml = StringCipher::Decrypt(text);
  ASSERT_TRUE(xml);
  EXPECT_NE(xml->find("<KVOii><Key>1003</Key>"), std::string::npos);
  EXPECT_EQ(xml->find("KeyValueOfintint"), std::string::npos);
}

TEST(RecordTextTest, WrittenRecordReadsBackFieldForField) {
  Harness h;
  GameData original = FullRecord();
  // Writing also fills the array members of the record passed in. It has to come before the
  // comparison, since FullRecord leaves those arrays absent.
  const std::string text = GameDataManager::GameDataToString(original);
  GameData back = GameDataManager::StringToGameData(text);
  ExpectSameStoredFields(back, original);
  // Called by hand so that the lists and the dictionary are rebuilt from the arrays before they
  // are compared below.
  back.OnDeserialized({});
  EXPECT_EQ(back.avatarIdList, original.avatarIdList);
  EXPECT_EQ(back.avatarIdListShowed, original.avatarIdListShowed);
  EXPECT_EQ(back.newAvatarIdList, original.newAvatarIdList);
  EXPECT_EQ(back.eggsAvatarList, original.eggsAvatarList);
  EXPECT_EQ(back.newEggsAvatarIdList, original.newEggsAvatarIdList);
  EXPECT_EQ(back.lastAdRewardTimeList, original.lastAdRewardTimeList);
  EXPECT_EQ(back.missionClearedList, original.missionClearedList);
  EXPECT_EQ(back.missionFailedCountDictionary, original.missionFailedCountDictionary);
}

TEST(RecordTextTest, TextsThatNeedEscapingSurvive) {
  GameData d{GameData::ZeroTag{}};
  // Markup characters, outer spaces, multi-byte UTF-8 and the long pair name itself. The last is
  // shortened to KVOii on writing and expanded on reading, so it returns unchanged.
  for (const std::string version : {"<&>\"'", "  spaced  ", "版本 1.0 ✓", "KeyValueOfintint"}) {
    SCOPED_TRACE(version);
    d.lastPlayedVersion = version;
    // Made anew for each pass and gone at its end, so it does not overlap with the Harness
    // declared after the loop.
    Harness h;
    const GameData back = GameDataManager::StringToGameData(GameDataManager::GameDataToString(d));
    EXPECT_EQ(back.lastPlayedVersion, version);
  }
  // The short pair names are replaced over the whole text, so a string holding one reads back
  // with the long name: a property of the stored form (versions are digits and dots).
  Harness h;
  d.lastPlayedVersion = "KVOii";
  EXPECT_EQ(GameDataManager::StringToGameData(GameDataManager::GameDataToString(d)).lastPlayedVersion,
            "KeyValueOfintint");
}

// The input uses a declaration, indentation, unsorted members and its own prefixes: x where our
// writer has i, and a where it has d2p1. The reader must therefore match elements by namespace and
// local name, skip unknown members and ignore white space between elements.
TEST(RecordTextTest, ReaderStartsFromZeroValuesAndAcceptsOtherWriters) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<GameData xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:a=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\" "
      "xmlns=\"http://schemas.datacontract.org/2004/07/\">\n"
      "  <playCount> 40 </playCount>\n"
      "  <unknownField>9</unknownField>\n"
      "  <avatarIdArray>\n    <a:int>5</a:int>\n  </avatarIdArray>\n"
      "  <isRandomPet>1</isRandomPet>\n"
      "  <lastPlayedVersion x:nil=\"true\"/>\n"
      "  <missionFailedCountArray><KeyValueOfintint><Value>2</Value><Key>+7</Key></KeyValueOfintint>"
      "</missionFailedCountArray>\n"
      "  <playCount>99</playCount>\n"
      "</GameData>";
  const GameData d = StringExtensions::XMLToData<GameData>(xml);
  // The padded " 40 " is trimmed before conversion, and the later 99 does not overwrite it.
  EXPECT_EQ(d.playCount, 40) << "the first of a repeated member counts";
  EXPECT_EQ(d.avatarIdArray, Ids{5});
  // Booleans may be written as 1 as well as true; "yes" is refused in MalformedXmlIsAnError.
  EXPECT_TRUE(d.isRandomPet);
  EXPECT_FALSE(d.lastPlayedVersion.has_value());
  // The value stands before the key in the input and the key has a plus sign, yet the pair reads
  // as key 7, value 2.
  EXPECT_EQ(d.missionFailedCountArray, (std::vector<KeyValueOfintint>{{7, 2}}));
  // Absent members keep zero values, not the constructor's defaults.
  EXPECT_EQ(d.petId, 0);
  EXPECT_EQ(d.avatarId, 0);
  EXPECT_EQ(d.dailyLoginCount, 0);
  EXPECT_EQ(d.beginPlayTime, 0);
  EXPECT_FALSE(d.lastAdRewardTimeArray.has_value());
}

// Each input is read twice: XMLToData must throw its own error type, and GameDataManager must
// report the same input as GameDataFormatError, the type its callers catch.
TEST(RecordTextTest, MalformedXmlIsAnError) {
  const std::string open =
      "<GameData xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns=\"http://schemas.datacontract.org/2004/07/\">";
  // Added to the one array element that needs it. Without it a d2p1 item would be refused for its
  // undeclared prefix, and the case would no longer test the item's name.
  const std::string arrays = " xmlns:d2p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"";
  struct Case {
    const char* name;
    std::string xml;
  };
  // Most rows are well-formed XML that breaks one rule of the record. The overflow rows lie one
  // above the limits: 2147483648 for int32_t and 9223372036854775808 for int64_t. Nil is allowed
  // for arrays and strings but not for numbers.
  const Case cases[] = {
      {"empty", ""},
      {"not XML", "hello"},
      {"unclosed", open + "<playCount>1</playCount>"},
      {"wrong root", "<Other xmlns=\"http://schemas.datacontract.org/2004/07/\"/>"},
      {"root without the namespace", "<GameData/>"},
      {"root in another namespace", "<GameData xmlns=\"urn:other\"/>"},
      {"two roots", open + "</GameData>" + open + "</GameData>"},
      {"text in the root", open + "stray</GameData>"},
      {"int overflow", open + "<playCount>2147483648</playCount></GameData>"},
      {"not a number", open + "<playCount>abc</playCount></GameData>"},
      {"empty number", open + "<point></point></GameData>"},
      {"number with junk", open + "<point>12x</point></GameData>"},
      {"fraction", open + "<point>1.5</point></GameData>"},
      {"nil number", open + "<point i:nil=\"true\"/></GameData>"},
      {"bad boolean", open + "<isRandomPet>yes</isRandomPet></GameData>"},
      {"long overflow", open + "<lastPlayTime>9223372036854775808</lastPlayTime></GameData>"},
      {"array item of another name", open + "<avatarIdArray" + arrays + "><d2p1:long>1</d2p1:long></avatarIdArray></GameData>"},
      {"array item outside its namespace", open + "<avatarIdArray><int>1</int></avatarIdArray></GameData>"},
      {"undeclared prefix", open + "<avatarIdArray><q:int>1</q:int></avatarIdArray></GameData>"},
      {"element inside a number", open + "<point><x/></point></GameData>"},
      {"pair of another name", open + "<missionFailedCountArray><Pair/></missionFailedCountArray></GameData>"},
      {"pair with a stray member",
       open + "<missionFailedCountArray><KeyValueOfintint><Key>1</Key><Other/></KeyValueOfintint>"
              "</missionFailedCountArray></GameData>"},
      {"bad nil value", open + "<avatarIdArray i:nil=\"maybe\"/></GameData>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(StringExtensions::XMLToData<GameData>(c.xml), DataContractXmlError);
    EXPECT_THROW(GameDataManager::XmlToGameData(c.xml), GameDataFormatError);
  }
}

TEST(RecordTextTest, BadStoredTextIsAnErrorNeverACrash) {
  Harness h;
  GameData d = FullRecord();
  const std::string good = GameDataManager::GameDataToString(d);
  std::string flipped = good;
  // Picks 'B' when the character is already 'A', so the text really changes. Both letters belong
  // to the Base64 alphabet, so the damage has to be caught after decoding.
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
  std::string binary;
  // 37 is odd, so i * 37 % 256 runs through all 256 byte values, including zero, before it
  // repeats: 16 rounds in 4096 bytes.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>(i * 37 % 256));
  struct Case {
    const char* name;
    std::string text;
  };
  // The rows fail at different stages: decoding, deciphering, then XML. The last one is properly
  // enciphered, but under a passphrase the reader does not use. Whatever the stage, the caller
  // sees the same GameDataFormatError.
  const Case cases[] = {
      {"empty", ""},
      {"not Base64", "this is not a save"},
      {"Base64 of noise", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"one character less", good.substr(0, good.size() - 1)},
      {"character changed", flipped},
      {"binary", binary},
      {"very large text", std::string(32 * 1024 * 1024, 'Q')},
      {"enciphered, but not XML", StringCipher::Encrypt("not xml at all")},
      {"enciphered, but another root", StringCipher::Encrypt("<Other/>")},
      {"another key", StringCipher::Encrypt(StringCipher::Decrypt(good).value(), "some other passphrase")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(GameDataManager::StringToGameData(c.text), GameDataFormatError);
  }
}

TEST(RecordTextTest, VeryLargeAndDeepXmlIsReadOrRefused) {
  Harness h;
  GameData d{GameData::ZeroTag{}};
  // The same id 200000 times: repeated ids must be kept, as the size check after the round trip
  // shows.
  d.avatarIdList.assign(200000, 42);
  const GameData big = GameDataManager::StringToGameData(GameDataManager::GameDataToString(d));
  EXPECT_EQ(big.avatarIdArray->size(), 200000u);

  std::string deep = "<GameData xmlns=\"http://schemas.datacontract.org/2004/07/\"><point>";
  // A reader that followed the nesting by recursion could run out of stack at 200000 levels. The
  // text is enciphered first so that it gets as far as the XML reader.
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  for (int i = 0; i < 200000; ++i) deep += "</a>";
  deep += "</point></GameData>";
  EXPECT_THROW(GameDataManager::StringToGameData(StringCipher::Encrypt(deep)), GameDataFormatError);
}

// Seeded mutations of a good record, both of its XML (enciphered again, so they reach the
// XML reader) and of the stored text itself (which authentication must refuse).
TEST(RecordTextTest, FuzzedTextsGiveARecordOrAFormatError) {
  Harness h;
  GameData seed = FullRecord();
  const std::string xml = GameDataManager::GameDataToXml(seed);
  const std::string stored = GameDataManager::GameDataToString(seed);
  // Characters that matter to XML, digits and letters, plus a control character and a byte that is
  // not valid UTF-8.
  const std::string alphabet = "<>/=\"' :&;#x0123456789-+abcdefgiKVOnlt\n\t\x01\xff";
  // The fixed seed makes a failing input repeatable. Adding or reordering draws changes all the
  // mutations after that point.
  Random random(20260601);

  // Works on its own copy and makes one to four edits. It stops early once the text is empty,
  // because there is then no position left to draw.
  auto mutate = [&](std::string text) {
    const int edits = 1 + random.NextInt(4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = static_cast<size_t>(random.NextInt(static_cast<int>(text.size())));
      switch (random.NextInt(6)) {
        case 0: text[at] = static_cast<char>(text[at] ^ (1 << random.NextInt(8))); break;
        case 1: text.resize(at); break;
        case 2: text.insert(at, 1, alphabet[static_cast<size_t>(random.NextInt(static_cast<int>(alphabet.size())))]); break;
        case 3: text.erase(at, static_cast<size_t>(1 + random.NextInt(16))); break;
        case 4: {
          const size_t from = static_cast<size_t>(random.NextInt(static_cast<int>(text.size())));
          // substr returns a separate string, so the insertion does not read from the text it is
          // changing. Both substr and erase stop at the end of the text when the length drawn is
          // too long.
          text.insert(at, text.substr(from, static_cast<size_t>(1 + random.NextInt(64))));
          break;
        }
        default: text[at] = alphabet[static_cast<size_t>(random.NextInt(static_cast<int>(alphabet.size())))]; break;
      }
    }
    return text;
  };

  int accepted = 0, refused = 0;
  for (int i = 0; i < 1500; ++i) {
    // Every third pass damages the stored text, so 500 of the 1500 inputs do that and 1000 carry
    // damaged XML.
    const bool ofXml = i % 3 != 0;
    const std::string input = ofXml ? StringCipher::Encrypt(mutate(xml)) : mutate(stored);
    // OnDeserialized is inside the try as well, because a readable record with odd values must
    // still be usable. An exception of another type is not caught and fails the test.
    try {
      GameData d = GameDataManager::StringToGameData(input);
      d.OnDeserialized({});
      ++accepted;
    } catch (const GameDataFormatError&) {
      ++refused;
    }
  }
  // Both counts must be above zero: if all inputs went the same way, the loop would have tested
  // half of its claim.
  EXPECT_GT(refused, 0);
  EXPECT_GT(accepted, 0) << "some mutations keep a readable record";
}

}  // namespace
}  // namespace wobu
