#include "rules/phrase.h"

namespace gradung {

std::string SuperlativePhrase(const std::string& stem, bool withArticle,
                              const std::string& article) {
    if (!withArticle) {
        return "am " + stem + "en";
    }
    if (article == kPluralMarker) {
        return "die " + stem + "en";
    }
    return article + " " + stem + "e";
}

} // namespace gradung
