// The regulated professions the program knows: whether each has a chamber
// its members belong to and whether its liability insurance is compulsory.
#pragma once

#include <string_view>
#include <vector>

namespace imprint {

struct Profession {
  std::string_view name;                 // in English: "lawyer"
  std::vector<std::string_view> titles;  // folded parts of the titles that name it
  bool hasChamber;
  bool compulsoryInsurance;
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
