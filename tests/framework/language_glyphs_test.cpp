// Every word the game can show has a glyph in the face its language draws with, so no text
// shows boxes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalizationTestSupport.h"

namespace wobu {
namespace {

using test::LocalizedGame;

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  // The index moves on inside the loop, by one byte after a bad lead and by the whole sequence
  // otherwise.
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte give the length; 0 marks a byte that cannot start a sequence.
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Also catches a sequence cut off by the end of the text, before the loop below would read
    // past it.
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Drops the length bits, then each following byte adds six more. For E9 96 8B the values are
    // 0x9, 0x256 and 0x958B, the character 開.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += length;
  }
  return out;
}

TEST(LanguageGlyphsTest, EveryWordAndTermDrawsInItsLanguagesFace) {
  LocalizedGame game;
  LanguageManager* lm = game.MakeManager();
  for (int32_t type = 0; type < static_cast<int32_t>(LanguageDataType::Count); ++type) {
    game.StoreChoice(type);
    lm->UpdateLang();
    std::vector<std::string> texts;
    for (const auto& w : lm->UILangDatalist) texts.push_back(w->word);
    for (const auto& w : lm->LangDatalist) texts.push_back(w->word);
    const std::string language = *LocalizationManager::LanguageName(static_cast<LanguageDataType>(type));
    // GetTermTranslation is given no language, so the current one has to be set before the terms
    // are read.
    LocalizationManager::SetCurrentLanguage(language);
    const nlohmann::json terms = nlohmann::json::parse(SpreadsheetDataManager::LoadData("LocalizationTerms"));
    for (const auto& row : terms) texts.push_back(LocalizationManager::GetTermTranslation(row["term"]));
    // Keeps the test from passing on empty or badly shortened tables.
    ASSERT_GT(texts.size(), 200u);

    for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
      std::shared_ptr<Font> font = lm->Font().Load(face, 32);
      ASSERT_TRUE(font) << "language " << type;
      // A code point at the far end of the private range: if the font claimed to have this too,
      // the search below could find nothing missing.
      ASSERT_FALSE(font->HasGlyph(U'\U0010FFFD')) << "the check sees missing glyphs";
      // Collected as a set, so a character is reported once per face however many texts use it.
      // Control characters such as line breaks are skipped, since they draw nothing.
      std::set<char32_t> missing;
      for (const std::string& text : texts)
        for (char32_t cp : CodePoints(text))
          if (cp >= 0x20 && !font->HasGlyph(cp)) missing.insert(cp);
      std::string list;
      for (char32_t cp : missing) list += " U+" + std::to_string(static_cast<uint32_t>(cp));
      EXPECT_TRUE(missing.empty()) << language << " face " << static_cast<int>(face) << " lacks" << list;
    }
  }
}

}  // namespace
}  // namespace wobu
