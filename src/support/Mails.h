// The problem-report and feature-request mails, handed to the desktop's mail
// program as mailto: addresses.
#pragma once

#include "support/BuildStrings.h"

#include <string>

namespace ModuleError {

// Makes the hardware report, then opens the problem-report mail.
void SendSupportRequest(ProgramStrings& strings);

// Opens the feature-request mail (it carries no hardware report).
void SendFeatureRequest(const ProgramStrings& strings);

// The mail addresses as composed, unencoded: "mailto:", the support address,
// "?subject=" and the subject, then the body from "&body=" on. They read the
// build, platform and hardware strings as they stand.
std::string composeSupportRequest(const ProgramStrings& strings);
std::string composeFeatureRequest(const ProgramStrings& strings);

// The composed address made safe to hand over: the subject's and the body's
// values percent-encoded (unreserved characters kept, line breaks as
// %0D%0A), so the mail program shows them exactly as composed.
std::string encodeMailto(const std::string& composed);

}  // namespace ModuleError
