// The main window's disclaimer tab: the link colours, the link style chooser,
// the link HTML and address, and the page preview.
#include <gtkmm.h>

#include <array>

#include "disclaimer/LinkColours.h"
#include "disclaimer/LinkSnippet.h"
#include "disclaimer/StyleChooserPaint.h"
#include "i18n/Language.h"
#include "imprint/Module1.h"
#include "platform/AddressOpener.h"
#include "ui/controls/HtmlClipboard.h"
#include "ui/controls/SinglePress.h"
#include "ui/controls/StyleTile.h"
#include "ui/controls/StyleTilePainter.h"
#include "ui/dialogs/ColourChooser.h"
#include "ui/layout/Fonts.h"
#include "ui/look/CairoColour.h"
#include "ui/windows/Window1.h"

using ui::B;
using ui::L;
using ui::R;
using ui::T;

std::uint32_t Window1::Color1 = disclaimer::kInitialColours[0];
std::uint32_t Window1::Color2 = disclaimer::kInitialColours[1];
std::uint32_t Window1::Color3 = disclaimer::kInitialColours[2];
std::uint32_t Window1::Color4 = disclaimer::kInitialColours[3];
std::string Window1::Farbe;

namespace {

ui::Rect toRect(const disclaimer::WindowRect& r) { return {r.left, r.top, r.width, r.height}; }

void makeLabel(Gtk::Label& label, const std::string& text) {
  label.set_text(text);
  label.set_xalign(0);
}

}  // namespace

void Window1::buildDisclaimerTab() {
  auto& page = disclaimerPage_;

  iFramename.set_placeholder_text("Enter iFrame Name");
  iFramename.set_text("MyFrame");
  iFramename.set_width_chars(1);
  iFramename.set_no_show_all(true);  // hidden until "Use iFrame" is checked
  // Each rectangle below as designed, then the one shown on Linux, where the
  // control's Open handler makes it 35 pixels high for GTK's controls.
  page.place(iFramename, {201, 685, 233, 22}, {201, 680, 233, 35}, L | B);
  iFramename_Open();

  cbiFrame.set_label(Language::langUseiFrame());
  page.place(cbiFrame, {40, 686, 154, 20}, L | B);

  taHTML.set_wrap_mode(Gtk::WRAP_CHAR);
  taHTMLScroll.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
  taHTMLScroll.set_shadow_type(Gtk::SHADOW_IN);
  taHTMLScroll.add(taHTML);
  page.place(taHTMLScroll, {40, 606, 557, 64}, L | R | B);

  lbPreview.set_text(Language::langPreview());
  lbPreview.set_justify(Gtk::JUSTIFY_CENTER);
  ui::setFont(lbPreview, 16, true);
  page.place(lbPreview, {40, 39, 599, 27}, L | T);

  placeLinkColours();
  makeLabel(lbHTMLCode, "HTML Code");
  ui::setFont(lbHTMLCode, 10);
  page.place(lbHTMLCode, {40, 586, 517, 20}, L | B);
  placeStyleChooser();
  placePagePreview();

  tfURL.set_width_chars(1);
  tfURL.set_activates_default(true);
  // The address field gives the browser button 15 pixels of its width.
  page.place(tfURL, {40, 806, 427, 22}, {40, 796, 412, 35}, L | R | B);
  tfURL_Open();

  PushButton1.set_label(Language::langShowInSafari());
  PushButton1.set_can_default(true);  // the window's default button: see the constructor
  page.place(PushButton1, {480, 806, 160, 22}, {465, 796, 175, 35}, R | B);
  PushButton1_Open();

  connectDisclaimerHandlers();
}

void Window1::placeLinkColours() {
  struct ColourRow {
    ui::ColourSwatch& swatch;
    ui::Rect swatchRect;
    void (Window1::*open)();
    Gtk::Label& label;
    std::string text;
    ui::Rect labelRect;
  };
  // clang-format off
  const ColourRow rows[] = {
      {raColor1, {40, 503, 24, 24}, &Window1::raColor1_Open,
       lbColorBG, Language::langBGColor(), {74, 505, 244, 20}},
      {raColor2, {345, 503, 24, 24}, &Window1::raColor2_Open,
       lbColorText, Language::langTextColor(), {380, 505, 250, 20}},
      {raColor3, {40, 547, 24, 24}, &Window1::raColor3_Open,
       lbColorLink, Language::langLinkColor(), {74, 549, 244, 20}},
      {raColor4, {345, 547, 24, 24}, &Window1::raColor4_Open,
       lbColorVisited, Language::langVisitedLinkColor(), {380, 549, 250, 20}},
  };
  // clang-format on
  for (const auto& row : rows) {
    disclaimerPage_.place(row.swatch, row.swatchRect, L | B);
    (this->*row.open)();
    makeLabel(row.label, row.text);
    disclaimerPage_.place(row.label, row.labelRect, L | B);
  }
}

// The group box, then its samples and frames, each frame above its sample.
void Window1::placeStyleChooser() {
  auto& page = disclaimerPage_;
  gbLinkStyle.set_label(Language::langSelectLinkStyle());
  page.place(gbLinkStyle, {39, 724, 600, 69}, L | R | B);
  page.place(cvLinkStyleBackground, {42, 745, 594, 45}, L | R | B);
  const auto& samples = disclaimer::kStyleSamples;
  const std::array<Gtk::DrawingArea*, 4> tiles{&cvType1, &cvType2, &cvType3, &cvType4};
  const auto frames = styleFrames();
  for (int tile = 1; tile <= 4; ++tile) {
    Gtk::DrawingArea& canvas = *tiles[tile - 1];
    canvas.add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK | Gdk::BUTTON_PRESS_MASK);
    page.place(canvas, toRect(samples[tile].sample), L | B);
  }
  for (int style = 0; style <= 4; ++style)
    frames[style]->isHighlighted = samples[style].framedAtStart;
  lbHaftung.label().set_text(disclaimer::kTextSampleText);
  lbHaftung.label().set_xalign(0);
  {
    Pango::AttrList attributes;
    const ui::Channels c = ui::channelsOf(disclaimer::kTextSampleColour);
    auto colour = Pango::Attribute::create_attr_foreground(c.red16(), c.green16(), c.blue16());
    attributes.insert(colour);
    lbHaftung.label().set_attributes(attributes);
  }
  // Inside its frame, whose 4-pixel pen covers the sample's edges.
  ui::fitText(lbHaftung.label(), {128, 20});
  auto placeFrame = [&](int style) {
    page.place(*frames[style], toRect(samples[style].frame), L | B);
  };
  placeFrame(4);
  page.place(lbHaftung, toRect(samples[0].sample), L | B);
  placeFrame(3);
  placeFrame(1);
  placeFrame(2);
  placeFrame(0);
}

// The page preview inside its one-pixel frame, the copy button and the
// service's copyright line below it.
void Window1::placePagePreview() {
  auto& page = disclaimerPage_;
  // Drawn on the page itself, so the viewer (placed above it) is never hidden
  // by a window of the canvas's own.
  gtk_widget_set_has_window(GTK_WIDGET(Canvas1.gobj()), false);
  page.place(Canvas1, {40, 70, 600, 387}, L | T | R | B);
  page.place(HTMLViewer1, {41, 71, 598, 385}, L | T | R | B);

  cvClipboard.add_events(Gdk::BUTTON_PRESS_MASK);
  cvClipboard.set_tooltip_text(Language::langCopyHTMLtoClipboardHT());
  page.place(cvClipboard, {608, 606, 32, 32}, R | B);

  Label1.set_text(Language::langDisclaimerCopyright());
  Label1.set_line_wrap(true);
  Label1.set_justify(Gtk::JUSTIFY_CENTER);
  Label1.set_yalign(0);  // a long text grows downwards from the design top
  ui::setFont(Label1, 11);
  page.place(Label1, {40, 462, 597, 35}, L | R | B);
}

void Window1::connectDisclaimerHandlers() {
  using Paint = bool (Window1::*)(const Cairo::RefPtr<Cairo::Context>&);
  const std::pair<Gtk::Widget*, Paint> painters[] = {
      {&Canvas1, &Window1::Canvas1_Paint},
      {&cvType1, &Window1::cvType1_Paint},
      {&cvType2, &Window1::cvType2_Paint},
      {&cvType3, &Window1::cvType3_Paint},
      {&cvType4, &Window1::cvType4_Paint},
      {&cvLinkStyleBackground, &Window1::cvLinkStyleBackground_Paint},
  };
  for (const auto& [control, paint] : painters)
    control->signal_draw().connect(sigc::mem_fun(*this, paint));

  struct Crossing {
    Gtk::Widget* control;
    bool (Window1::*enter)();
    bool (Window1::*exit)();
  };
  const Crossing crossings[] = {
      {&cvType1, &Window1::cvType1_MouseEnter, &Window1::cvType1_MouseExit},
      {&cvType2, &Window1::cvType2_MouseEnter, &Window1::cvType2_MouseExit},
      {&cvType3, &Window1::cvType3_MouseEnter, &Window1::cvType3_MouseExit},
      {&cvType4, &Window1::cvType4_MouseEnter, &Window1::cvType4_MouseExit},
  };
  for (const auto& [control, enter, exit] : crossings) {
    control->signal_enter_notify_event().connect(sigc::hide(sigc::mem_fun(*this, enter)));
    control->signal_leave_notify_event().connect(sigc::hide(sigc::mem_fun(*this, exit)));
  }

  const std::pair<Gtk::Widget*, bool (Window1::*)()> presses[] = {
      {&raColor1, &Window1::raColor1_MouseDown},       {&raColor2, &Window1::raColor2_MouseDown},
      {&raColor3, &Window1::raColor3_MouseDown},       {&raColor4, &Window1::raColor4_MouseDown},
      {&cvClipboard, &Window1::cvClipboard_MouseDown}, {&cvType1, &Window1::cvType1_MouseDown},
      {&cvType2, &Window1::cvType2_MouseDown},         {&cvType3, &Window1::cvType3_MouseDown},
      {&cvType4, &Window1::cvType4_MouseDown},         {&lbHaftung, &Window1::lbHaftung_MouseDown},
  };
  for (const auto& [control, press] : presses)
    ui::onSinglePress(*control, sigc::mem_fun(*this, press));

  cbiFrame.signal_toggled().connect(sigc::mem_fun(*this, &Window1::cbiFrame_Action));
  iFramename.signal_changed().connect(sigc::mem_fun(*this, &Window1::iFramename_TextChange));
  PushButton1.signal_clicked().connect(sigc::mem_fun(*this, &Window1::PushButton1_Action));
}

void Window1::MakeFarbe() {
  Farbe = disclaimer::colourList({Color1, Color2, Color3, Color4});
  showSamplesOnPageColour();
  showLink(disclaimer::kTextLinkStyle);
}

void Window1::MakeStyleHTML(int style) {
  Farbe = disclaimer::colourList({Color1, Color2, Color3, Color4});
  if (style == disclaimer::kTextLinkStyle) {
    MakeFarbe();
    return;
  }
  showLink(style);
}

// The address field, the snippet and the preview, built anew from the
// current colour list; whatever the user edited in them is replaced.
void Window1::showLink(int style) {
  const std::string address = disclaimer::linkAddress(Farbe);
  tfURL.set_text(address);
  const std::string content = disclaimer::linkContent(style, Language::langDisclaimer());
  const auto buffer = taHTML.get_buffer();
  buffer->set_text(
      disclaimer::snippet(address, content, cbiFrame.get_active(), iFramename.get_text().raw()));
  buffer->place_cursor(buffer->begin());  // a screen reader reads it from its start
  HTMLViewer1.loadAddress(tfURL.get_text());
}

bool Window1::pickColour(ui::ColourSwatch& swatch, std::uint32_t& colour) {
  if (auto chosen = ui::chooseColour(Language::langSelectColor(), colour)) colour = *chosen;
  swatch.setFillColour(colour);
  MakeFarbe();
  return false;
}

void Window1::showSamplesOnPageColour() {
  cvLinkStyleBackground.queue_draw();
  for (cvHighlight* frame : styleFrames()) {
    frame->pageColour = Color1;
    frame->queue_draw();
  }
  // The samples' focus indicator shows on what lies behind it, whatever the
  // window's appearance: the page colour, or a tile's own fill.
  const bool darkPage = ui::isDarkColour(Color1);
  lbHaftung.setFocusOnDark(darkPage);
  cvType4.setFocusOnDark(darkPage);
  cvType1.setFocusOnDark(false);
  cvType3.setFocusOnDark(false);
}

bool Window1::cvLinkStyleBackground_Paint(const Cairo::RefPtr<Cairo::Context>& cr) {
  ui::setSourceColour(cr, Color1);
  cr->paint();
  return true;
}

void Window1::cbiFrame_Action() {
  iFramename.set_visible(cbiFrame.get_active());
  MakeFarbe();
}

void Window1::PushButton1_Action() {
  const std::string address = tfURL.get_text();
  if (!address.empty()) platform::openAddress(address);
}

void Window1::iFramename_Open() { disclaimerPage_.useLinuxRect(iFramename); }

void Window1::tfURL_Open() {
  tfURL.set_text(disclaimer::linkAddress(Farbe));
  disclaimerPage_.useLinuxRect(tfURL);
}

void Window1::PushButton1_Open() { disclaimerPage_.useLinuxRect(PushButton1); }

bool Window1::cvClipboard_MouseDown() {
  copyLinkSnippet();
  return false;
}

void Window1::copyLinkSnippet() {
  // As text/html too, so that a rich editor pastes a working link; a code
  // field takes the plain text.
  ui::copyHtmlToClipboard(taHTML.get_buffer()->get_text());
  Module1::ShowInfoLine(Language::langLinkHTMLClipboard());
}

bool Window1::Canvas1_Paint(const Cairo::RefPtr<Cairo::Context>& cr) {
  // A one-pixel frame round the page preview, in the canvas's text colour.
  const Gdk::RGBA colour = Canvas1.get_style_context()->get_color(Canvas1.get_state_flags());
  const auto outline =
      disclaimer::tileOutline(Canvas1.get_allocated_width(), Canvas1.get_allocated_height());
  cr->set_source_rgb(colour.get_red(), colour.get_green(), colour.get_blue());
  cr->set_line_width(1);
  cr->rectangle(outline.x, outline.y, outline.width, outline.height);
  cr->stroke();
  return false;
}

bool Window1::chooseStyle(int style) {
  const auto frames = styleFrames();
  for (int i = 0; i < 5; ++i) {
    frames[i]->isHighlighted = i == style;
    frames[i]->queue_draw();
  }
  styleChooserChanged();
  MakeStyleHTML(style);
  return false;
}

bool Window1::paintTile(const Cairo::RefPtr<Cairo::Context>& cr, int tile) {
  Gtk::DrawingArea* tiles[] = {&cvType1, &cvType2, &cvType3, &cvType4};
  ui::paintStyleTile(cr, *tiles[tile - 1], tile, Module1::ButtonText);
  return false;
}

bool Window1::tilePointer(Gtk::DrawingArea& tile, bool entering) {
  Module1::ButtonText = entering ? disclaimer::kTileWordUnderPointer : disclaimer::kTileWordAtRest;
  tile.queue_draw();
  return false;
}
