// What a text the user typed becomes in the imprint: the HTML it is published
// as, and the text a browser shows of that HTML, which the preview shows.
//
// A field may format a word: the tags b, strong, i, em, u, sub, sup and br,
// and a link (`<a href="…">`) to an http, https or mailto address with no
// other attribute, are kept. Every other "<" and ">" is text, and so is an
// "&" that does not begin a well-formed character reference: a comment, a
// script, an unknown tag such as an address in angle brackets
// ("<info@example.com>") or an event attribute are published as the letters
// typed, never as markup.
#pragma once

#include <string>
#include <string_view>

namespace imprint {

// A line feed, carriage return (a CR LF pair counting once) or tab becomes a
// space; every other control character (C0, DEL, C1) is left out. What the
// settings file stores is not changed: this is only what is published.
std::string withoutControlCharacters(std::string_view text);

// The text as HTML, without control characters. Kept tags are written in
// their plain form ("<b>", "<br>", `<a href="…">`); a closing tag counts
// only for the innermost formatting still open, and what the text leaves
// open is closed at its end, so that no formatting reaches past it. A
// character reference is well-formed when it ends in ";" and names one of
// HTML 4's entities ("&amp;", "&auml;") or, in decimal or hexadecimal, a
// character that is not a control character; it is written as typed.
std::string fieldHtml(std::string_view text);

// What a browser shows of fieldHtml(text): the text without the kept tags, a
// <br> as a line feed, a character reference as its character.
std::string fieldShownText(std::string_view text);

}  // namespace imprint
