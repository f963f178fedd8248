#pragma once
#include <optional>
#include <string>

namespace wobu {

// How the local advertising stand-in answers every rewarded video (--ads MODE), so each
// rewarded feature can be tried offline down every path.
enum class AdMode { Ready, NoReady, NoNet, Fail, Cancel };

std::optional<AdMode> ParseAdMode(const std::string& text);
const char* ToString(AdMode mode);

}  // namespace wobu
