#include "ui/controls/DimmedPlaceholders.h"

#include <glib.h>

namespace ui {
namespace {

// Enough to set the placeholders apart while keeping them readable in both
// appearances (about 7:1 for black on white).
constexpr double kPlaceholderOpacity = 0.65;

void colourFromView(Gtk::TextView& view, const Glib::RefPtr<Gtk::TextTag>& tag) {
  Gdk::RGBA colour = view.get_style_context()->get_color(Gtk::STATE_FLAG_NORMAL);
  colour.set_alpha(kPlaceholderOpacity);
  tag->property_foreground_rgba() = colour;
}

Glib::RefPtr<Gtk::TextTag> placeholderTag(Gtk::TextView& view) {
  const auto buffer = view.get_buffer();
  if (auto tag = buffer->get_tag_table()->lookup(kPlaceholderTag)) return tag;
  auto tag = buffer->create_tag(kPlaceholderTag);
  tag->property_style() = Pango::STYLE_ITALIC;
  colourFromView(view, tag);
  view.signal_style_updated().connect([&view, tag] { colourFromView(view, tag); });
  return tag;
}

}  // namespace

void showWithDimmedPlaceholders(Gtk::TextView& view, const std::string& text,
                                const std::vector<imprint::TextSpan>& spans) {
  const auto buffer = view.get_buffer();
  buffer->set_text(text);
  buffer->place_cursor(buffer->begin());  // a screen reader reads it from its start
  if (spans.empty()) return;
  const auto tag = placeholderTag(view);
  for (const auto& span : spans) {
    // The buffer counts characters, the spans count bytes.
    const auto start = g_utf8_pointer_to_offset(text.data(), text.data() + span.offset);
    const auto length = g_utf8_strlen(text.data() + span.offset, span.length);
    buffer->apply_tag(tag, buffer->get_iter_at_offset(start),
                      buffer->get_iter_at_offset(start + length));
  }
}

}  // namespace ui
