// The one table of localized texts, and the text functions of the modules
// Language, UpdateLanguage and ModuleError, each a thin call into it.
#include "i18n/Catalogue.h"

#include <algorithm>
#include <array>

#include "BuildConfig.h"
#include "i18n/AccessibleText.h"
#include "i18n/ImprintTemplateTexts.h"
#include "i18n/Language.h"
#include "i18n/Lookup.h"
#include "i18n/MakerAddresses.h"
#include "i18n/ModuleErrorTexts.h"
#include "i18n/UpdateLanguage.h"

namespace {

// Concatenates any mix of parts that convert to std::string_view (literals, std::string,
// string_view constants) in argument order, through a fold over the comma operator. For example,
// join("Open ", h, " homepage") appends three pieces into one string, and no parts give an empty
// string. This lets catalogue values combine fixed wording with build settings and maker
// constants.
template <typename... Parts>
std::string join(const Parts&... parts) {
  // Each part is viewed as a string_view first, so literals and strings append through the same
  // call.
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}

}  // namespace

// Every constant as X(module, name, default text, German value), and where
// the default is not English, the English value after them. The English
// defaults are the program's own texts, typos included ("paretemers",
// "cc.plit"); "leave" and "URL" are spelt right, where the user is told what to do.
// clang-format off
#define KALVENTO_LOCALIZED_TEXTS(X) \
  X(Language, langImpressum, "Imprint", "Impressum") \
  X(Language, langDisclaimer, "Disclaimer", "Haftungsausschluss") \
  X(Language, langImprint, i18n::englishImprintText("E-mail:"), \
    i18n::germanImprintText("E-Mail:")) \
  X(Language, langCompany, "Company", "Firma") \
  X(Language, langFirstName, "First name", "Vorname") \
  X(Language, langLastName, "Last name", "Nachname") \
  X(Language, langStreet, "Street", "Straße") \
  X(Language, langZIPcode, "ZIP", "PLZ") \
  X(Language, langCity, "City", "Ort") \
  X(Language, langCountry, "Country", "Land") \
  X(Language, langPhone, "Phone", "Telefon") \
  X(Language, langContactEmail, "Contact e-mail", "Kontakt-E-Mail") \
  X(Language, langConsulting, "Consulting", "Beratung") \
  X(Language, langHosting, "Hosting", "Hosting") \
  X(Language, langHelpNames, "For a person or an e. K.'s owner; not for a GmbH", \
    "Für Personen und e. K.-Inhaber/in; nicht für GmbH") \
  X(Language, langHelpConsulting, "Optional: who built the website, e.g. an agency", \
    "Freiwillig: wer die Website erstellt hat") \
  X(Language, langHelpHosting, "Optional: the company that hosts the website", \
    "Freiwillig: wo die Website gehostet wird") \
  X(Language, langPreview, "P R E V I E W", "V O R S C H A U") \
  X(Language, langEmailCueText, "Press ESC to leave the field without checking the e-mail address", \
    "ESC drücken, um das Feld ohne E-Mail-Prüfung zu verlassen") \
  X(Language, langCopyHTMLtoClipboardHT, "Kopiert den HTML-Code in die Zwischenablage", \
    "Kopiert den HTML-Code in die Zwischenablage", "Copies the HTML code to the clipboard") \
  X(Language, langHTMLClipboard, "HTML code copied to clipboard", \
    "HTML-Code in die Zwischenablage kopiert") \
  X(Language, langHTMLCopied, "HTML copied", "HTML kopiert") \
  X(Language, langLinkHTMLClipboard, "HTML code of the disclaimer link copied to clipboard", \
    "HTML-Code des Links zum Haftungsausschluss in die Zwischenablage kopiert") \
  X(Language, langBGColor, "Background color", "Hintergrundfarbe") \
  X(Language, langTextColor, "Text color", "Textfarbe") \
  X(Language, langLinkColor, "Color for links", "Farbe für Links") \
  X(Language, langVisitedLinkColor, "Color for visited links", "Farbe für besuchte Links") \
  X(Language, langUseiFrame, "Use iFrame", "iFrame verwenden") \
  X(Language, langSelectLinkStyle, "Select link style", "Link-Stil auswählen") \
  X(Language, langShowInSafari, "Show URL in Browser", "URL im Browser anzeigen") \
  X(Language, langDisclaimerCopyright, \
    join("The content and features of this website are provided by ", \
         maker::kDisclaimerServiceName, " (", build::disclaimerServiceBase, ").\n", \
         "© ", maker::kDisclaimerServiceName, " – all rights reserved."), \
    join("Inhalte und Funktionen dieser Website werden von ", maker::kDisclaimerServiceName, \
         " (", build::disclaimerServiceBase, ") bereitgestellt.\n", \
         "© ", maker::kDisclaimerServiceName, " – alle Rechte vorbehalten.")) \
  X(Language, langSelectColor, "Select Color", "Farbe auswählen") \
  \
  X(Language, langEmailError1, "Invalid character in local part of email address.", \
    "Ungültiges Zeichen im lokalen Teil der E-Mail-Adresse.") \
  X(Language, langEmailError2, "Missing dot in local part of email address.", \
    "Fehlender Punkt im lokalen Teil der E-Mail-Adresse.") \
  X(Language, langEmailError4, "Unescaped special character in local part of email address.", \
    "Nicht maskiertes Sonderzeichen im lokalen Teil der E-Mail-Adresse.") \
  X(Language, langEmailError5, "No local part in email address.", \
    "Die E-Mail-Adresse hat keinen lokalen Teil.") \
  X(Language, langEmailError6, "Dot found before @ character.", \
    "Punkt vor dem @-Zeichen gefunden.") \
  X(Language, langEmailError7, "No domain in email address.", \
    "Die E-Mail-Adresse enthält keine Domain.") \
  X(Language, langEmailError9, "Domain is not allowed to have two dots.", \
    "Die Domain darf keine zwei Punkte hintereinander enthalten.") \
  X(Language, langEmailError10, "Invalid character in domain of email address.", \
    "Ungültiges Zeichen in der Domain der E-Mail-Adresse.") \
  X(Language, langEmailError11, "Special character in domain of email address.", \
    "Sonderzeichen in der Domain der E-Mail-Adresse.") \
  X(Language, langEmailError12, "No dot in domain in email address.", \
    "Die Domain der E-Mail-Adresse enthält keinen Punkt.") \
  \
  X(Language, langMnuEdit, "&Edit", "&Bearbeiten") \
  X(Language, langMnuUndo, "&Undo", "&Rückgängig") \
  X(Language, langMnuRedo, "&Redo", "Wieder&holen") \
  X(Language, langMnuCut, "&Cut", "&Ausschneiden") \
  X(Language, langMnuCopy, "&Copy", "&Kopieren") \
  X(Language, langMnuPaste, "&Paste", "E&infügen") \
  X(Language, langMnuDelete, "&Delete", "&Löschen") \
  X(Language, langMnuSelectAll, "&Select all", "Alles aus&wählen") \
  X(Language, langCopyHTML, "Copy HTML", "HTML kopieren") \
  X(Language, langHelp, "Help", "Hilfe") \
  X(Language, langAbout, "About", "Über") \
  X(Language, langSettings, "Preferences", "Einstellungen") \
  X(Language, langClose, "Close", "Schließen") \
  X(Language, langOpenBrelioHomepage, join("Open ", maker::kHandle, " homepage"), \
    join(maker::kHandle, "-Homepage öffnen")) \
  X(Language, langMnuProductPage, "Product information", "Produktinformationen") \
  X(Language, langMnuRate, "Rate on AppStore", "Im AppStore bewerten") \
  X(Language, langMnuMoreApps, "More apps from AppStore", "Weitere Apps im AppStore") \
  X(Language, langMnuReportProblem, "Report Problem", "Problem melden") \
  X(Language, langMnuRequestFeature, "Feature Request", "Funktion wünschen") \
  X(Language, langMnuShareThis, "Share a link to this app on...", \
    "Einen Link zu dieser App teilen auf...") \
  X(Language, langShareOnFacebook, "Share «Kalvento» on Facebook", \
    "„Kalvento“ auf Facebook teilen") \
  X(Language, langShareOnTwitter, "Share «Kalvento» on Twitter", "„Kalvento“ auf Twitter teilen") \
  X(Language, langLikeOnFacebook, join("Like ", maker::kHandle, " on Facebook"), \
    join(maker::kHandle, " auf Facebook liken")) \
  X(Language, langFollowOnTwitter, join("Follow ", maker::kHandle, " on Twitter"), \
    join(maker::kHandle, " auf Twitter folgen")) \
  X(Language, langPrivacyPolicy, "Privacy Policy", "Datenschutzerklärung") \
  X(Language, langAppInfoTextString, \
    join("Creates an imprint Text with all necessary data for § 5 DDG (German Digital " \
         "Services Act). In addition, it can be generated for the integration of the " \
         "disclaimer of ", build::disclaimerServiceBase, " and the necessary HTML code"), \
    join("Erstellt einen Impressumstext mit allen notwendigen Angaben nach § 5 DDG " \
         "(Digitale-Dienste-Gesetz). Zusätzlich lassen sich die Einbindung des " \
         "Haftungsausschlusses von ", build::disclaimerServiceBase, \
         " und der dafür nötige HTML-Code erzeugen")) \
  X(Language, langAppInfoHT, "Click for more information", "Für weitere Informationen klicken") \
  X(Language, langClickToClose, "Click to close view", "Klicken, um die Ansicht zu schließen") \
  X(Language, langMailTo, join("Send mail to ", maker::kContactMail), \
    join("E-Mail senden an ", maker::kContactMail)) \
  X(Language, langOrvikEmail, maker::kContactMail, maker::kContactMail) \
  X(Language, langOrvikURL, maker::kSiteHost, maker::kSiteHost) \
  \
  X(Language, AppURL, maker::kWelcomePage, maker::kWelcomePageDe) \
  X(Language, langProductPage, maker::kProductPage, maker::kProductPage) \
  X(Language, langPrivacyPolicyURL, maker::kPrivacyPolicy, maker::kPrivacyPolicy) \
  X(Language, langAppStoreURL, maker::kAppStorePage, maker::kAppStorePage) \
  X(Language, langAppURL, maker::kAppStorePage, maker::kAppStorePage) \
  X(Language, langAppStoreURLShort, maker::kAppStoreShortLink, maker::kAppStoreShortLink) \
  X(Language, langMoreApps, maker::kMoreAppsPage, maker::kMoreAppsPage) \
  \
  X(UpdateLanguage, langCheckForUpdate, "Check for update", "Nach Updates suchen") \
  X(UpdateLanguage, langAppUpdate, "Check for update", "Nach Updates suchen") \
  X(UpdateLanguage, langVinfoCurrent, "Your version:", "Ihre Version:") \
  X(UpdateLanguage, langVinfoNewVersion, "Current release:", "Aktuelle Version:") \
  X(UpdateLanguage, langReleased, "Released on:", "Veröffentlicht am:") \
  X(UpdateLanguage, langVinfoNewVersionsInfo, "Information about the new release:", \
    "Informationen zur neuen Version:") \
  X(UpdateLanguage, langVinfoProductInfo, "Information about the app", "Informationen zur App") \
  X(UpdateLanguage, langVinfoProductInfoHelpTag, "Show release notes", \
    "Versionshinweise anzeigen") \
  X(UpdateLanguage, langVinfoDownload, "Download new release", "Neue Version herunterladen") \
  X(UpdateLanguage, langCloseButton, "Close", "Schließen") \
  X(UpdateLanguage, langVersionsCheck0, "You have the current release", \
    "Sie haben die aktuelle Version") \
  X(UpdateLanguage, langVersionsCheck5, "Your app needs to be updated", \
    "Ihre App sollte aktualisiert werden") \
  X(UpdateLanguage, langError, "Error:", "Fehler:") \
  X(UpdateLanguage, langVersionsCheck1, " Not enough paretemers for function CheckVersion()", \
    " Nicht genügend Parameter für die Funktion CheckVersion()") \
  X(UpdateLanguage, langVersionsCheck2, " CheckVersion(): incorrect URL or server not available", \
    " CheckVersion(): falsche URL oder Server nicht erreichbar") \
  X(UpdateLanguage, langVersionsCheck3, \
    " CheckUpdate(): incorrect XML format in cc.plist or file not available", \
    " CheckUpdate(): ungültiges XML-Format in cc.plist oder Datei nicht verfügbar") \
  X(UpdateLanguage, langVersionsCheck4, \
    " CheckUpdate(): syntax error in cc.plit. File cannot read or versions information not " \
    "available", \
    " CheckUpdate(): Syntaxfehler in cc.plist. Datei nicht lesbar oder " \
    "Versionsinformationen nicht verfügbar") \
  X(UpdateLanguage, langUpaterLANG, "en", "de") \
  \
  X(ModuleError, langHWDetails, "My Hardware details:", "Meine Hardware-Details:") \
  X(ModuleError, langMailBody, join("&body=Hello ", maker::kHandle, ","), \
    join("&body=Hallo ", maker::kHandle, ",")) \
  X(ModuleError, langUseApplication, "I use your application:", "Ich verwende Ihre Anwendung:") \
  X(ModuleError, langProblem, "I have this problem with «", "Ich habe dieses Problem mit „") \
  X(ModuleError, langProblemBeschreibung, "<Describe your problem here>", \
    "<Beschreiben Sie hier Ihr Problem>") \
  X(ModuleError, langNewFeature, "I would like to have this new feature in «", \
    "Ich wünsche mir diese neue Funktion in „")
// clang-format on

// The company-details tab, in a block of its own.
// clang-format off
#define KALVENTO_COMPANY_DETAIL_TEXTS(X) \
  X(Language, langCompanyDetails, "Company details", "Angaben zum Unternehmen") \
  X(Language, langCompanyDetailsHint, "Fields left empty do not appear in the imprint.", \
    "Leer gelassene Felder erscheinen nicht im Impressum.") \
  X(Language, langRepresentatives, "Represented by", "Vertreten durch") \
  X(Language, langRegisterCourt, "Register court", "Registergericht") \
  X(Language, langRegisterNumber, "Register number", "Registernummer") \
  X(Language, langVatId, "VAT ID", "USt-IdNr.") \
  X(Language, langSupervisoryAuthority, "Supervisory authority", "Zuständige Aufsichtsbehörde") \
  X(Language, langResponsible, "Responsible for content under § 18 (2) MStV", \
    "Verantwortlich für den Inhalt nach § 18 Abs. 2 MStV") \
  X(Language, langResponsibleCueText, "Name and address, in one line", \
    "Name und Anschrift in einer Zeile") \
  X(Language, langPrivacyUrl, "Privacy notice address", "Adresse der Datenschutzerklärung") \
  X(Language, langPrivacyUrlCueText, "e.g. https://example.com/privacy", \
    "z. B. https://example.com/datenschutz") \
  X(Language, langGroupCompany, "Company and register", "Unternehmen und Register") \
  X(Language, langGroupProfession, "Regulated profession and insurance", \
    "Reglementierter Beruf und Versicherung") \
  X(Language, langGroupDisputes, "Consumer disputes", "Verbraucherstreitigkeiten") \
  X(Language, langLegalForm, "Legal form", "Rechtsform") \
  X(Language, langInLiquidation, "In liquidation", "In Liquidation") \
  X(Language, langRegisterType, "Register", "Register") \
  X(Language, langShareCapital, "Share capital", "Stamm- oder Grundkapital") \
  X(Language, langContributionsPaidIn, "Every cash contribution paid in?", \
    "Alle Bareinlagen eingezahlt?") \
  X(Language, langPaidInAll, "Yes, all paid in", "Ja, alle eingezahlt") \
  X(Language, langPaidInOutstanding, "No, some are outstanding", "Nein, Einlagen stehen aus") \
  X(Language, langOutstandingContributions, "Contributions not yet paid in (total)", \
    "Ausstehende Einlagen (Gesamtbetrag)") \
  X(Language, langBusinessId, "Business ID (W-IdNr.)", "Wirtschafts-IdNr.") \
  X(Language, langProfessionTitle, "Professional title", "Berufsbezeichnung") \
  X(Language, langProfessionState, "Conferred in (state)", "Verliehen in (Staat)") \
  X(Language, langChamber, "Chamber", "Kammer") \
  X(Language, langProfessionRules, "Professional rules", "Berufsrechtliche Regelungen") \
  X(Language, langProfessionRulesUrl, "Where the rules can be read", \
    "Regelungen einsehbar unter") \
  X(Language, langInsurer, "Professional liability insurer", "Berufshaftpflichtversicherer") \
  X(Language, langInsuranceScope, "Territorial scope of the insurance", \
    "Räumlicher Geltungsbereich der Versicherung") \
  X(Language, langDisputes, "Consumer dispute resolution", "Verbraucherstreitbeilegung") \
  X(Language, langDisputeBoard, "Arbitration board: name, address, website", \
    "Schlichtungsstelle: Name, Anschrift, Website") \
  X(Language, langNotStated, "Not stated", "Keine Angabe") \
  X(Language, langDisputesNone, "Neither obliged nor willing", "Weder verpflichtet noch bereit") \
  X(Language, langDisputesBoard, "Takes part before an arbitration board", \
    "Nimmt vor einer Schlichtungsstelle teil") \
  X(Language, langStillMissingFor, "still missing for {}: ", "für {} fehlt noch: ") \
  X(Language, langAlsoMissingFor, "for {}: ", "für {}: ") \
  X(Language, langAllMandatoryGivenFor, "for {}, every mandatory detail is given", \
    "für {} sind alle Pflichtangaben vorhanden") \
  X(Language, langRecommended, "Recommended: {}.", "Empfohlen: {}.") \
  X(Language, langBusinessIdCueText, "e.g. DE123456789-00001", "z. B. DE123456789-00001") \
  X(Language, langBusinessIdUnusual, \
    "This business ID looks unusual (e.g. DE123456789-00001); it is kept as typed.", \
    "Diese Wirtschafts-IdNr. sieht ungewöhnlich aus (z. B. DE123456789-00001); " \
    "sie bleibt wie eingegeben.") \
  X(Language, langVatIdUnusual, \
    "This VAT ID looks unusual (e.g. DE and nine digits); it is kept as typed.", \
    "Diese USt-IdNr. sieht ungewöhnlich aus (z. B. DE und neun Ziffern); " \
    "sie bleibt wie eingegeben.") \
  X(Language, langLegalFormUnknown, \
    "This legal form is not one the program knows (check for a typo); it is kept as typed.", \
    "Diese Rechtsform kennt das Programm nicht (Tippfehler?); sie bleibt wie eingegeben.")
// clang-format on

// What screen readers say for controls without a text of their own, in a
// block of its own.
// clang-format off
#define KALVENTO_ACCESSIBLE_TEXTS(X) \
  X(AccessibleText, langImprintPreview, "Imprint preview", "Vorschau des Impressums") \
  X(AccessibleText, langLinkAddress, "Disclaimer link address", \
    "Adresse des Haftungsausschluss-Links") \
  X(AccessibleText, langIFrameName, "iFrame name", "iFrame-Name") \
  X(AccessibleText, langStyleTextLink, "Text link", "Textlink") \
  X(AccessibleText, langStyleWhiteBadge, "White badge", "Weißer Button") \
  X(AccessibleText, langStyleBlackBadge, "Black badge", "Schwarzer Button") \
  X(AccessibleText, langStyleOutlineBadge, "Outline badge", "Umrandeter Button") \
  X(AccessibleText, langStyleGoldBadge, "Gold badge", "Goldener Button") \
  X(AccessibleText, langQrCode, "QR code of the product page", "QR-Code der Produktseite") \
  X(AccessibleText, langMakerLogo, join("Logo of ", maker::kHandle), \
    join("Logo von ", maker::kHandle)) \
  X(AccessibleText, langProgramDescription, "Program description", "Programmbeschreibung") \
  X(AccessibleText, langDisclaimerPagePreview, "Preview of the disclaimer page", \
    "Vorschau der Haftungsausschluss-Seite") \
  X(AccessibleText, langImprintLanguage, "Imprint language", "Sprache des Impressums")
// clang-format on

// Texts the windows gained later: the quit item in the desktop's language,
// the e-mail error box's title, the VAT ID's example, the preferences' label,
// what the disclaimer preview shows when it has no page to show, and the
// about window's line naming the program's licence.
// clang-format off
#define KALVENTO_LATER_WINDOW_TEXTS(X) \
  X(Language, langMnuQuit, "&Quit", "&Beenden") \
  X(Language, langEmailErrorTitle, "Contact e-mail not valid", "Kontakt-E-Mail ungültig") \
  X(Language, langVatIdCueText, "e.g. DE123456789", "z. B. DE123456789") \
  X(Language, langServiceHomepage, join("Homepage of ", maker::kDisclaimerServiceName), \
    join("Homepage von ", maker::kDisclaimerServiceName)) \
  X(Language, langPreviewOfflineTitle, "The disclaimer service cannot be reached", \
    "Der Haftungsausschluss-Dienst ist nicht erreichbar") \
  X(Language, langPreviewOfflineText, \
    "Please check the internet connection. The HTML code and its copy work without it; " \
    "the preview loads again when this tab is shown next.", \
    "Bitte prüfen Sie die Internetverbindung. Der HTML-Code und das Kopieren funktionieren " \
    "auch ohne sie; die Vorschau lädt erneut, wenn dieser Tab das nächste Mal gezeigt wird.") \
  X(Language, langPreviewTryAgain, "Try again", "Erneut versuchen") \
  X(Language, langPreviewStoppedTitle, "The preview has stopped", \
    "Die Vorschau wurde beendet") \
  X(Language, langPreviewStoppedText, \
    "The page used too much memory, stopped answering or ended. The HTML code and its copy " \
    "work without it.", \
    "Die Seite hat zu viel Speicher gebraucht, nicht mehr geantwortet oder wurde beendet. Der " \
    "HTML-Code und das Kopieren funktionieren auch ohne sie.") \
  X(Language, langPreviewReload, "Reload", "Neu laden") \
  X(Language, langOpenLinkInBrowser, "Open Link in Browser", "Link im Browser öffnen") \
  X(Language, langAddressNotOpened, \
    "No program on this computer opens this address; copy it from here: {}", \
    "Kein Programm auf diesem Computer öffnet diese Adresse; kopieren Sie sie von hier: {}") \
  X(Language, langSettingsTooLarge, \
    "The settings file is too large to read (over 2 MiB); it is left as it is and nothing is " \
    "saved.", \
    "Die Einstellungsdatei ist zu groß zum Lesen (über 2 MiB); sie bleibt, wie sie ist, und " \
    "es wird nichts gespeichert.") \
  X(Language, langQuitUnsavedTitle, "The settings could not be saved", \
    "Die Einstellungen konnten nicht gespeichert werden") \
  X(Language, langQuitUnsavedText, \
    "What you typed since the last successful save is lost if you quit now.", \
    "Was Sie seit dem letzten erfolgreichen Speichern eingegeben haben, geht verloren, wenn " \
    "Sie jetzt beenden.") \
  X(Language, langQuitTrySavingAgain, "_Try Saving Again", "_Erneut speichern") \
  X(Language, langQuitWithoutSaving, "_Quit Without Saving", "_Ohne Speichern beenden") \
  X(Language, langQuitCancel, "_Cancel", "_Abbrechen") \
  X(Language, langPreviewNotSecureTitle, "The page is not shown", "Die Seite wird nicht gezeigt") \
  X(Language, langConnectionNotSecure, \
    "The connection to {} is not secure (the certificate is not valid)", \
    "Die Verbindung zu {} ist nicht sicher (das Zertifikat ist nicht gültig)") \
  X(Language, langPreviewDownloadText, \
    "The disclaimer service answered with a file to download instead of a page. The preview " \
    "saves no files; the HTML code and its copy work without it.", \
    "Der Haftungsausschluss-Dienst hat statt einer Seite eine Datei zum Herunterladen " \
    "geschickt. Die Vorschau speichert keine Dateien; der HTML-Code und das Kopieren " \
    "funktionieren auch ohne sie.") \
  X(Language, langPreviewRedirectRefused, \
    "The disclaimer service sent the preview on to an address that the preview does not " \
    "open, such as a file on this computer.", \
    "Der Haftungsausschluss-Dienst hat die Vorschau an eine Adresse weitergeleitet, die sie " \
    "nicht öffnet, etwa eine Datei auf diesem Computer.") \
  X(Language, langLicense, "Free software under the GNU GPL, version 3 or later", \
    "Freie Software unter der GNU GPL, Version 3 oder später")
// clang-format on

// The Company details tab's help lines: what a detail is and where to find
// it, said under its field and as its description.
// clang-format off
#define KALVENTO_COMPANY_HELP_TEXTS(X) \
  X(Language, langGroupWebsite, "Website", "Website") \
  X(Language, langHelpLegalForm, "Pick yours from the list, or type it", \
    "Aus der Liste wählen oder eintippen") \
  X(Language, langHelpLegalFormUnknown, "A form the program does not know; kept as typed", \
    "Unbekannte Rechtsform; bleibt wie eingegeben") \
  X(Language, langHelpInLiquidation, "Only while the company is being wound up", \
    "Nur solange das Unternehmen abgewickelt wird") \
  X(Language, langHelpRepresentatives, "Managing directors or board, with full names", \
    "Geschäftsführung oder Vorstand, mit vollem Namen") \
  X(Language, langHelpOutstandingContributions, "Mandatory if some cash contributions are unpaid", \
    "Pflicht, wenn Bareinlagen noch ausstehen") \
  X(Language, langHelpContributionsPaidIn, "If not, the outstanding total is mandatory", \
    "Wenn nicht, ist der ausstehende Betrag Pflicht") \
  X(Language, langHelpShareCapital, "Optional; for a GmbH, UG or AG as in its articles", \
    "Freiwillig; bei GmbH, UG, AG laut Satzung") \
  X(Language, langDoesNotApplyTo, "Does not apply to {}", "Entfällt für {}") \
  X(Language, langHelpRegisterType, "The register your business is entered in", \
    "Das Register, in dem Sie eingetragen sind") \
  X(Language, langHelpRegisterByForm, "Preset by the legal form", \
    "Durch die Rechtsform vorgegeben") \
  X(Language, langHelpRegisterOptional, "Optional: only if you are entered in a register", \
    "Freiwillig: nur bei einem Registereintrag") \
  X(Language, langHelpRegisterCourt, "On your register extract, e.g. Amtsgericht Köln", \
    "Steht auf dem Registerauszug, z. B. Amtsgericht Köln") \
  X(Language, langHelpRegisterNumber, "On your register extract, e.g. HRB 12345", \
    "Steht auf dem Registerauszug, z. B. HRB 12345") \
  X(Language, langHelpVatId, "Issued by the tax office (BZSt); not the tax number", \
    "Vom Bundeszentralamt für Steuern (BZSt)") \
  X(Language, langHelpBusinessId, "Issued by the tax office (BZSt), if you have one", \
    "Vom Bundeszentralamt für Steuern, falls vorhanden") \
  X(Language, langHelpSupervisoryAuthority, "Only if your activity needs an official licence", \
    "Nur wenn Ihre Tätigkeit eine Zulassung braucht") \
  X(Language, langHelpAuthorityDoctor, "KV (contract doctors) or licensing authority", \
    "KV (Vertragsarzt) oder Approbationsbehörde") \
  X(Language, langHelpAuthorityDentist, "KZV (contract dentists) or licensing authority", \
    "KZV (Vertragszahnarzt) oder Approbationsbehörde") \
  X(Language, langHelpAuthorityPsychotherapist, "KV (contract practice) or licensing authority", \
    "KV (Kassensitz) oder Approbationsbehörde") \
  X(Language, langHelpAuthorityPharmacist, "The authority that granted the pharmacy licence", \
    "Behörde, die die Apothekenerlaubnis erteilt hat") \
  X(Language, langHelpAuthorityAlternativePractitioner, \
    "The health office that granted your permit", \
    "Das Gesundheitsamt, das die Erlaubnis erteilt hat") \
  X(Language, langHelpAuthorityNotary, "The president of your Landgericht", \
    "Präsident/in des Landgerichts Ihres Amtssitzes") \
  X(Language, langHelpResponsible, "Only for journalistic content, such as news or a blog", \
    "Nur bei journalistischen Inhalten, z. B. Blog") \
  X(Language, langHelpPrivacyUrl, "Recommended: the page with your privacy notice", \
    "Empfohlen: Seite mit Ihrer Datenschutzerklärung") \
  X(Language, langHelpProfessionTitle, "Only for a regulated profession, e.g. lawyer", \
    "Nur bei reglementierten Berufen, z. B. Rechtsanwältin") \
  X(Language, langHelpProfessionState, "Where the title was conferred, e.g. Germany", \
    "Wo die Bezeichnung verliehen wurde, z. B. Deutschland") \
  X(Language, langHelpChamber, "The chamber you belong to, e.g. for lawyers", \
    "Ihre Kammer, z. B. Rechtsanwaltskammer Köln") \
  X(Language, langHelpProfessionRules, "The laws of your profession, e.g. BRAO, BORA", \
    "Das Berufsrecht, z. B. BRAO, BORA") \
  X(Language, langHelpProfessionRulesUrl, "A web address where those rules can be read", \
    "Eine Webadresse, unter der diese Regeln stehen") \
  X(Language, langHelpInsurer, "Name and address of your liability insurer", \
    "Name und Anschrift des Versicherers") \
  X(Language, langHelpInsuranceScope, "Where the cover applies, e.g. European Union", \
    "Wo der Schutz gilt, z. B. Europäische Union") \
  X(Language, langHelpInsuranceOffered, "Optional for health professions and notaries", \
    "Freiwillig bei Heilberufen und Notaren") \
  X(Language, langHelpDisputes, "Only if you sell to consumers", \
    "Nur wenn Sie an Verbraucher verkaufen") \
  X(Language, langHelpDisputeBoard, "Only if you take part before a board", \
    "Nur bei Teilnahme an einer Schlichtung")
// clang-format on

#define KALVENTO_ALL_TEXTS(X) \
  KALVENTO_LOCALIZED_TEXTS(X) \
  KALVENTO_COMPANY_DETAIL_TEXTS(X) KALVENTO_ACCESSIBLE_TEXTS(X) KALVENTO_LATER_WINDOW_TEXTS(X) \
  KALVENTO_COMPANY_HELP_TEXTS(X)

namespace {

// One enumerator per text, named k_<module>_<name> by token pasting, in exactly the order of
// KALVENTO_ALL_TEXTS. The first text, Language.langImpressum, is 0, and kTextCount ends up equal
// to the number of texts. The table below is expanded from the same list, so an enumerator is
// always the index of its own row. Two texts with the same module and name would declare the same
// enumerator twice and stop the build, so every module-and-name pair is unique.
enum TextIndex : std::size_t {
// The extra arguments (an English value where the default is not English) are accepted and dropped
// here; only module and name form the index.
#define KALVENTO_TEXT_INDEX(module, name, defaultText, germanValue, ...) k_##module##_##name,
  // Adding a text means adding one X line to a block. This expansion, the table and the text
  // functions then all pick it up, though the function still needs a declaration in its module's
  // class or namespace.
  KALVENTO_ALL_TEXTS(KALVENTO_TEXT_INDEX)
#undef KALVENTO_TEXT_INDEX
      kTextCount
};

using CatalogueTable = std::array<i18n::CatalogueEntry, kTextCount>;

// Each row is built from one X line. #module "." #name stringises and joins into a key such as
// "Language.langCity", followed by the default text and the German value. __VA_OPT__ adds the
// English value as a fourth initialiser only for lines that carry one, such as
// langCopyHTMLtoClipboardHT, whose default is German. Rows stay in list order, so
// table()[k_Language_langCity] is the City row, and an array of kTextCount elements rejects a list
// that yields more rows.
const CatalogueTable& table() {
  // Built on first use (the values join build-time settings), then only read.
  static const CatalogueTable entries{{
#define KALVENTO_TEXT_ENTRY(module, name, defaultText, germanValue, ...) \
  {#module "." #name, defaultText, germanValue __VA_OPT__(, __VA_ARGS__)},
      KALVENTO_ALL_TEXTS(KALVENTO_TEXT_ENTRY)
#undef KALVENTO_TEXT_ENTRY
  }};
  // The reference points into the function-local static array, which lives until the program ends,
  // so catalogue() and findCatalogueEntry may hand out views and pointers into it. C++ runs that
  // first initialisation once, even when several threads call in.
  return entries;
}

// Indexing is direct, since every enumerator below kTextCount names a row by construction. valueIn
// is then handed the entry, its default text as the second argument, and the language code, and
// its result is returned.
std::string textOf(TextIndex index, std::string_view code) {
  const i18n::CatalogueEntry& entry = table()[index];
  return i18n::valueIn(entry, entry.defaultText, code);
}

}  // namespace

namespace i18n {

// Exposes every row, in list order, as a read-only span of kTextCount entries over the static
// table. The span stays valid for the program's lifetime.
std::span<const CatalogueEntry> catalogue() { return table(); }

// Finds a row by its "module.name" key with a linear search over all rows, for example
// "UpdateLanguage.langError". The enum makes each key unique, so there is at most one match. A
// bare name without its module, a key in other letter case, or an unknown key gives nullptr, so
// callers must check the pointer.
const CatalogueEntry* findCatalogueEntry(std::string_view qualifiedName) {
  const CatalogueTable& entries = table();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry& e) {
    return e.qualifiedName == qualifiedName;
  });
  // A match yields the address of the row inside the static table, which may be kept. Reaching
  // end() means no key was equal.
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace i18n

// Defines one function per text, module::name(code), whose body only calls textOf with its own
// enumerator. For example, X(Language, langCity, ...) becomes Language::langCity(code), returning
// textOf(k_Language_langCity, code). A value edited in the list therefore reaches its function
// with no other change.
#define KALVENTO_TEXT_FUNCTION(module, name, defaultText, germanValue, ...) \
  std::string module::name(std::string_view code) { return textOf(k_##module##_##name, code); }
// Expanded after textOf is defined so each generated body can call it; the macro is undefined
// right after so its name goes no further.
KALVENTO_ALL_TEXTS(KALVENTO_TEXT_FUNCTION)
#undef KALVENTO_TEXT_FUNCTION

std::string Language::connectionNotSecure(std::string_view host, std::string_view code) {
  // Fills the first "{}" of the localized sentence with the host as given. "The connection to {}
  // is not secure ..." with host name becomes "The connection to name is not secure ...". A
  // sentence without "{}" comes back unchanged and without the host, and any later "{}" stays as
  // it is.
  std::string text = langConnectionNotSecure(code);
  // find gives npos when there is no placeholder, and std::string::replace at npos would throw
  // std::out_of_range, so the replace is skipped then.
  const auto braces = text.find("{}");
  if (braces != std::string::npos) text.replace(braces, 2, host);
  return text;
}

std::string Language::addressNotOpened(std::string_view address, std::string_view code) {
  // Same single-placeholder fill as connectionNotSecure, here with the address no program opened.
  // In both languages the sentence ends in "{}", so the address stands last, where the user can
  // copy it.
  std::string text = langAddressNotOpened(code);
  const auto braces = text.find("{}");
  if (braces != std::string::npos) text.replace(braces, 2, address);
  return text;
}

// True only when langUpaterLANG, called without a language code, yields "de", which the table
// gives as its German value. "en" or any other result counts as not German.
bool UpdateLanguage::germanInForce() { return langUpaterLANG() == "de"; }
