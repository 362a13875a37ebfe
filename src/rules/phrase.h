// The superlative as the learner types it: with "am", or with an article of a given gender and
// number.
#pragma once

#include <string>

namespace gradung {

// The plural marker an article can be: never shown, it selects the plural ending.
inline constexpr const char* kPluralMarker = "die*";

// The superlative as the learner types it: "am " + stem + "en" without article; with article,
// "die " + stem + "en" for the plural marker, otherwise article + " " + stem + "e".
std::string SuperlativePhrase(const std::string& stem, bool withArticle,
                              const std::string& article);

} // namespace gradung
