/*
 * Builds a single GTK menu bar from the entries in menuBarEntries and lends it to one application
 * window at a time. installIn moves the bar into a window and adds window actions for the Edit
 * commands that run on that window's focus. release takes the bar and those actions back, and it
 * also runs when the window hides. The enabled state of each Edit item is recomputed whenever the
 * Edit menu opens, once at once and again when the clipboard answers.
 */
#include "ui/menus/MainMenuBar.h"

#include <algorithm>

#include "i18n/AccessKeys.h"
#include "ui/controls/Pictures.h"
#include "ui/menus/EditCommands.h"

MainMenuBar& MainMenuBar::instance() {
  // Lives until the process ends; windows borrow it in turn.
  static MainMenuBar* bar = new MainMenuBar();
  return *bar;
}

MainMenuBar::MainMenuBar() { build(); }

void MainMenuBar::build() {
  for (const menus::MenuEntry& entry : menus::menuBarEntries()) {
    // The part after the first dot is the bare action name; "win.EditCopy" becomes "EditCopy". An
    // action with no dot gives an empty name.
    const std::size_t prefix = entry.action.find('.');
    const std::string action =
        prefix == std::string::npos ? std::string() : entry.action.substr(prefix + 1);
    // Each parent must come before its children in menuBarEntries and must be a Menu or Submenu
    // entry, because shellOf is dereferenced for every child.
    Item& record = items_.emplace_back(Item{entry.name, entry.parent, action, nullptr, nullptr});
    record.widget = makeItem(entry, record);
    if (entry.parent.empty())
      append(*record.widget);
    else
      shellOf(entry.parent)->append(*record.widget);
  }
  // Only the Edit submenu refreshes itself on show; every other item is enabled or disabled by its
  // action alone.
  if (auto* editMenu = item("EditMenu")->get_submenu())
    editMenu->signal_show().connect(sigc::mem_fun(*this, &MainMenuBar::updateEditItems));
  show_all();
}

Gtk::MenuItem* MainMenuBar::makeItem(const menus::MenuEntry& entry, Item& record) {
  using menus::ItemKind;
  // Separators get a name, so itemNames lists them, but they get no caption and no action.
  if (entry.kind == ItemKind::Separator) {
    auto* separator = Gtk::manage(new Gtk::SeparatorMenuItem());
    separator->set_name(entry.name);
    return separator;
  }

  const std::string label = i18n::gtkMnemonic(entry.caption);
  Gtk::MenuItem* widget = nullptr;
  Gtk::AccelLabel* text = nullptr;
  if (entry.icon.empty()) {
    widget = Gtk::manage(new Gtk::MenuItem(label, true));
    // A MenuItem made with a mnemonic caption creates an AccelLabel child; the cast lets the
    // shortcut below be shown on it.
    text = dynamic_cast<Gtk::AccelLabel*>(widget->get_child());
  } else {
    widget = Gtk::manage(new Gtk::MenuItem());
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    record.icon = Gtk::manage(new Gtk::Image());
    text = Gtk::manage(new Gtk::AccelLabel(label, true));
    text->set_xalign(0);
    // Without an accel widget, an AccelLabel that was added by hand would not show the item's
    // shortcut.
    text->set_accel_widget(*widget);
    box->pack_start(*record.icon, Gtk::PACK_SHRINK);
    box->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
    widget->add(*box);
  }
  widget->set_name(entry.name);

  if (entry.kind == ItemKind::Menu || entry.kind == ItemKind::Submenu) {
    // Menus and submenus get an empty shell to receive their children and are not tied to any
    // action.
    widget->set_submenu(*Gtk::manage(new Gtk::Menu()));
    return widget;
  }
  // Shown beside the caption; the application makes it the action's
  // shortcut (ui/menus/MenuActions).
  if (!entry.shortcut.empty() && text) {
    guint key = 0;
    GdkModifierType mods{};
    // A shortcut string GTK cannot parse leaves the key at 0.
    gtk_accelerator_parse(entry.shortcut.c_str(), &key, &mods);
    gtk_accel_label_set_accel(text->gobj(), key, mods);
  }
  if (!entry.icon.empty()) {
    record.widget = widget;
    // The record is already in items_, so setIcon finds it by name and finds its icon.
    setIcon(entry.name, entry.icon);
  }
  // The item follows its action: enabled as the action is, and chosen, it
  // runs the action of the window holding the bar or of the application.
  gtk_actionable_set_action_name(GTK_ACTIONABLE(widget->gobj()), entry.action.c_str());
  return widget;
}

// With duplicate names, only the first item is found.
const MainMenuBar::Item* MainMenuBar::find(std::string_view name) const {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const Item& candidate) { return candidate.name == name; });
  return it == items_.end() ? nullptr : &*it;
}

Gtk::MenuItem* MainMenuBar::item(std::string_view name) const {
  const Item* record = find(name);
  return record ? record->widget : nullptr;
}

Gtk::MenuShell* MainMenuBar::shellOf(std::string_view menu) const {
  Gtk::MenuItem* owner = item(menu);
  return owner ? owner->get_submenu() : nullptr;
}

std::vector<std::string> MainMenuBar::itemNames(std::string_view menu) const {
  std::vector<std::string> names;
  if (Gtk::MenuShell* shell = shellOf(menu))
    for (Gtk::Widget* child : shell->get_children()) names.push_back(child->get_name());
  return names;
}

void MainMenuBar::setIcon(std::string_view name, const std::string& picture) {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const Item& candidate) { return candidate.name == name; });
  // Items built without an icon have no image, so they are skipped silently.
  if (it == items_.end() || !it->icon) return;
  const int scale = it->icon->get_scale_factor();
  // At a scale factor of 2 or more, the picture is fetched at that scale and turned into a surface
  // for it, so it is drawn at full resolution. Otherwise the picture is loaded at its normal size.
  if (scale >= 2) {
    if (auto pixbuf = ui::picture(picture, scale))
      it->icon->set(Gdk::Cairo::create_surface_from_pixbuf(pixbuf, scale, it->icon->get_window()));
  } else {
    it->icon->set(ui::picture(picture));
  }
}

Gtk::Image* MainMenuBar::iconImage(std::string_view name) const {
  const Item* record = find(name);
  return record ? record->icon : nullptr;
}

int MainMenuBar::installIn(Gtk::ApplicationWindow& window, Gtk::Box& box) {
  // The bar can sit in only one container, so it is first released from the window that held it.
  if (window_) release(*window_);
  if (Gtk::Container* parent = get_parent()) parent->remove(*this);
  box.pack_start(*this, Gtk::PACK_SHRINK);
  // Moving the bar to position 0 puts it above anything already packed in the box.
  box.reorder_child(*this, 0);
  show_all();
  window_ = &window;
  // The Edit commands act on the focused text of the window they are
  // chosen or typed in.
  for (const Item& record : items_)
    if (menus::isEditCommand(record.name))
      window.add_action(record.action,
                        [&window, name = record.name] { menus::runEditCommand(name, window); });
  setEditSensitivity();
  // A closed window is destroyed soon after: take the bar back before that.
  windowHidden_ = window.signal_hide().connect([this, &window] { release(window); });
  int minimum = 0, natural = 0;
  get_preferred_height(minimum, natural);
  // The natural height is returned so the caller can add it to the window size, as the extra in
  // scaledWindowSize.
  return natural;
}

void MainMenuBar::release(Gtk::ApplicationWindow& window) {
  // A window that has already lost the bar to another window leaves the bar and its actions alone.
  if (window_ != &window) return;
  windowHidden_.disconnect();
  if (Gtk::Container* parent = get_parent()) parent->remove(*this);
  for (const Item& record : items_)
    if (menus::isEditCommand(record.name)) window.remove_action(record.action);
  window_ = nullptr;
}

void MainMenuBar::updateEditItems() {
  // Runs at once with the last known clipboard state, so the menu never opens with out-of-date
  // items while the clipboard request is pending.
  setEditSensitivity();
  // Paste waits for the clipboard's answer, as GTK's own menus do.
  Gtk::Clipboard::get()->request_targets([this](const std::vector<Glib::ustring>& targets) {
    std::vector<GdkAtom> atoms;
    for (const auto& target : targets) atoms.push_back(gdk_atom_intern(target.c_str(), FALSE));
    // An empty target list means no text, which keeps Paste disabled.
    clipboardHasText_ =
        !atoms.empty() && gtk_targets_include_text(atoms.data(), static_cast<int>(atoms.size()));
    setEditSensitivity();
  });
}

void MainMenuBar::setEditSensitivity() {
  // With no window holding the bar, there is no focus to judge and the actions keep their state.
  if (!window_) return;
  menus::EditContext context = menus::editContextOf(*window_);
  context.clipboardHasText = clipboardHasText_;
  for (const Item& record : items_) {
    // Only the actions this bar added to the window are changed; any other action keeps its own
    // enabled state.
    if (!menus::isEditCommand(record.name)) continue;
    // A disabled action lets its shortcut through to the focused control.
    if (auto action =
            Glib::RefPtr<Gio::SimpleAction>::cast_dynamic(window_->lookup_action(record.action)))
      action->set_enabled(menus::editItemEnabled(record.name, context));
  }
}
