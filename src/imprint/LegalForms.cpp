#include "imprint/LegalForms.h"

#include <algorithm>
#include <array>
#include <string>

#include "imprint/Folding.h"

namespace imprint {
namespace {

constexpr std::string_view kCommercial = "Handelsregister";
constexpr std::string_view kPartnership = "Partnerschaftsregister";
constexpr std::string_view kCooperatives = "Genossenschaftsregister";
constexpr std::string_view kAssociations = "Vereinsregister";
constexpr std::string_view kCivilLaw = "Gesellschaftsregister";

// The stored values of the companies are those of every earlier version, so
// settings files written by them keep their form. A sole trader or freelancer
// is not in a register (a registered sole trader is an e. K.; the liberal
// professions are not merchants), and the form of the three people is not
// written after any name. Only the capital companies have a share capital
// (§ 5 (1) GmbHG: Stammkapital, also of a UG under § 5a GmbHG; § 6 AktG:
// Grundkapital), the one § 5 (1) Nr. 1 DDG speaks of; the partnerships, the
// cooperative, the association and the people state none.
const LegalFormEntry kForms[] = {
    {"GmbH", "Gesellschaft mit beschränkter Haftung", "Limited liability company", kCommercial,
     Holder::Organisation, true, "eine GmbH", "a GmbH", "Stammkapital"},
    {"UG (haftungsbeschränkt)", "Unternehmergesellschaft (haftungsbeschränkt)",
     "Entrepreneurial company (limited liability)", kCommercial, Holder::Organisation, true,
     "eine UG (haftungsbeschränkt)", "a UG (haftungsbeschränkt)", "Stammkapital"},
    {"AG", "Aktiengesellschaft", "Stock corporation", kCommercial, Holder::Organisation, true,
     "eine AG", "an AG", "Grundkapital"},
    {"GmbH & Co. KG", "Kommanditgesellschaft mit einer GmbH als Komplementärin",
     "Limited partnership with a GmbH as general partner", kCommercial, Holder::Organisation, true,
     "eine GmbH & Co. KG", "a GmbH & Co. KG"},
    {"KG", "Kommanditgesellschaft", "Limited partnership", kCommercial, Holder::Organisation, true,
     "eine KG", "a KG"},
    {"OHG", "Offene Handelsgesellschaft", "General partnership", kCommercial, Holder::Organisation,
     true, "eine OHG", "an OHG"},
    {"e. K.", "Eingetragene Kauffrau / eingetragener Kaufmann", "Registered merchant", kCommercial,
     Holder::Merchant, true, "einen eingetragenen Kaufmann", "a registered merchant"},
    {"eG", "Eingetragene Genossenschaft", "Registered cooperative", kCooperatives,
     Holder::Organisation, true, "eine eG", "a registered cooperative"},
    {"e. V.", "Eingetragener Verein", "Registered association", kAssociations, Holder::Organisation,
     true, "einen eingetragenen Verein", "a registered association"},
    {"PartG", "Partnerschaftsgesellschaft", "Partnership company of liberal professions",
     kPartnership, Holder::Organisation, true, "eine Partnerschaftsgesellschaft",
     "a partnership company"},
    {"PartG mbB", "Partnerschaftsgesellschaft mit beschränkter Berufshaftung",
     "Partnership company with limited professional liability", kPartnership, Holder::Organisation,
     true, "eine PartG mbB", "a PartG mbB"},
    {"eGbR", "Eingetragene Gesellschaft bürgerlichen Rechts", "Registered civil-law partnership",
     kCivilLaw, Holder::Organisation, true, "eine eGbR", "a registered civil-law partnership"},
    {"GbR",
     "Gesellschaft bürgerlichen Rechts",
     "Civil-law partnership",
     {},
     Holder::Organisation,
     true,
     "eine GbR",
     "a civil-law partnership"},
    {"Einzelunternehmen",
     "Einzelunternehmen ohne Registereintrag",
     "Sole trader without register entry",
     {},
     Holder::Person,
     false,
     "ein Einzelunternehmen",
     "a sole trader"},
    {"Freier Beruf",
     "Freier Beruf (freiberuflich tätig)",
     "Freelancer (liberal profession)",
     {},
     Holder::Person,
     false,
     "einen freien Beruf",
     "a freelancer"},
    {"Privatperson",
     "Privatperson",
     "Private person",
     {},
     Holder::Person,
     false,
     "eine Privatperson",
     "a private person"},
};

const std::array<RegisterName, 5> kRegisters{{
    {kCommercial, "Commercial register"},
    {kPartnership, "Partnership register"},
    {kCooperatives, "Register of cooperatives"},
    {kAssociations, "Register of associations"},
    {kCivilLaw, "Register of civil-law partnerships"},
}};

}  // namespace

const std::vector<LegalFormEntry>& legalForms() {
  static const std::vector<LegalFormEntry> forms(std::begin(kForms), std::end(kForms));
  return forms;
}

bool sameLegalForm(std::string_view a, std::string_view b) {
  return foldForComparison(a) == foldForComparison(b);
}

bool endsWithLegalForm(std::string_view name, std::string_view form) {
  const std::string wanted = foldForComparison(form);
  if (wanted.empty()) return false;
  // Only the name's end can hold the form, written with a few more spaces
  // and dots at most: a pasted name of a megabyte is not searched through.
  const std::size_t reach = std::min<std::size_t>(form.size() * 2 + 16, 256);
  for (std::size_t start = name.size() > reach ? name.size() - reach : 0; start < name.size();
       ++start)
    if ((start == 0 || name[start - 1] == ' ') && foldForComparison(name.substr(start)) == wanted)
      return true;
  return false;
}

const LegalFormEntry* legalFormEndingName(std::string_view name) {
  const LegalFormEntry* found = nullptr;
  for (const auto& form : legalForms())
    if (form.writtenAfterName && endsWithLegalForm(name, form.stored) &&
        (!found || form.stored.size() > found->stored.size()))
      found = &form;
  return found;
}

const LegalFormEntry* findLegalForm(std::string_view typedOrStored) {
  const std::string wanted = foldForComparison(typedOrStored);
  if (wanted.empty()) return nullptr;
  for (const auto& form : legalForms())
    if (foldForComparison(form.stored) == wanted) return &form;
  for (const auto& form : legalForms())
    if (foldForComparison(form.germanName) == wanted ||
        foldForComparison(form.englishName) == wanted)
      return &form;
  return nullptr;
}

const std::vector<std::string_view>& legalFormNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> stored;
    for (const auto& form : kForms) stored.push_back(form.stored);
    return stored;
  }();
  return names;
}

const std::vector<RegisterName>& registerNames() {
  static const std::vector<RegisterName> names(kRegisters.begin(), kRegisters.end());
  return names;
}

std::string_view englishRegisterName(std::string_view germanName) {
  for (const auto& name : kRegisters)
    if (name.german == germanName) return name.english;
  return germanName;
}

}  // namespace imprint
