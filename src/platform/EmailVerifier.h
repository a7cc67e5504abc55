// Checks the form of an e-mail address.
#pragma once

#include <functional>
#include <string>

namespace platform {

// 0: acceptable (the empty address counts as "not given" and is accepted);
// 1 to 13: the problem found, with the meanings of the program's messages.
// With networkCheck false no DNS lookup is made.
//
// The built-in verifier checks the form only (no DNS, whatever networkCheck says). The local
// part is a dot-atom of RFC 5322 atext, UTF-8 letters allowed; the domain is a host name of
// at least two labels, internationalized names checked by the IDNA lookup rules. Codes:
//   0  acceptable, or empty
//   1  invalid character in the local part (space, control or invisible character, bad UTF-8),
//      or a dot out of place there: at its start or two dots in a row
//   4  unescaped special character in the local part: ( ) < > [ ] : ; @ \ , and quotes
//      (quoted local parts are refused)
//   5  no local part ("@example.com")
//   6  dot just before the "@"
//   7  no domain ("name@"), or no "@" at all
//   9  two dots in a row in the domain
//  10  invalid character in the domain, bad UTF-8, a dot at its start or end, a label
//      starting or ending with a hyphen, a label longer than 63 or a domain longer than 253
//      characters in ASCII form, or a name the IDNA rules refuse
//  11  special character in the domain: ( ) < > [ ] : ; \ , and quotes (so address literals
//      such as "[192.0.2.1]" are refused)
//  12  no dot in the domain
// Codes 2, 3, 8, 13 and 14 to 16 are never returned by the built-in verifier: no message
// fits a fault of the form better than the ones above.
int verifyEmail(const std::string& email, bool networkCheck);

// Replaces the verifier (tests). An empty function restores it.
using EmailVerifierHandler = std::function<int(const std::string& email, bool networkCheck)>;
void setEmailVerifier(EmailVerifierHandler handler);

}  // namespace platform
