#include "i18n/ImprintTemplateTexts.h"

namespace i18n {
namespace {

// Lines 7 to 13 of both templates: the contact block.
constexpr const char* kAddressBlock =
    "#COMPANY#\n"
    "#FIRSTNAME# #FULLNAME#\n"
    "#STREET#\t\n"
    "#ZIP# #CITY#\n"
    "\n"
    "#COUNTRY#\n"
    "\t\n";

}  // namespace

// Line 3 cites § 5 DDG: the Digitale-Dienste-Gesetz replaced the
// Telemediengesetz on 14 May 2024 (rendering cites § 18 (1) MStV in its
// place for a private person's site). Line 5 introduces the provider of the
// website, in words that hold for a person and for a company alike. Line 22
// says only what every web server does (an IP address is personal data) and
// ends by saying where to turn with questions about privacy. Line 9 ends in a tab, line 13
// is a single tab and line 16 ends in seven spaces; these belong to the
// templates.
std::string germanImprintText(std::string_view emailLabel) {
  return "Impressum\n"
         "\n" +
         imprintHeading(true, false) +
         "\n"
         "\n"
         "Anbieter dieser Website ist:\n"
         "\n" +
         std::string(kAddressBlock) + "Telefon: #PHONENUMBER#\n" + std::string(emailLabel) +
         " #CONTACT_EMAIL#\n"
         "Project Consulting: #CONSULTING#       \n"
         "Hosting: #HOSTER#\n"
         "\n"
         "\n"
         "Datenschutz\n"
         "\n"
         "Beim Aufruf einer Seite dieser Website verarbeitet der Webserver Zugriffsdaten, "
         "darunter Ihre IP-Adresse, Datum und Uhrzeit, die aufgerufene Seite und Angaben zu "
         "Ihrem Browser, um die Website auszuliefern und ihre Sicherheit zu gewährleisten. " +
         privacyNoticeReference(true, {});
}

std::string englishImprintText(std::string_view emailLabel) {
  return std::string(
             "Imprint\n"
             "\n") +
         imprintHeading(false, false) +
         "\n"
         "\n"
         "The provider of this website is:\n"
         "\n" +
         kAddressBlock + "Phone: #PHONENUMBER#\n" + std::string(emailLabel) +
         " #CONTACT_EMAIL#\n"
         "Project consulting: #CONSULTING#       \n"
         "Hosting: #HOSTER#\n"
         "\n"
         "\n"
         "Privacy Policy\n"
         "\n"
         "When a page of this website is called, the web server processes access data, "
         "including your IP address, the date and time, the page called and details of your "
         "browser, in order to deliver the website and keep it secure. " +
         privacyNoticeReference(false, {});
}

std::string imprintHeading(bool german, bool privateSite) {
  // § 18 (1) MStV asks name and address of those whose site serves no
  // business purpose; § 5 DDG is the business's imprint.
  if (privateSite) return german ? "Angaben gemäß § 18 Abs. 1 MStV" : "According to § 18 (1) MStV";
  return german ? "Angaben gemäß § 5 DDG" : "According to § 5 DDG";
}

std::string privacyNoticeReference(bool german, std::string_view address) {
  // Without an address the sentence points to no notice it cannot name, but
  // to the contact data above, which every imprint gives. No full stop after
  // an address: it would be taken for part of it.
  if (german)
    return address.empty() ? "Fragen zum Datenschutz beantworten wir Ihnen unter den oben "
                             "genannten Kontaktdaten. "
                           : "Ausführliche Informationen finden Sie in unserer "
                             "Datenschutzerklärung: " +
                                 std::string(address) + " ";
  return address.empty()
             ? "For questions about privacy, please use the contact details above. "
             : "Full details are given in our privacy notice: " + std::string(address) + " ";
}

}  // namespace i18n
