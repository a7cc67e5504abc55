#include "support/Mails.h"

#include <glib.h>

#include "i18n/MakerAddresses.h"
#include "i18n/ModuleErrorTexts.h"
#include "platform/AddressOpener.h"
#include "platform/AppName.h"
#include "support/BuildStrings.h"

namespace ModuleError {
namespace {

constexpr const char* kEol = "\n";
constexpr std::string_view kSubjectKey = "?subject=";
constexpr std::string_view kBodyKey = "&body=";

// Greeting to platform line, shared by both mails; `subject` names the kind,
// `details` are lines that follow the platform line.
std::string mailHead(const ProgramStrings& strings, const char* subject, const std::string& appName,
                     const std::string& details = {}) {
  const std::string& BuildString = strings.BuildString;
  return std::string("mailto:") + maker::kSupportMail + "?subject=" + subject + ": " + appName +
         " " + BuildString + langMailBody() + kEol + kEol + langUseApplication() + kEol + kEol +
         appName + kEol + BuildString + kEol + strings.PlatformString + kEol + details + kEol;
}

// The quote that closes the open one a localized text ends with: German
// „…“, otherwise «…».
std::string_view closingQuoteFor(std::string_view text) { return text.ends_with("„") ? "“" : "»"; }

// The problem or feature line: the text, the application name in quotes.
std::string quotedAppLine(const std::string& text, const std::string& appName) {
  return text + appName + std::string(closingQuoteFor(text)) + kEol + kEol;
}

// RFC 6068: every line break as CR LF, then every byte but the unreserved
// ones as %XX.
std::string percentEncoded(std::string_view value) {
  std::string lines;
  lines.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' || value[i] == '\n') {
      if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      lines += "\r\n";
    } else {
      lines += value[i];
    }
  }
  gchar* escaped = g_uri_escape_string(lines.c_str(), nullptr, FALSE);
  std::string encoded(escaped);
  g_free(escaped);
  return encoded;
}

}  // namespace

std::string composeSupportRequest(const ProgramStrings& strings) {
  const std::string appName = platform::applicationName();
  // A problem may lie in the toolkit: the report names the one in use.
  const std::string toolkit = "Toolkit: GTK " + strings.ToolkitVersion + kEol;
  return mailHead(strings, "Error Report", appName, toolkit) +
         quotedAppLine(langProblem(), appName) + langProblemBeschreibung() + kEol + kEol + kEol +
         strings.ReportString;
}

std::string composeFeatureRequest(const ProgramStrings& strings) {
  const std::string appName = platform::applicationName();
  return mailHead(strings, "Feature Request", appName) + quotedAppLine(langNewFeature(), appName);
}

std::string encodeMailto(const std::string& composed) {
  const std::string_view text = composed;
  const std::size_t subjectKey = text.find(kSubjectKey);
  if (subjectKey == std::string_view::npos) return composed;
  const std::size_t subjectStart = subjectKey + kSubjectKey.size();
  std::string encoded(text.substr(0, subjectStart));
  // The first "&body=" after the subject key ends the subject; the body may
  // hold further "&" of its own.
  const std::size_t bodyKey = text.find(kBodyKey, subjectStart);
  if (bodyKey == std::string_view::npos) return encoded + percentEncoded(text.substr(subjectStart));
  encoded += percentEncoded(text.substr(subjectStart, bodyKey - subjectStart));
  encoded += kBodyKey;
  encoded += percentEncoded(text.substr(bodyKey + kBodyKey.size()));
  return encoded;
}

void SendSupportRequest(ProgramStrings& strings) {
  GetHWDetails(strings);
  platform::openAddress(encodeMailto(composeSupportRequest(strings)));
}

void SendFeatureRequest(const ProgramStrings& strings) {
  platform::openAddress(encodeMailto(composeFeatureRequest(strings)));
}

}  // namespace ModuleError
