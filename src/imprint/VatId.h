// Whether a text looks like a VAT identification number.
#pragma once

#include <string_view>

namespace imprint {

// True when the text is two letters naming an EU member state (EL for Greece)
// or the United Kingdom (GB, XI for Northern Ireland) followed by that
// country's number pattern, "DE" and nine digits for Germany. Spaces, dots
// and hyphens between the characters are ignored, and so is letter case.
// Only a hint for the user: the program keeps the text as typed either way.
bool looksLikeVatId(std::string_view text);

// True when the ID is a German one, issued under § 27a UStG: it begins with
// "DE" (letter case and leading separators aside). "ATU…" or "CHE…" is not.
bool isGermanVatId(std::string_view text);

}  // namespace imprint
