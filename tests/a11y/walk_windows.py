"""Walks the AT-SPI tree of every window of the running program.

Fails on a focusable or actionable control without a name (its own, or a
label's through a labelled-by relation, as a screen reader reads it), on a
button whose name is a paragraph, on a window named "Untitled", on a
single-line text field of the contact form without a labelled-by relation,
on a field whose description repeats its cue text or its own text (a
screen reader would speak it twice), and on a style chooser, colour
swatch, info line, page preview, language switch or tab that says less than
its role, name, description and state.
"""
import sys
import time

import pyatspi

from program_tree import labels_of, program, spoken_name

# Windows as the program opens them: title, and how to open it from the
# program's accessible tree (None: open at start).
WINDOWS = [
    ("Kalvento", None),
    ("Preferences", ("menu", "Preferences")),
    ("About", ("menu", "About")),
    ("Program description", ("button in", "About", "Program description")),
    ("Check for update", ("menu", "Check for update")),
]

# Containers whose focus a screen reader presents through a child: the
# notebook speaks its selected page tab.
PRESENTED_BY_CHILD = {pyatspi.ROLE_PAGE_TAB_LIST}
# Trees of other processes (the web page) are not the program's controls.
NOT_DESCENDED = {pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_EMBEDDED}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def wait_for(condition, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    return None


def window_named(app, title):
    for window in app:
        if window is not None and (window.name or "").startswith(title):
            return window
    return None


def walk(node, showing_only=True):
    """Every object below node that is showing, depth first."""
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if showing_only and not states.contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        if child.getRole() not in NOT_DESCENDED:
            yield from walk(child, showing_only)


def actions_of(node):
    try:
        return node.queryAction().nActions
    except NotImplementedError:
        return 0


def describe(node):
    return "%s '%s'" % (node.getRoleName(), node.name or "")


# A button's name is a few words; a longer text belongs in its description.
LONGEST_BUTTON_NAME = 60


def check_controls(title, root):
    if (root.name or "").startswith("Untitled"):
        fail("%s: the window is named %r" % (title, root.name))
    checked = 0
    for node in walk(root):
        role = node.getRole()
        focusable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
        if role in PRESENTED_BY_CHILD or not (focusable or actions_of(node) > 0):
            continue
        checked += 1
        if not spoken_name(node):
            fail("%s: %s has no name (path %s)" % (title, describe(node), path_of(node)))
        if role == pyatspi.ROLE_PUSH_BUTTON and len(node.name or "") > LONGEST_BUTTON_NAME:
            fail("%s: the button's name is a paragraph: %s" % (title, describe(node)))
    return checked


def one_named(title, root, role, name):
    """The showing object of that role and name below root, or a failure."""
    found = [n for n in walk(root) if n.getRole() == role and n.name == name]
    if len(found) != 1:
        fail("%s: %d objects of role %s named %r" % (title, len(found), role, name))
        return None
    return found[0]


def attribute(node, key):
    for pair in node.getAttributes() or []:
        name, _, value = pair.partition(":")
        if name == key:
            return value
    return ""


def check_field_descriptions(title, page):
    """A field's description is spoken after its name, cue text and text: it
    must say something else. Each field is given a text to find out."""
    typed = "50667"
    for field in walk(page):
        if not (field.getRole() == pyatspi.ROLE_TEXT
                and field.getState().contains(pyatspi.STATE_SINGLE_LINE)):
            continue
        cue = attribute(field, "placeholder-text")
        if cue and field.description == cue:
            fail("%s: %s describes itself with its cue text %r" % (title, path_of(field), cue))
        editable = field.queryEditableText()
        before = field.queryText().getText(0, -1)
        editable.setTextContents(typed)
        time.sleep(0.3)
        if field.description == typed:
            fail("%s: %s describes itself with its own text" % (title, path_of(field)))
        editable.setTextContents(before)


def path_of(node):
    steps = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        steps.append("%s[%d]" % (node.getRoleName(), node.getIndexInParent()))
        node = node.parent
    return "/".join(reversed(steps))


def check_contact_fields(title, page):
    fields = [n for n in walk(page) if n.getRole() == pyatspi.ROLE_TEXT
              and n.getState().contains(pyatspi.STATE_SINGLE_LINE)]
    for field in fields:
        if not labels_of(field):
            fail("%s: the field %s has no labelled-by relation" % (title, path_of(field)))
    return len(fields)


def check_style_chooser(title, page):
    radios = [n for n in walk(page) if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    if len(radios) != 5:
        fail("%s: %d link style radio buttons, not 5" % (title, len(radios)))
    checked = [r.name for r in radios if r.getState().contains(pyatspi.STATE_CHECKED)]
    if len(checked) != 1:
        fail("%s: %d link styles checked: %s" % (title, len(checked), checked))
    swatches = [n for n in walk(page) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and (n.description or "").startswith("#")]
    if sorted(s.name for s in swatches) != sorted(
            ["Background color", "Text color", "Color for links", "Color for visited links"]):
        fail("%s: colour swatches %s" % (title, [(s.name, s.description) for s in swatches]))


# The Company details tab's groups, as their frames are named.
COMPANY_GROUPS = {"Company and register", "Website", "Regulated profession and insurance",
                  "Consumer disputes"}


def group_of(node):
    """The name of the panel round the control that names a group, if any."""
    node = node.parent
    while node is not None and node.getRole() != pyatspi.ROLE_PAGE_TAB:
        if node.getRole() == pyatspi.ROLE_PANEL and node.name in COMPANY_GROUPS:
            return node.name
        node = node.parent
    return None


def company_fields(page):
    """The page's text fields, check boxes and choices, also those scrolled
    out of view (not showing); a choice with a text of its own (the legal
    form) is its text."""
    for node in walk(page, showing_only=False):
        if not node.getState().contains(pyatspi.STATE_VISIBLE):
            continue
        role = node.getRole()
        if role == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_SINGLE_LINE):
            yield node
        elif role == pyatspi.ROLE_CHECK_BOX:
            yield node
        elif role == pyatspi.ROLE_COMBO_BOX and not any(
                c is not None and c.getRole() == pyatspi.ROLE_TEXT for c in node):
            yield node


def check_company_page(title, page):
    """The legal forms by their full names, a sole trader among them; the
    missing list a notification that calls the complete GmbH the program was
    started with complete; every control in its named group and described
    by its help line."""
    forms = [n for n in walk(page, showing_only=False)
             if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.parent is not None
             and n.parent.parent is not None
             and n.parent.parent.getRole() == pyatspi.ROLE_COMBO_BOX
             and " – " in (n.name or "")]
    names = [f.name for f in forms]
    if "GmbH – Limited liability company" not in names:
        fail("%s: the legal forms are not offered by their full names: %s" % (title, names))
    if not any("sole trader" in n.lower() for n in names):
        fail("%s: no legal form for a sole trader among %s" % (title, names))
    notes = [n for n in walk(page) if n.getRole() == pyatspi.ROLE_NOTIFICATION]
    if len(notes) != 1:
        fail("%s: %d notifications on the page, not the one missing list" % (title, len(notes)))
    elif notes[0].name != "For a GmbH, every mandatory detail is given.":
        fail("%s: a complete GmbH is told %r" % (title, notes[0].name))
    groups = set()
    for node in company_fields(page):
        group = group_of(node)
        if group is None:
            fail("%s: %s is in no named group" % (title, describe(node)))
        groups.add(group)
        if not (node.description or "").strip():
            fail("%s: %s (%s) has no description" % (title, describe(node), spoken_name(node)))
    if groups != COMPANY_GROUPS:
        fail("%s: the fields stand in the groups %s" % (title, sorted(groups)))


def check_main_window(window):
    tabs = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]
    if not tabs:
        fail("Kalvento: no tab list")
        return
    tab_list = tabs[0]
    status = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_STATUS_BAR]
    if not status:
        fail("Kalvento: the info line's strip is not a status bar")
    # Orca speaks a notification when it appears, not a status bar's change.
    if not [n for n in walk(window) if n.getRole() == pyatspi.ROLE_NOTIFICATION]:
        fail("Kalvento: the info line is not a notification")
    for index in range(tab_list.childCount):
        tab_list.querySelection().selectChild(index)
        page = tab_list[index]
        wait_for(lambda: page.getState().contains(pyatspi.STATE_SELECTED))
        time.sleep(1.0)  # the page lays itself out when first shown
        title = "Kalvento, tab '%s'" % page.name
        count = check_controls(title, window)
        fields = check_contact_fields(title, page) if index == 0 else 0
        if index == 0 and fields != 11:
            fail("%s: %d contact fields, not 11" % (title, fields))
        if index == 0:
            switch = one_named(title, page, pyatspi.ROLE_PANEL, "Imprint language")
            if switch is not None and [c.name for c in switch] != ["DE", "EN"]:
                fail("%s: the language switch holds %s" % (title, [c.name for c in switch]))
            one_named(title, page, pyatspi.ROLE_PUSH_BUTTON, "Copy HTML")
        if index == 1:
            check_style_chooser(title, page)
            one_named(title, page, pyatspi.ROLE_PANEL, "Preview of the disclaimer page")
        if index == 2 and not (page.description or "").strip():
            fail("%s: the page's hint is not its tab's description" % title)
        if index == 2:
            check_company_page(title, page)
        check_field_descriptions(title, page)
        print("%s: %d controls, %d contact fields" % (title, count, fields))
    tab_list.querySelection().selectChild(0)


def open_window(app, how):
    kind = how[0]
    if kind == "menu":
        main = window_named(app, "Kalvento")
        items = [n for n in walk(main, showing_only=False)
                 if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == how[1]]
        if not items:
            fail("no menu item '%s'" % how[1])
            return
        items[0].queryAction().doAction(0)
    else:
        owner = window_named(app, how[1])
        buttons = [n for n in walk(owner) if actions_of(n) > 0
                   and (n.name or "").startswith(how[2])]
        if not buttons:
            fail("no control '%s' in %s" % (how[2], how[1]))
            return
        buttons[0].queryAction().doAction(0)


def main():
    app = wait_for(program)
    if app is None:
        print("FAIL: the program does not show on the accessibility bus")
        return 1
    for title, how in WINDOWS:
        if how is not None:
            open_window(app, how)
        window = wait_for(lambda: window_named(app, title))
        if window is None:
            fail("the window '%s' did not open" % title)
            continue
        time.sleep(0.5)
        if title == "Kalvento":
            check_main_window(window)
        else:
            print("%s: %d controls" % (title, check_controls(title, window)))
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
