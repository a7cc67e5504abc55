// What the law asks the imprint to state: of every provider its name and
// address, and what its legal form adds (imprint/LegalForms); then the duties
// a detail brings (a regulated profession, imprint/Professions; a liability
// insurance; a consumer arbitration board). From the same rules: which
// details apply at all, the help line under each, and the law the heading
// cites.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "imprint/CompanyDetails.h"
#include "imprint/ImprintRecord.h"
#include "imprint/LegalForms.h"

namespace imprint {

// How a capital company's capital is called in German: "Stammkapital" for
// a GmbH or UG, "Grundkapital" for an AG, "Kapital" for any other form.
std::string_view germanCapitalName(std::string_view legalForm);

// What liquidation adds to the company line: "in Abwicklung" for an AG,
// "in Liquidation" for every other form; "in liquidation" in English.
std::string_view liquidationSuffix(std::string_view legalForm, bool german);

// The law an imprint answers to: § 5 DDG for a business's website, § 18 (1)
// MStV for a private person's, which serves no business purpose.
enum class ImprintLaw { BusinessSite, PrivateSite };
ImprintLaw imprintLaw(const CompanyDetailTexts& details);

// Whether a detail applies to the provider at all: a share capital and its
// contributions only to a form that has one (or one the program does not
// know), the outstanding total not once every contribution is paid in, the
// arbitration board only when the provider takes part before one. A detail
// that does not apply is neither asked for nor published.
bool detailApplies(CompanyDetail detail, const CompanyDetailTexts& details);

// A kind of provider whose duties are not yet met, and the labels (in the
// program's language) of what it still lacks.
struct MissingItems {
  std::string provider;  // "a GmbH", "eine GmbH"
  std::vector<std::string> labels;
};

// For the contact fields and details given: the provider first, named by its
// legal form ("the provider" without a known one; a trading name without a
// form is a sole trader's, unless representatives or a register are given,
// when the form is asked for), then each further duty that applies, each with
// the mandatory items still empty; only those with something missing.
// Optional fields are never named. `code` is the program's language ("de",
// "en"; empty means the desktop language).
std::vector<MissingItems> missingItems(const FieldTexts& fields, const CompanyDetailTexts& details,
                                       std::string_view code = {});

// "still missing for a GmbH: Register, Register number; for a regulated
// profession: Chamber"; empty when nothing is missing.
std::string missingSentence(const std::vector<MissingItems>& missing, std::string_view code = {});

// The provider as the missing list names it: "a GmbH", "eine GmbH".
std::string providerName(const FieldTexts& fields, const CompanyDetailTexts& details,
                         std::string_view code = {});

// The missing sentence, or, when nothing is missing, that nothing is for
// the provider: "for a GmbH, every mandatory detail is given". What the copy
// message says after "HTML copied; ".
std::string mandatoryStatus(const FieldTexts& fields, const CompanyDetailTexts& details,
                            std::string_view code = {});

// The same as a sentence of its own, as a tab shows it: "Still missing for
// a GmbH: Register number", "For a GmbH, every mandatory detail is given."
std::string mandatoryStatusSentence(const FieldTexts& fields, const CompanyDetailTexts& details,
                                    std::string_view code = {});

// What is recommended though the imprint does not need it: "Recommended:
// Privacy notice address." while the privacy notice's address is empty
// (the privacy paragraph can then point to the notice); empty otherwise.
std::string recommendation(const CompanyDetailTexts& details, std::string_view code = {});

// The help line under a detail, for the form and profession given: a form's
// full name, a register preset by the form or optional without one, the
// authority that licenses the profession, an insurance offered to those
// outside the DL-InfoV, or that a detail does not apply to the form.
std::string detailHelpFor(CompanyDetail detail, const CompanyDetailTexts& details,
                          std::string_view code = {});

// The contact fields the provider must fill in, filled or not, in the
// record's order: what the Imprint tab marks as mandatory.
std::vector<Field> requiredFields(const FieldTexts& fields, const CompanyDetailTexts& details);

}  // namespace imprint
