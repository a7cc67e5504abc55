// The localized texts of the main window, the e-mail check, the menus, the
// about and preferences windows, and the program's web addresses. Each takes
// a language code ("de", "en"; empty means the desktop language).
#pragma once

#include <string>
#include <string_view>

namespace Language {

// Main window.
std::string langImpressum(std::string_view code = {});
std::string langDisclaimer(std::string_view code = {});
std::string langImprint(std::string_view code = {});
std::string langCompany(std::string_view code = {});
std::string langFirstName(std::string_view code = {});
std::string langLastName(std::string_view code = {});
std::string langStreet(std::string_view code = {});
std::string langZIPcode(std::string_view code = {});
std::string langCity(std::string_view code = {});
std::string langCountry(std::string_view code = {});
std::string langPhone(std::string_view code = {});
std::string langContactEmail(std::string_view code = {});
std::string langConsulting(std::string_view code = {});
std::string langHosting(std::string_view code = {});
// The Imprint tab's help lines under the name, consulting and hosting fields.
std::string langHelpNames(std::string_view code = {});
std::string langHelpConsulting(std::string_view code = {});
std::string langHelpHosting(std::string_view code = {});
std::string langPreview(std::string_view code = {});
std::string langEmailCueText(std::string_view code = {});
std::string langCopyHTMLtoClipboardHT(std::string_view code = {});
std::string langHTMLClipboard(std::string_view code = {});
// After a copy of the imprint: "HTML copied", then "; " and what the law
// still asks for, or that every mandatory detail is given.
std::string langHTMLCopied(std::string_view code = {});
// After a copy of the disclaimer link's HTML.
std::string langLinkHTMLClipboard(std::string_view code = {});
std::string langBGColor(std::string_view code = {});
std::string langTextColor(std::string_view code = {});
std::string langLinkColor(std::string_view code = {});
std::string langVisitedLinkColor(std::string_view code = {});
std::string langUseiFrame(std::string_view code = {});
std::string langSelectLinkStyle(std::string_view code = {});
std::string langShowInSafari(std::string_view code = {});
std::string langDisclaimerCopyright(std::string_view code = {});
std::string langSelectColor(std::string_view code = {});

// The company-details tab.
std::string langCompanyDetails(std::string_view code = {});
std::string langCompanyDetailsHint(std::string_view code = {});
std::string langRepresentatives(std::string_view code = {});
std::string langRegisterCourt(std::string_view code = {});
std::string langRegisterNumber(std::string_view code = {});
std::string langVatId(std::string_view code = {});
std::string langSupervisoryAuthority(std::string_view code = {});
std::string langResponsible(std::string_view code = {});
std::string langResponsibleCueText(std::string_view code = {});
std::string langPrivacyUrl(std::string_view code = {});
std::string langPrivacyUrlCueText(std::string_view code = {});
std::string langGroupCompany(std::string_view code = {});
std::string langGroupProfession(std::string_view code = {});
std::string langGroupDisputes(std::string_view code = {});
std::string langLegalForm(std::string_view code = {});
std::string langInLiquidation(std::string_view code = {});
std::string langRegisterType(std::string_view code = {});
std::string langShareCapital(std::string_view code = {});
std::string langOutstandingContributions(std::string_view code = {});
// Whether every cash contribution is paid in, and its two answers.
std::string langContributionsPaidIn(std::string_view code = {});
std::string langPaidInAll(std::string_view code = {});
std::string langPaidInOutstanding(std::string_view code = {});
std::string langBusinessId(std::string_view code = {});
std::string langProfessionTitle(std::string_view code = {});
std::string langProfessionState(std::string_view code = {});
std::string langChamber(std::string_view code = {});
std::string langProfessionRules(std::string_view code = {});
std::string langProfessionRulesUrl(std::string_view code = {});
std::string langInsurer(std::string_view code = {});
std::string langInsuranceScope(std::string_view code = {});
std::string langDisputes(std::string_view code = {});
std::string langDisputeBoard(std::string_view code = {});
std::string langNotStated(std::string_view code = {});
std::string langDisputesNone(std::string_view code = {});
std::string langDisputesBoard(std::string_view code = {});
// "still missing for {}: ", the braces standing for the kind of provider.
std::string langStillMissingFor(std::string_view code = {});
// The same for each further kind after the first.
std::string langAlsoMissingFor(std::string_view code = {});
// After "HTML copied" when nothing the law asks for is missing: "for {},
// every mandatory detail is given", the braces standing for the provider.
std::string langAllMandatoryGivenFor(std::string_view code = {});
// "Recommended: {}.", the braces standing for what is recommended.
std::string langRecommended(std::string_view code = {});
std::string langBusinessIdCueText(std::string_view code = {});
std::string langBusinessIdUnusual(std::string_view code = {});
std::string langVatIdUnusual(std::string_view code = {});
std::string langLegalFormUnknown(std::string_view code = {});

// The Company details tab's website group and its help lines.
std::string langGroupWebsite(std::string_view code = {});
std::string langHelpLegalForm(std::string_view code = {});
std::string langHelpLegalFormUnknown(std::string_view code = {});
std::string langHelpInLiquidation(std::string_view code = {});
std::string langHelpRepresentatives(std::string_view code = {});
std::string langHelpShareCapital(std::string_view code = {});
std::string langHelpOutstandingContributions(std::string_view code = {});
std::string langHelpContributionsPaidIn(std::string_view code = {});
// "Does not apply to {}", the braces standing for the kind of provider.
std::string langDoesNotApplyTo(std::string_view code = {});
std::string langHelpRegisterType(std::string_view code = {});
// The register help line for a form that implies its register, and for one
// that needs none.
std::string langHelpRegisterByForm(std::string_view code = {});
std::string langHelpRegisterOptional(std::string_view code = {});
std::string langHelpRegisterCourt(std::string_view code = {});
std::string langHelpRegisterNumber(std::string_view code = {});
std::string langHelpVatId(std::string_view code = {});
std::string langHelpBusinessId(std::string_view code = {});
std::string langHelpSupervisoryAuthority(std::string_view code = {});
// Which authority supervises a licensed profession.
std::string langHelpAuthorityDoctor(std::string_view code = {});
std::string langHelpAuthorityDentist(std::string_view code = {});
std::string langHelpAuthorityPsychotherapist(std::string_view code = {});
std::string langHelpAuthorityPharmacist(std::string_view code = {});
std::string langHelpAuthorityAlternativePractitioner(std::string_view code = {});
std::string langHelpAuthorityNotary(std::string_view code = {});
std::string langHelpResponsible(std::string_view code = {});
std::string langHelpPrivacyUrl(std::string_view code = {});
std::string langHelpProfessionTitle(std::string_view code = {});
std::string langHelpProfessionState(std::string_view code = {});
std::string langHelpChamber(std::string_view code = {});
std::string langHelpProfessionRules(std::string_view code = {});
std::string langHelpProfessionRulesUrl(std::string_view code = {});
std::string langHelpInsurer(std::string_view code = {});
std::string langHelpInsuranceScope(std::string_view code = {});
// Insurer and scope for those outside the DL-InfoV.
std::string langHelpInsuranceOffered(std::string_view code = {});
std::string langHelpDisputes(std::string_view code = {});
std::string langHelpDisputeBoard(std::string_view code = {});

// Added to the windows later.
std::string langMnuQuit(std::string_view code = {});
// The title of the e-mail check's error box.
std::string langEmailErrorTitle(std::string_view code = {});
std::string langVatIdCueText(std::string_view code = {});
// The preferences window's label of the stored disclaimer address.
std::string langServiceHomepage(std::string_view code = {});
// The disclaimer preview's own page when the service cannot be reached.
std::string langPreviewOfflineTitle(std::string_view code = {});
std::string langPreviewOfflineText(std::string_view code = {});
std::string langPreviewTryAgain(std::string_view code = {});
// ... when its web process has ended (too much memory, no answer, crashed).
std::string langPreviewStoppedTitle(std::string_view code = {});
std::string langPreviewStoppedText(std::string_view code = {});
std::string langPreviewReload(std::string_view code = {});
// The info line at start when the settings file is too large to be read.
std::string langSettingsTooLarge(std::string_view code = {});
// The question before quitting after a failed save, and its three answers.
std::string langQuitUnsavedTitle(std::string_view code = {});
std::string langQuitUnsavedText(std::string_view code = {});
std::string langQuitTrySavingAgain(std::string_view code = {});
std::string langQuitWithoutSaving(std::string_view code = {});
std::string langQuitCancel(std::string_view code = {});
// The preview's context menu entry for a link.
std::string langOpenLinkInBrowser(std::string_view code = {});
// ... and when the server's certificate was refused.
std::string langPreviewNotSecureTitle(std::string_view code = {});
// "{}" stands for the server's name; connectionNotSecure fills it in.
std::string langConnectionNotSecure(std::string_view code = {});
std::string connectionNotSecure(std::string_view host, std::string_view code = {});
// When the desktop has no program for an address; addressNotOpened puts the
// address in for "{}".
std::string langAddressNotOpened(std::string_view code = {});
std::string addressNotOpened(std::string_view address, std::string_view code = {});
// ... when the service answered with a download in place of its page, or
// sent the preview on to an address it does not open.
std::string langPreviewDownloadText(std::string_view code = {});
std::string langPreviewRedirectRefused(std::string_view code = {});
// The about window's line naming the licence.
std::string langLicense(std::string_view code = {});

// E-mail check messages (there are no numbers 3 and 8).
std::string langEmailError1(std::string_view code = {});
std::string langEmailError2(std::string_view code = {});
std::string langEmailError4(std::string_view code = {});
std::string langEmailError5(std::string_view code = {});
std::string langEmailError6(std::string_view code = {});
std::string langEmailError7(std::string_view code = {});
std::string langEmailError9(std::string_view code = {});
std::string langEmailError10(std::string_view code = {});
std::string langEmailError11(std::string_view code = {});
std::string langEmailError12(std::string_view code = {});

// Menus and windows; an "&" in a menu text marks the access key.
std::string langMnuEdit(std::string_view code = {});
std::string langMnuUndo(std::string_view code = {});
std::string langMnuRedo(std::string_view code = {});
std::string langMnuCut(std::string_view code = {});
std::string langMnuCopy(std::string_view code = {});
std::string langMnuPaste(std::string_view code = {});
std::string langMnuDelete(std::string_view code = {});
std::string langMnuSelectAll(std::string_view code = {});
std::string langCopyHTML(std::string_view code = {});
std::string langHelp(std::string_view code = {});
std::string langAbout(std::string_view code = {});
std::string langSettings(std::string_view code = {});
std::string langClose(std::string_view code = {});
std::string langOpenBrelioHomepage(std::string_view code = {});
std::string langMnuProductPage(std::string_view code = {});
std::string langMnuRate(std::string_view code = {});
std::string langMnuMoreApps(std::string_view code = {});
std::string langMnuReportProblem(std::string_view code = {});
std::string langMnuRequestFeature(std::string_view code = {});
std::string langMnuShareThis(std::string_view code = {});
std::string langShareOnFacebook(std::string_view code = {});
std::string langShareOnTwitter(std::string_view code = {});
std::string langLikeOnFacebook(std::string_view code = {});
std::string langFollowOnTwitter(std::string_view code = {});
std::string langPrivacyPolicy(std::string_view code = {});
std::string langAppInfoTextString(std::string_view code = {});
std::string langAppInfoHT(std::string_view code = {});
std::string langClickToClose(std::string_view code = {});
std::string langMailTo(std::string_view code = {});
std::string langOrvikEmail(std::string_view code = {});
std::string langOrvikURL(std::string_view code = {});

// Web addresses.
std::string AppURL(std::string_view code = {});
std::string langProductPage(std::string_view code = {});
std::string langPrivacyPolicyURL(std::string_view code = {});
std::string langAppStoreURL(std::string_view code = {});
std::string langAppURL(std::string_view code = {});
std::string langAppStoreURLShort(std::string_view code = {});
std::string langMoreApps(std::string_view code = {});

}  // namespace Language
