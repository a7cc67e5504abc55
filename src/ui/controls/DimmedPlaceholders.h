// The imprint preview's placeholders drawn dimmed and in italics, so that
// they read as "not filled in" rather than as text of the imprint.
#pragma once

#include <gtkmm/textview.h>

#include <string>
#include <vector>

#include "imprint/EmptyFields.h"

namespace ui {

// Replaces the view's text, puts the cursor at its start and dims the given
// byte spans of it. The dimmed
// colour is the view's own text colour, partly transparent, so it follows
// the light or dark appearance.
void showWithDimmedPlaceholders(Gtk::TextView& view, const std::string& text,
                                const std::vector<imprint::TextSpan>& spans);

// The name of the tag the spans carry, for tests.
inline constexpr const char* kPlaceholderTag = "placeholder";

}  // namespace ui
