// The regulated professions the program knows: whether each has a chamber
// its members belong to, whether its liability insurance is compulsory,
// whether its services fall under the DL-InfoV, and which authority
// licenses it where that is not its chamber.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace imprint {

struct Profession {
  std::string_view name;                 // in English: "lawyer"
  std::vector<std::string_view> titles;  // folded parts of the titles that name it
  bool hasChamber;
  bool compulsoryInsurance;
  // False for the services Art. 2 (2) of Directive 2006/123/EC leaves out
  // (health care, notaries): the DL-InfoV, and with it the insurer and its
  // scope, does not reach them.
  bool servicesInformation = true;
  // Where the activity needs an official licence from an authority other
  // than the chamber (§ 5 (1) Nr. 3 DDG): the supervisory authority's help
  // line, which says which one it is; null where no authority is asked for.
  std::string (*supervisoryAuthorityHelp)(std::string_view code) = nullptr;
};

// Every known profession, "other" last.
const std::vector<Profession>& professions();

// The profession a typed title names: "Rechtsanwältin", "Fachanwalt für
// Steuerrecht" and "Lawyer" are lawyers. A title that names no known
// profession is "other", which asks neither chamber nor insurer. Letter case,
// spaces and dots do not count.
const Profession& professionOf(std::string_view title);

// A state naming Germany ("Deutschland", "Germany", "BRD") the way the
// imprint writes it after "verliehen in" / "conferred in": "der Bundesrepublik
// Deutschland", "the Federal Republic of Germany"; any other as typed.
std::string_view conferringState(std::string_view state, bool german);

}  // namespace imprint
