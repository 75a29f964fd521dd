"""What a screen reader hears of KolvFE over the accessibility bus (AT-SPI).

    screen_reader.py desktop           asks the registry for its desktop, once, so that the
                                       accessibility bus is up before the program starts
    screen_reader.py main PID TITLE        checks the main window of the program with that PID
    screen_reader.py controller PID TITLE  checks its controller dialog
TITLE is a regular expression for the window's title, as the shell scripts keep them.

Prints what it found wrong and exits 1, or prints PASS and exits 0.
"""

import re
import sys
import time

import pyatspi

# A switch drawn as a button, which stays down while on. Qt's bridge has no toggle-button role
# of its own: it is a push button with the checked state.
SWITCH_ROLES = {"push button", "toggle button"}
# One of several choices drawn as buttons.
OPTION_ROLES = {"radio button"}
# A box that is ticked or not, drawn as a box or as a button.
BOX_ROLES = {"check box"} | SWITCH_ROLES
MENU_ROLES = {"menu item", "check menu item"}


class Problems:
    def __init__(self):
        self.found = []

    def check(self, ok, what):
        if not ok:
            self.found.append(what)

    def report(self, what):
        if self.found:
            print(f"FAIL: {what}:\n  " + "\n  ".join(self.found))
            return 1
        print(f"PASS {what}")
        return 0


def is_set(node, state):
    return node.getState().contains(state)


def describe(node):
    return f'{node.getRoleName()} "{node.name}"'


def walk(node, into_lists=False):
    """Every object under node. The entries of a drop-down list (a hundred keys each) are left
    out unless asked for: they are the list's values, not controls of their own."""
    yield node
    if node.getRoleName() == "combo box" and not into_lists:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, into_lists)


def application(pid, timeout=20.0):
    """The program's entry on the desktop, once it has registered."""
    deadline = time.monotonic() + timeout
    desktop = pyatspi.Registry.getDesktop(0)
    while time.monotonic() < deadline:
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    return None


def window(pid, title, timeout=20.0):
    """The program's top-level window whose title matches, once it is showing."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        app = application(pid, max(deadline - time.monotonic(), 0.1))
        if app is not None:
            for index in range(app.childCount):
                top = app.getChildAtIndex(index)
                if top is None or not re.search(title, top.name):
                    continue
                if is_set(top, pyatspi.STATE_SHOWING):
                    return top
        time.sleep(0.1)
    return None


def named(root, name, role=None):
    """The first object under root with that name (and role)."""
    for node in walk(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def check_reachable_named(root, problems):
    """Every control that takes the focus has a name that is not empty."""
    reachable = 0
    for node in walk(root):
        if node is root or not is_set(node, pyatspi.STATE_FOCUSABLE):
            continue
        if not is_set(node, pyatspi.STATE_SHOWING):
            continue
        reachable += 1
        problems.check(
            node.name.strip() != "",
            f"a focusable {node.getRoleName()} in {describe(node.parent)} has no name",
        )
    problems.check(reachable > 0, "no focusable control found")


def check_switch(root, name, roles, checked, problems):
    """A control that is on or off, with one of the roles and the state given."""
    node = named(root, name)
    if node is None:
        problems.check(False, f'no control named "{name}"')
        return None
    problems.check(node.getRoleName() in roles, f"{describe(node)} is not one of {sorted(roles)}")
    problems.check(
        is_set(node, pyatspi.STATE_CHECKED) == checked,
        f"{describe(node)} is {'not ' if checked else ''}checked",
    )
    return node


def wait_checked(node, checked, timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if is_set(node, pyatspi.STATE_CHECKED) == checked:
            return True
        time.sleep(0.05)
    return False


def press_over_the_bus(node, problems):
    """Presses a switch or option through its action, as a screen reader's user does, and sees
    its checked state change."""
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    wanted = next((n for n in ("Toggle", "Press") if n in names), None)
    if wanted is None:
        problems.check(False, f"{describe(node)} offers no toggle action: {names}")
        return
    before = is_set(node, pyatspi.STATE_CHECKED)
    action.doAction(names.index(wanted))
    problems.check(wait_checked(node, not before), f"{describe(node)} did not change on {wanted}")


def entry(combo, index):
    """The text of a drop-down list's entry."""
    for node in walk(combo, into_lists=True):
        if node is not combo and node.getRoleName() == "list" and index < node.childCount:
            return node.getChildAtIndex(index).name
    return None


def check_main(pid, title):
    problems = Problems()
    main = window(pid, title)
    if main is None:
        problems.check(False, f"no window /{title}/ on the accessibility bus")
        return problems.report("main window")
    check_reachable_named(main, problems)

    # The test starts the program with Log on, Close off.
    check_switch(main, "Log", SWITCH_ROLES, True, problems)
    close = check_switch(main, "Close", SWITCH_ROLES, False, problems)
    if close is not None:
        press_over_the_bus(close, problems)

    # A menu entry that is ticked or not; the test starts the program with it off.
    check_switch(main, "Use Background Graphic", MENU_ROLES, False, problems)

    games = named(main, "Game", "combo box")
    problems.check(games is not None, 'the game list is not a combo box named "Game"')
    # The test starts the program on the third game.
    game = entry(games, 2) if games is not None else None
    problems.check(bool(game), "the game list has no third game")

    shot = named(main, "Screenshot")
    if shot is None:
        problems.check(False, 'no screenshot area named "Screenshot"')
    else:
        problems.check(shot.getRoleName() == "image", f"{describe(shot)} is not an image")
        wanted = f"Screenshot of {game}"
        problems.check(
            shot.description == wanted,
            f'the screenshot is described as "{shot.description}", not "{wanted}"',
        )
    return problems.report("main window")


def check_controller(pid, title):
    problems = Problems()
    dialog = window(pid, title)
    if dialog is None:
        problems.check(False, f"no window /{title}/ on the accessibility bus")
        return problems.report("controller dialog")
    check_reachable_named(dialog, problems)

    for name in ("Coin 1", "Test", "Service"):
        problems.check(named(dialog, name, "combo box") is not None, f'no key list "{name}"')
    for button in range(1, 14):
        name = f"Auto Fire Button {button}"
        box = check_switch(dialog, name, BOX_ROLES, False, problems)
        if box is not None:
            problems.check(box.description != "", f"{describe(box)} has no description")

    # The options are heard as "Player 1" and "Player 2". Choosing the second over the bus
    # leaves the first.
    first = check_switch(dialog, "Player 1", OPTION_ROLES, True, problems)
    second = check_switch(dialog, "Player 2", OPTION_ROLES, False, problems)
    if first is not None and second is not None:
        press_over_the_bus(second, problems)
        problems.check(wait_checked(first, False), f"{describe(first)} stays checked")
    return problems.report("controller dialog")


def bring_up_desktop():
    desktop = pyatspi.Registry.getDesktop(0)
    if desktop is None or desktop.getRoleName() != "desktop frame":
        print("FAIL: the registry gave no desktop")
        return 1
    print(f"desktop up, {desktop.childCount} applications")
    return 0


def main(argv):
    if argv[1:] == ["desktop"]:
        return bring_up_desktop()
    if len(argv) == 4 and argv[1] in ("main", "controller"):
        check = check_main if argv[1] == "main" else check_controller
        return check(int(argv[2]), argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
