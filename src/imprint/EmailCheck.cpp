/*
 * Turns a verifier's numeric result into a message: most codes take their text from Language in
 * the program's language, while the three DNS codes return fixed English text.
 */
#include "imprint/EmailCheck.h"

#include "i18n/Language.h"

namespace imprint {

std::optional<std::string> emailCheckMessage(int code) {
  switch (code) {
    // Codes that fall through share one message, so 1 and 3, 8 and 9, and 12 and 13 are worded
    // alike.
    case 1:
    case 3: return Language::langEmailError1();
    case 2: return Language::langEmailError2();
    case 4: return Language::langEmailError4();
    case 5: return Language::langEmailError5();
    case 6: return Language::langEmailError6();
    case 7: return Language::langEmailError7();
    case 8:
    case 9: return Language::langEmailError9();
    case 10: return Language::langEmailError10();
    case 11: return Language::langEmailError11();
    case 12:
    case 13: return Language::langEmailError12();
    // The DNS messages read the same in every language.
    case 14: return "DNS failed to •nd mail server for the domain in email address. (Windows)";
    case 15: return "DNS failed to •nd mail server for the domain in email address. (Mac/Linux)";
    case 16: return "DNS did not •nd a mail server for the domain in email address";
    default: return std::nullopt;
  }
}

}  // namespace imprint
