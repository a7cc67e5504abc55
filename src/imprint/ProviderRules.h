// What the law asks the imprint to state: of every provider its name, address
// and e-mail, and what its legal form adds (imprint/LegalForms); then the
// duties a detail brings (a regulated profession, imprint/Professions; a
// compulsory insurance; a consumer arbitration board).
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

// A kind of provider whose duties are not yet met, and the labels (in the
// program's language) of what it still lacks.
struct MissingItems {
  std::string provider;  // "a GmbH", "eine GmbH"
  std::vector<std::string> labels;
};

// For the contact fields and details given: the provider first, named by its
// legal form ("the provider" without a known one), then each further duty
// that applies, each with the mandatory items still empty; only those with
// something missing. Optional fields are never named. `code` is the
// program's language ("de", "en"; empty means the desktop language).
std::vector<MissingItems> missingItems(const FieldTexts& fields, const CompanyDetailTexts& details,
                                       std::string_view code = {});

// "still missing for a GmbH: Register, Register number; for a regulated
// profession: Chamber"; empty when nothing is missing.
std::string missingSentence(const std::vector<MissingItems>& missing, std::string_view code = {});

// The contact fields the provider must fill in, filled or not, in the
// record's order: what the Imprint tab marks as mandatory.
std::vector<Field> requiredFields(const FieldTexts& fields, const CompanyDetailTexts& details);

}  // namespace imprint
