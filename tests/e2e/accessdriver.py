#!/usr/bin/python3
"""Finds controls of the running designer on the accessibility bus by role
and accessible name, as a screen reader does, and reports where they are or
waits for a state of them.

  accessdriver.py find ROLE NAME [--next]    prints "x y width height" on the screen,
                                             then the same of its parent
  accessdriver.py gone ROLE NAME             returns once no such control shows
  accessdriver.py next-is ROLE NAME TEXT     returns once the cell after it in its
                                             row reads TEXT
  accessdriver.py selected ROLE NAME         returns once it is selected (a click
                                             on its row was taken)
  accessdriver.py dump                       prints every showing control

ROLE is the bus's role name ("table cell", "push button", "combo box", ...).
The caller clicks what it finds: an action run through the bus would not
return while a dialog it opens is up.
--next reports the cell after it in its row (the value beside a caption).
find reports a place only once two looks in a row agree on it: a view that
lays its rows out later moves them meanwhile.
--timeout SECONDS (default 30) bounds every wait; exit status 1 with the
reason on the error stream when the state did not come.
"""
import sys
import time

import pyatspi


def matches(obj, role, name):
    try:
        return obj.getRoleName() == role and (name is None or obj.name == name)
    except Exception:  # an object that went away while walking
        return False


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def walk(root):
    # Only what is on the screen: hidden pages and tabs hold the same names.
    # Table cells scrolled out of their view come too (their view shows), so
    # that the caller can scroll them in.
    stack = [root]
    while stack:
        obj = stack.pop()
        if obj is None:
            continue
        try:
            if showing(obj) or obj.getRoleName() == "table cell":
                yield obj
            if not showing(obj) and obj.getRoleName() != "application":
                continue
            stack.extend(obj.getChildAtIndex(i) for i in reversed(range(obj.childCount)))
        except Exception:  # an object that went away while walking
            continue


def everything():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        yield from walk(desktop.getChildAtIndex(i))


def search(role, name):
    for obj in everything():
        if matches(obj, role, name):
            return obj
    return None


def next_cell(obj):
    return obj.parent.getChildAtIndex(obj.getIndexInParent() + 1)


def wait(state, timeout):
    """Polls state() until it gives something other than None."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = state()
        except Exception:  # the tree changed under the walk: look again
            found = None
        if found is not None:
            return found
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def main(argv):
    args = list(argv[1:])
    timeout = 30.0
    if "--timeout" in args:
        at = args.index("--timeout")
        timeout = float(args[at + 1])
        del args[at:at + 2]
    use_next = "--next" in args
    args = [a for a in args if a != "--next"]
    command = args[0] if args else ""

    if command == "find" and len(args) == 3:
        role, name = args[1], args[2]
        last = []

        def settled():
            obj = search(role, name)
            if obj is None:
                return None
            shown = next_cell(obj) if use_next else obj
            box = [shown.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for shown in (shown, shown.parent)]
            now = [(b.x, b.y, b.width, b.height) for b in box]
            if now != last:
                last[:] = now
                return None
            return now

        boxes = wait(settled, timeout)
        if boxes is None:
            print(f'no {role} "{name}" is showing', file=sys.stderr)
            return 1
        for box in boxes:
            print(*box)
        return 0
    if command == "selected" and len(args) == 3:
        role, name = args[1], args[2]

        def selected():
            obj = search(role, name)
            return obj if obj is not None and obj.getState().contains(pyatspi.STATE_SELECTED) else None

        if wait(selected, timeout) is None:
            print(f'the {role} "{name}" is not selected', file=sys.stderr)
            return 1
        return 0
    if command == "gone" and len(args) == 3:
        role, name = args[1], args[2]
        if wait(lambda: True if search(role, name) is None else None, timeout) is None:
            print(f'the {role} "{name}" still shows', file=sys.stderr)
            return 1
        return 0
    if command == "next-is" and len(args) == 4:
        role, name, text = args[1], args[2], args[3]
        seen = []

        def reads():
            obj = search(role, name)
            if obj is None:
                return None
            value = next_cell(obj).name
            seen[:] = [value]
            return True if value == text else None

        if wait(reads, timeout) is None:
            print(f'the cell after {role} "{name}" reads {seen!r}, not "{text}"', file=sys.stderr)
            return 1
        return 0
    if command == "dump" and len(args) == 1:
        for obj in everything():
            try:
                print(f'{obj.getRoleName()}: "{obj.name}"')
            except Exception:
                continue
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
