#!/usr/bin/python3
"""Finds a control of the running designer on the accessibility bus by its
role and accessible name, as a screen reader does, and reports where it is.

  accessdriver.py find ROLE NAME [--next]   prints "x y width height" on the screen,
                                            then the same of its parent

ROLE is the bus's role name ("table cell", "push button", "combo box", ...).
The caller clicks it: an action run through the bus would not return while
a dialog it opens is up.
--next reports the cell after it in its row (the value beside a caption).
Waits up to ten seconds for the control to show; exit status 1 with the
reason on the error stream when it does not.
"""
import sys
import time

import pyatspi


def matches(obj, role, name):
    try:
        return obj.getRoleName() == role and obj.name == name
    except Exception:  # an object that went away while walking
        return False


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def search(root, role, name):
    # Only what is on the screen counts: hidden pages and tabs hold the same
    # names. A table cell scrolled out of its view still counts (its view
    # shows), so that the caller can scroll it in.
    stack = [root]
    while stack:
        obj = stack.pop()
        if obj is None:
            continue
        try:
            if matches(obj, role, name) and (showing(obj) or role == "table cell"):
                return obj
            if not showing(obj) and obj.getRoleName() != "application":
                continue
            stack.extend(obj.getChildAtIndex(i) for i in reversed(range(obj.childCount)))
        except Exception:  # an object that went away while walking
            continue
    return None


def find(role, name):
    deadline = time.monotonic() + 10
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            found = search(desktop.getChildAtIndex(i), role, name)
            if found is not None:
                return found
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def main(argv):
    if len(argv) < 4 or argv[1] != "find":
        print(__doc__, file=sys.stderr)
        return 2
    role, name = argv[2], argv[3]
    obj = find(role, name)
    if obj is None:
        print(f'no {role} "{name}" is showing', file=sys.stderr)
        return 1
    if "--next" in argv[4:]:
        parent = obj.parent
        obj = parent.getChildAtIndex(obj.getIndexInParent() + 1)
    # The control's rectangle, then that of the view it sits in.
    for shown in (obj, obj.parent):
        box = shown.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
