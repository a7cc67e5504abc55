// Checks the form of an e-mail address.
#pragma once

#include <functional>
#include <string>

namespace platform {

// 0: acceptable (the empty address counts as "not given" and is accepted);
// 1 to 13: the problem found, with the meanings of the program's messages.
// With networkCheck false no DNS lookup is made.
int verifyEmail(const std::string& email, bool networkCheck);

// Replaces the verifier (tests). An empty function restores it.
using EmailVerifierHandler = std::function<int(const std::string& email, bool networkCheck)>;
void setEmailVerifier(EmailVerifierHandler handler);

}  // namespace platform
