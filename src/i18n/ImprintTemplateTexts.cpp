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
// Telemediengesetz on 14 May 2024. Line 5 names no domain in either language:
// the imprint, and the domain, are the user's. Line 9 ends in a tab, line 13
// is a single tab and line 16 ends in seven spaces; these belong to the
// templates.
std::string germanImprintText(std::string_view emailLabel) {
  return "Impressum\n"
         "\n"
         "Angaben gemäß § 5 DDG\n"
         "\n"
         "Verantwortlicher Redakteur und Webmaster für die Planung, Realisierung und Pflege der "
         "Inhalte dieser Website sowie für die Verwaltung der Domain ist:\n"
         "\n" +
         std::string(kAddressBlock) + "Telefon: #PHONENUMBER#\n" + std::string(emailLabel) +
         " #CONTACT_EMAIL#\n"
         "Project Consulting: #CONSULTING#       \n"
         "Hosting: #HOSTER#\n"
         "\n"
         "\n"
         "Datenschutz\n"
         "\n"
         "Beim Aufruf dieser Seiten werden Daten erhoben und gespeichert, um das Angebot zu "
         "optimieren und die angezeigte Werbung abzurechnen. Dazu gehören Einstellungen des "
         "Computers wie Betriebssystem, Browser, Bildschirmauflösung, Farbtiefe und verweisende "
         "Seiten sowie die aktuelle IP-Adresse. Personenbezogene Daten wie Namen, Post- oder "
         "E-Mail-Adressen werden nicht erhoben, Rückschlüsse auf Personen sind daher nicht "
         "möglich. Die angezeigten Werbeanzeigen können ein Cookie setzen, um die ausgelieferten "
         "Werbeblöcke zu zählen und zu protokollieren. Solche Cookies lassen sich in jedem "
         "Browser löschen (siehe die Hilfe Ihres Browsers). Der Betreiber dieser Seiten hat "
         "keinen Einfluss auf die Erstellung oder Lebensdauer dieser Cookies und keinen Zugriff "
         "auf ihren Inhalt. ";
}

std::string englishImprintText(std::string_view emailLabel) {
  return std::string(
             "Imprint\n"
             "\n"
             "According to § 5 DDG\n"
             "\n"
             "The responsible editor and webmaster for the planning, implementation and "
             "maintenance of this website and its services, and the administrative contact "
             "(admin-c) of this website's domain, is:\n"
             "\n") +
         kAddressBlock + "Phone: #PHONENUMBER#\n" + std::string(emailLabel) +
         " #CONTACT_EMAIL#\n"
         "Project consulting: #CONSULTING#       \n"
         "Hosting: #HOSTER#\n"
         "\n"
         "\n"
         "Privacy Policy\n"
         "\n"
         "This website may use cookies, information placed by a web site in storage on the "
         "visitor's computer. Cookies control the display of ads and track usage patterns, and "
         "they may be shared with affiliated companies. Some advertisers serve cookies as well; "
         "this site has no control over those. Ad server companies may collect information such "
         "as the visitor's domain type and IP address. ";
}

}  // namespace i18n
