"""Checks, through the accessibility tree of the running program, that what
the Disclaimer tab's preview shows in place of a page it cannot reach fits in
the preview's box: the notice's heading, text and button lie inside the box
and on no other text of the tab, and each text's last character is inside
its label (a cut label's is not). Prints what it finds; exits 1 on a fault,
2 when there is no notice to check.
  notice_fits.py PREVIEW_NAME
"""
import sys
import time

import pyatspi

TEXT_ROLES = (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "kalvento" in (app.name or "").lower():
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node):
    for child in node:
        if child is None or not showing(child):
            continue
        yield child
        if child.getRole() not in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_EMBEDDED):
            yield from walk(child)


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and
            inner[0] + inner[2] <= outer[0] + outer[2] and
            inner[1] + inner[3] <= outer[1] + outer[3])


def meet(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
            a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


def last_character_shown(label):
    """The label's last character lies inside the label."""
    text = label.queryText()
    if text.characterCount == 0:
        return True
    x, y, w, h = text.getCharacterExtents(text.characterCount - 1, pyatspi.DESKTOP_COORDS)
    return inside((x, y, max(w, 1), max(h, 1)), extents(label))


def main(preview_name):
    app = None
    for _ in range(50):
        app = program()
        if app is not None:
            break
        time.sleep(0.2)
    if app is None:
        print("the program is not on the accessibility bus")
        return 2
    preview = None
    for _ in range(50):
        preview = next((n for n in walk(app) if n.name == preview_name), None)
        parts = [n for n in walk(preview) if n.getRole() in TEXT_ROLES] if preview else []
        if any(p.getRole() == pyatspi.ROLE_PUSH_BUTTON for p in parts):
            break
        time.sleep(0.2)
    else:
        print("the preview shows no notice")
        return 2
    box = extents(preview)
    page = preview.parent
    others = [n for n in walk(page) if n.getRole() in TEXT_ROLES and n not in parts
              and (n.name or "").strip()]
    faults = []
    for part in parts:
        where = extents(part)
        name = (part.name or "").replace("\n", " ")
        print("notice: %s %r at %s" % (part.getRoleName(), name, where))
        if not inside(where, box):
            faults.append("%r leaves the preview's box %s" % (name, box))
        for other in others:
            if meet(where, extents(other)):
                faults.append("%r lies on %r" % (name, other.name))
        if part.getRole() == pyatspi.ROLE_LABEL and not last_character_shown(part):
            faults.append("%r is cut" % name)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
