/*
 * Shows the typed beginning alone, so the laid-out text grows as it types.
 */
#include "framework/widgets/text/TextWithCaptionSpeed.h"

namespace wobu {

void TextWithCaptionSpeed::UpdateText(const std::string& text, int count) { SetText(FirstCharacters(text, count)); }

}  // namespace wobu
