// The localized fragments of the problem-report and feature-request mails.
// Each takes a language code ("de", "en"; empty means the desktop language).
#pragma once

#include <string>
#include <string_view>

namespace ModuleError {

std::string langHWDetails(std::string_view code = {});
// Starts with "&body=" in every language: it separates the mail's subject
// from its body.
std::string langMailBody(std::string_view code = {});
std::string langUseApplication(std::string_view code = {});
// Ends with an open quote ("«", German "„"); the caller adds the application
// name and the matching closing quote.
std::string langProblem(std::string_view code = {});
std::string langProblemBeschreibung(std::string_view code = {});
// Ends with an open quote, as langProblem.
std::string langNewFeature(std::string_view code = {});

}  // namespace ModuleError
