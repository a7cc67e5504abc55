#include "support/Mails.h"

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
std::string mailHead(const char* subject, const std::string& appName,
                     const std::string& details = {}) {
  return std::string("mailto:") + maker::kSupportMail + "?subject=" + subject + ": " + appName +
         " " + BuildString + langMailBody() + kEol + kEol + langUseApplication() + kEol + kEol +
         appName + kEol + BuildString + kEol + PlatformString + kEol + details + kEol;
}

// The quote that closes the open one a localized text ends with: German
// „…“, otherwise «…».
std::string_view closingQuoteFor(std::string_view text) { return text.ends_with("„") ? "“" : "»"; }

// The problem or feature line: the text, the application name in quotes.
std::string quotedAppLine(const std::string& text, const std::string& appName) {
  return text + appName + std::string(closingQuoteFor(text)) + kEol + kEol;
}

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// RFC 6068: every other byte as %XX, every line break as CR LF.
std::string percentEncoded(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size() * 3);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      encoded += "%0D%0A";
    } else if (isUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

}  // namespace

std::string composeSupportRequest() {
  const std::string appName = platform::applicationName();
  // A problem may lie in the toolkit: the report names the one in use.
  const std::string toolkit = "Toolkit: GTK " + ToolkitVersion + kEol;
  return mailHead("Error Report", appName, toolkit) + quotedAppLine(langProblem(), appName) +
         langProblemBeschreibung() + kEol + kEol + kEol + ReportString;
}

std::string composeFeatureRequest() {
  const std::string appName = platform::applicationName();
  return mailHead("Feature Request", appName) + quotedAppLine(langNewFeature(), appName);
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

void SendSupportRequest() {
  GetHWDetails();
  platform::openAddress(encodeMailto(composeSupportRequest()));
}

void SendFeatureRequest() { platform::openAddress(encodeMailto(composeFeatureRequest())); }

}  // namespace ModuleError
