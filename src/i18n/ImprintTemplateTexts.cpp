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
// Telemediengesetz on 14 May 2024. Line 5 introduces the provider of the
// website, in words that hold for a person and for a company alike. Line 22
// says only what every web server does (an IP address is personal data) and
// ends by pointing to the full privacy notice. Line 9 ends in a tab, line 13
// is a single tab and line 16 ends in seven spaces; these belong to the
// templates.
std::string germanImprintText(std::string_view emailLabel) {
  return "Impressum\n"
         "\n"
         "Angaben gemäß § 5 DDG\n"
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
             "\n"
             "According to § 5 DDG\n"
             "\n"
             "The provider of this website is:\n"
             "\n") +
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

std::string privacyNoticeReference(bool german, std::string_view address) {
  // No full stop after an address: it would be taken for part of it.
  if (german)
    return address.empty() ? "Ausführliche Informationen finden Sie in unserer "
                             "Datenschutzerklärung. "
                           : "Ausführliche Informationen finden Sie in unserer "
                             "Datenschutzerklärung: " +
                                 std::string(address) + " ";
  return address.empty()
             ? "Full details are given in our privacy notice. "
             : "Full details are given in our privacy notice: " + std::string(address) + " ";
}

}  // namespace i18n
