// The toolkit's modal colour picker, behind a seam that tests can answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

// Asks the user for a colour, starting at `initial` (0xRRGGBB), and returns
// the chosen colour without alpha, or nothing when the user cancelled.
std::optional<std::uint32_t> chooseColour(const std::string& title, std::uint32_t initial);

// Replaces the picker (tests answer it themselves). An empty function
// restores the toolkit's picker.
using ColourChooser =
    std::function<std::optional<std::uint32_t>(const std::string& title, std::uint32_t initial)>;
void setColourChooser(ColourChooser chooser);

// A picker colour (components 0..1) as 0xRRGGBB; out-of-range parts are clamped.
std::uint32_t rgbFromComponents(double red, double green, double blue);

}  // namespace ui
