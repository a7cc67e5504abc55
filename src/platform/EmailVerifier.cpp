#include "platform/EmailVerifier.h"

#include <glib.h>
#include <idn2.h>

#include <string_view>
#include <utility>

namespace platform {
namespace {

EmailVerifierHandler replacement;

enum Code {
  kAcceptable = 0,
  kLocalInvalidCharacter = 1,
  kLocalSpecialCharacter = 4,
  kNoLocalPart = 5,
  kDotBeforeAt = 6,
  kNoDomain = 7,
  kDomainTwoDots = 9,
  kDomainInvalidCharacter = 10,
  kDomainSpecialCharacter = 11,
  kDomainWithoutDot = 12,
};

constexpr std::size_t kMaxLabelLength = 63;
constexpr std::size_t kMaxDomainLength = 253;

// RFC 5322 "specials" other than the dot.
bool isSpecial(gunichar c) {
  return c < 0x80 &&
         std::string_view("()<>[]:;@\\,\"").find(static_cast<char>(c)) != std::string_view::npos;
}

// RFC 5322 atext for ASCII; any visible character beyond ASCII (RFC 6531).
bool isLocalPartCharacter(gunichar c) {
  if (c >= 0x80) return g_unichar_isgraph(c);
  if (g_ascii_isalnum(static_cast<char>(c))) return true;
  return std::string_view("!#$%&'*+-/=?^_`{|}~").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

// Walks the UTF-8 text and returns the code of the first character test that fails.
template <typename Classify>
int firstCharacterProblem(std::string_view text, Classify classify) {
  for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
    if (const int code = classify(g_utf8_get_char(p)); code != kAcceptable) return code;
  }
  return kAcceptable;
}

int checkLocalPart(std::string_view local) {
  if (local.empty()) return kNoLocalPart;
  if (!g_utf8_validate_len(local.data(), local.size(), nullptr)) return kLocalInvalidCharacter;
  const int characterProblem = firstCharacterProblem(local, [](gunichar c) {
    if (c == '.' || isLocalPartCharacter(c)) return kAcceptable;
    return isSpecial(c) ? kLocalSpecialCharacter : kLocalInvalidCharacter;
  });
  if (characterProblem != kAcceptable) return characterProblem;
  // A dot that does not stand between two characters is out of place: at the
  // start, or beside another dot. At the end it is the dot before the "@".
  if (local.front() == '.' || local.find("..") != std::string_view::npos)
    return kLocalInvalidCharacter;
  if (local.back() == '.') return kDotBeforeAt;
  return kAcceptable;
}

bool isLetterDigitHyphenLabel(std::string_view label) {
  if (label.empty() || label.size() > kMaxLabelLength) return false;
  if (label.front() == '-' || label.back() == '-') return false;
  for (char c : label) {
    if (!g_ascii_isalnum(c) && c != '-') return false;
  }
  return true;
}

// The domain in ASCII form (IDNA lookup, so müller.de becomes xn--mller-kva.de) must be a
// host name of letters, digits and inner hyphens.
bool isValidHostName(std::string_view domain) {
  char* ascii = nullptr;
  const std::string input(domain);
  if (idn2_to_ascii_8z(input.c_str(), &ascii, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL) != IDN2_OK) {
    return false;
  }
  const std::string_view host(ascii);
  bool valid = !host.empty() && host.size() <= kMaxDomainLength;
  for (std::size_t start = 0; valid && start <= host.size();) {
    std::size_t end = host.find('.', start);
    if (end == std::string_view::npos) end = host.size();
    valid = isLetterDigitHyphenLabel(host.substr(start, end - start));
    start = end + 1;
  }
  idn2_free(ascii);
  return valid;
}

int checkDomain(std::string_view domain) {
  if (domain.empty()) return kNoDomain;
  if (!g_utf8_validate_len(domain.data(), domain.size(), nullptr)) return kDomainInvalidCharacter;
  const int characterProblem = firstCharacterProblem(domain, [](gunichar c) {
    if (isSpecial(c)) return kDomainSpecialCharacter;
    return g_unichar_isgraph(c) ? kAcceptable : kDomainInvalidCharacter;
  });
  if (characterProblem != kAcceptable) return characterProblem;
  if (domain.find('.') == std::string_view::npos) return kDomainWithoutDot;
  if (domain.find("..") != std::string_view::npos) return kDomainTwoDots;
  // A dot at either end of the domain is a character out of place there.
  if (domain.front() == '.' || domain.back() == '.') return kDomainInvalidCharacter;
  return isValidHostName(domain) ? kAcceptable : kDomainInvalidCharacter;
}

int checkAddressForm(const std::string& email) {
  if (email.empty()) return kAcceptable;
  // The last "@" separates: an "@" before it belongs to the local part, where it is refused.
  const std::size_t at = email.rfind('@');
  if (at == std::string::npos) return kNoDomain;
  const std::string_view address(email);
  const std::string_view local = address.substr(0, at);
  const std::string_view domain = address.substr(at + 1);
  if (local.empty()) return kNoLocalPart;
  if (domain.empty()) return kNoDomain;
  if (const int code = checkLocalPart(local); code != kAcceptable) return code;
  return checkDomain(domain);
}

}  // namespace

int verifyEmail(const std::string& email, bool networkCheck) {
  if (replacement) return replacement(email, networkCheck);
  return checkAddressForm(email);
}

void setEmailVerifier(EmailVerifierHandler handler) { replacement = std::move(handler); }

}  // namespace platform
