#!/usr/bin/python3
"""Walks what a screen reader sees of Quorvale: the main window, a practice
window and the pop-up, through AT-SPI, as a pupil who listens would meet them.

    a11y_check.py PROGRAM [--course DIR]

Starts PROGRAM on a data folder of its own, finds it on the accessibility
desktop, presses through it with the controls' own AT-SPI actions and checks
roles, names, selected states and values. Prints a summary per window and
every offending object, and exits 1 when any check failed. Run it inside
with-atspi.sh, with Debian's python3 and python3-pyatspi.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is missing (scripts/install-dependencies.sh installs it)", file=sys.stderr)
    sys.exit(77)

# The whole walk, and the program's own end after it: together below
# ctest's limit for the test.
WALK_SECONDS = 35
END_SECONDS = 15
# One thing to appear: the program, a window, a page.
APPEAR_SECONDS = 15

TIME_PATTERN = re.compile(r"^\d+:\d{1,2}:\d{1,2}$")
DOCUMENT_ROLES = ("document web", "document frame")
PRESS_ACTIONS = ("press", "click", "activate", "jump")
STOP_SIGNALS = (signal.SIGALRM, signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


class WalkStopped(BaseException):
    """The walk ran out of time or was interrupted: it ends the program and reports."""


# Why the walk was stopped; also read where a library may have swallowed the exception.
stopped = []


def on_stop(signum, frame):
    stopped.append("ran out of time (%d s)" % WALK_SECONDS if signum == signal.SIGALRM
                   else "was interrupted (%s)" % signal.Signals(signum).name)
    raise WalkStopped()


def stop_if_asked():
    if stopped:
        raise WalkStopped()


# --- Reading the tree -------------------------------------------------------

def safe(call, default=None):
    """AT-SPI calls fail when an object goes away under them."""
    stop_if_asked()
    try:
        return call()
    except Exception:
        stop_if_asked()
        return default


def role_of(acc):
    return safe(acc.getRoleName, "?")


def name_of(acc):
    return (safe(lambda: acc.name, "") or "").strip()


def description_of(acc):
    return (safe(lambda: acc.description, "") or "").strip()


def state_set(acc):
    return safe(acc.getState)


def has_state(acc, state):
    states = state_set(acc)
    return bool(states and states.contains(state))


def showing(acc):
    return has_state(acc, pyatspi.STATE_SHOWING)


def focus_stop(acc):
    return has_state(acc, pyatspi.STATE_FOCUSABLE) and showing(acc)


def children_of(acc):
    count = safe(lambda: acc.childCount, 0) or 0
    kids = []
    for i in range(count):
        kid = safe(lambda: acc.getChildAtIndex(i))
        if kid is not None:
            kids.append(kid)
    return kids


def shown_text(acc):
    text = safe(acc.queryText)
    if text is None:
        return None
    return (safe(lambda: text.getText(0, -1), "") or "").strip()


def describe(acc):
    text = "%s %r" % (role_of(acc), name_of(acc))
    description = description_of(acc)
    if description:
        text += " (description %r)" % description
    return text


def walk(acc, path=(), inside_document=False):
    """Yields (object, path, inside a web document) for every shown object."""
    here = path + (acc,)
    yield acc, here, inside_document
    document = inside_document or role_of(acc) in DOCUMENT_ROLES
    for kid in children_of(acc):
        if showing(kid):
            yield from walk(kid, here, document)


def where(path):
    """The chain of named ancestors, for finding an offender in the code."""
    named = ["%s %r" % (role_of(a), name_of(a)) for a in path[:-1] if name_of(a)]
    return " > ".join(named[-3:]) if named else "(window)"


def find(root, predicate):
    return [acc for acc, _, _ in walk(root) if safe(lambda: predicate(acc), False)]


def wait_for(probe, seconds=APPEAR_SECONDS):
    """Polls probe until it gives something; None when the time is up."""
    deadline = time.monotonic() + seconds
    while True:
        found = safe(probe)
        if found:
            return found
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def press(acc):
    """Does the control's press (or click) action, as a screen reader does."""
    action = safe(acc.queryAction)
    if action is None:
        return False
    names = [(safe(lambda: action.getName(i), "") or "").lower() for i in range(action.nActions)]
    for wanted in PRESS_ACTIONS:
        if wanted in names:
            return bool(safe(lambda: action.doAction(names.index(wanted)), False))
    return False


# --- The checks -------------------------------------------------------------

class Report:
    def __init__(self):
        self.failures = []
        self.passed = 0
        self.summary = []
        self.notes = []
        self.program_messages = []

    def check(self, window, ok, message):
        failure = "%s: %s" % (window, message)
        if ok:
            self.passed += 1
        elif failure not in self.failures:
            # Once is enough for an object met again on another page.
            self.failures.append(failure)
        return ok

    def fail(self, window, message):
        return self.check(window, False, message)

    def count(self, window, root):
        objects = stops = 0
        for acc, _, _ in walk(root):
            objects += 1
            if focus_stop(acc):
                stops += 1
        self.summary.append("%-15s %4d objects shown, %3d focus stops" % (window, objects, stops))


def check_focus_stops_named(report, window, root):
    """Every focus stop outside the question page's own content has a name."""
    unnamed = [(acc, path) for acc, path, in_document in walk(root)
               if not in_document and focus_stop(acc) and not name_of(acc)]
    for acc, path in unnamed:
        report.fail(window, "focus stop without a name: %s, under %s" % (describe(acc), where(path)))
    if not unnamed:
        report.passed += 1


def check_one_selected(report, window, items, what):
    selected = [acc for acc in items if has_state(acc, pyatspi.STATE_SELECTED)]
    report.check(window, len(selected) == 1,
                 "%s: %d of %d selected, should be exactly one (%s)"
                 % (what, len(selected), len(items), ", ".join(describe(a) for a in items) or "none"))


def check_role(report, window, acc, role, what):
    report.check(window, role_of(acc) == role, "%s should be a %r: %s" % (what, role, describe(acc)))


def check_main_window(report, root):
    window = "main window"
    check_focus_stops_named(report, window, root)

    # Subject tabs and Help: page tabs, one of them selected.
    helps = find(root, lambda a: name_of(a) == "Help" and role_of(a) != "label")
    if not helps:
        report.fail(window, "no control named 'Help' (the Help tab)")
    for acc in helps:
        check_role(report, window, acc, "page tab", "the Help tab")
    tabs = find(root, lambda a: role_of(a) == "page tab")
    report.check(window, len(tabs) >= 2, "expected the subject tabs and Help as page tabs, found %d page tabs"
                 % len(tabs))
    if tabs:
        check_one_selected(report, window, tabs, "tabs")

    # Topics: a list of list items, one selected.
    lists = find(root, lambda a: role_of(a) == "list"
                 and any(role_of(k) == "list item" for k in children_of(a) if showing(k)))
    if report.check(window, len(lists) == 1, "expected one list holding the topics as list items, found %d"
                    % len(lists)):
        items = [k for k in children_of(lists[0]) if showing(k) and role_of(k) == "list item"]
        check_one_selected(report, window, items, "topics")
    else:
        topics = find(root, lambda a: description_of(a) == "Click to select topic")
        for acc in topics:
            report.fail(window, "a topic should be a 'list item' of a 'list': %s" % describe(acc))

    # The report card's section bars, opened through the toolbar.
    report_button = find(root, lambda a: role_of(a) == "push button" and "Report" in name_of(a))
    if not report.check(window, bool(report_button), "no push button for the report card (named with 'Report')"):
        return
    if not report.check(window, press(report_button[0]), "the report card's button has no press action: %s"
                        % describe(report_button[0])):
        return
    sections = ("Overall Results", "Topical Results", "Trend Analysis")
    bars = wait_for(lambda: find(root, lambda a: name_of(a) in sections))
    if not report.check(window, bool(bars), "the report card's section bars did not show"):
        return
    check_focus_stops_named(report, window, root)
    for title in sections:
        named = [acc for acc in bars if name_of(acc) == title]
        if report.check(window, bool(named), "no section bar %r on the report card" % title):
            # A caption inside a bar may carry the same name: the bar is the outer one.
            check_role(report, window, named[0], "push button", "the section bar %r" % title)

    # The About page's link, through the Help tab.
    if helps and press(helps[0]):
        links = wait_for(lambda: find(root, lambda a: "Go to Quorvale home page"
                         in (name_of(a), description_of(a)) or role_of(a) == "link"))
        if report.check(window, bool(links), "the About page's link did not show after pressing Help"):
            check_focus_stops_named(report, window, root)
            check_role(report, window, links[0], "link", "the About page's web link")
    else:
        report.fail(window, "the Help tab could not be pressed, so the About page was not checked")


def answer_boxes(root):
    return [acc for acc, _, in_document in walk(root)
            if not in_document and has_state(acc, pyatspi.STATE_EDITABLE) and role_of(acc) in ("text", "entry")]


# The status strip's values, by the hint that tells what each is.
VALUE_HINTS = {
    "Clock": "the clock",
    "Your score": "the score",
    "Number of questions answered": "the answered count",
    "Total number of questions": "the total",
}


def check_answer_boxes(report, window, root):
    """The boxes are named by their row, in order; returns how many there are."""
    boxes = answer_boxes(root)
    if report.check(window, bool(boxes), "no answer box found"):
        for index, acc in enumerate(boxes):
            expected = "Answer (%s)" % chr(ord("a") + index)
            report.check(window, name_of(acc) == expected,
                         "answer box %d should be named %r: %s" % (index + 1, expected, describe(acc)))
    return len(boxes)


def check_practice_window(report, root):
    window = "practice window"
    check_focus_stops_named(report, window, root)

    boxes = check_answer_boxes(report, window, root)

    for hint, what in VALUE_HINTS.items():
        holders = find(root, lambda a: hint in (name_of(a), description_of(a)))
        if not report.check(window, bool(holders), "%s (hint %r) not found" % (what, hint)):
            continue
        acc = holders[0]
        name = name_of(acc)
        shown = shown_text(acc)
        report.check(window, name != hint and description_of(acc) == hint,
                     "%s should be named by its value, with its hint as the description: %s" % (what, describe(acc)))
        if hint == "Clock":
            report.check(window, bool(TIME_PATTERN.match(name)),
                         "the clock's name should be a time like '0:0:3': %s" % describe(acc))
        elif hint in ("Number of questions answered", "Total number of questions"):
            report.check(window, bool(re.search(r"\d", name)) and (not shown or shown in name),
                         "%s's name should hold its value %r: %s" % (what, shown, describe(acc)))
        elif shown:
            report.check(window, shown in name, "%s's name should hold its value %r: %s" % (what, shown, describe(acc)))

    # The question page is read from the web engine's own tree, which fills
    # in once the page has loaded.
    def documents():
        return [acc for acc, _, _ in walk(root) if role_of(acc) in DOCUMENT_ROLES]

    def document_with_text():
        for document in documents():
            if any(len(name_of(d) or shown_text(d) or "") > 1 for d, _, _ in walk(document) if d != document):
                return document
        return None
    if wait_for(document_with_text) is None:
        found = documents()
        report.fail(window, "the question page's text is not readable: %s" % (
            "no %s under the window" % " or ".join(repr(r) for r in DOCUMENT_ROLES) if not found else
            "%s holds no text (%d objects under it)" % (describe(found[0]), len(list(walk(found[0]))) - 1)))
    return boxes


def check_pop_up(report, root):
    window = "pop-up"
    report.check(window, role_of(root) == "dialog" and name_of(root) == "Marking",
                 "should be a 'dialog' named 'Marking': %s" % describe(root))
    check_focus_stops_named(report, window, root)
    for answer in ("Yes", "No"):
        buttons = find(root, lambda a: name_of(a) == answer and role_of(a) != "label")
        if report.check(window, bool(buttons), "no button %r" % answer):
            check_role(report, window, buttons[0], "push button", "the button %r" % answer)


# --- Driving the program ----------------------------------------------------

def find_application(pid):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children_of(desktop):
            if safe(app.get_process_id) == pid:
                return app
        return None
    return wait_for(probe)


def windows_shown(app):
    return [w for w in children_of(app) if showing(w)]


def subject_tabs(main):
    return find(main, lambda a: role_of(a) == "page tab" and name_of(a) != "Help") or find(
        main, lambda a: role_of(a) == "push button" and " Module" in description_of(a))


def open_paper(report, app, main, paper):
    """Presses 'Load paper N' on the home page in front; the practice window."""
    button = "Load paper %d" % paper
    load = wait_for(lambda: find(main, lambda a: name_of(a) == button))
    if not report.check("main window", bool(load), "no button named %r on the home page" % button):
        return None
    if not report.check("main window", press(load[0]), "%r has no press action: %s" % (button, describe(load[0]))):
        return None
    title = " - Paper %d" % paper
    practice = wait_for(lambda: next(
        (w for w in windows_shown(app) if w != main and name_of(w).endswith(title) and answer_boxes(w)), None))
    report.check("practice window", practice is not None, "did not open from %r" % button)
    return practice


def check_marking_pop_up(report, app, main, practice):
    mark = find(practice, lambda a: name_of(a) == "Mark paper")
    if not report.check("practice window", bool(mark), "no button named 'Mark paper'"):
        return
    if not report.check("practice window", press(mark[0]), "'Mark paper' has no press action: %s"
                        % describe(mark[0])):
        return
    popup = wait_for(lambda: next(
        (w for w in windows_shown(app) if w != main and w != practice), None))
    if not report.check("pop-up", popup is not None, "did not show after 'Mark paper'"):
        return
    report.count("pop-up", popup)
    check_pop_up(report, popup)
    no = find(popup, lambda a: name_of(a) == "No" and role_of(a) != "label")
    if no and press(no[0]):
        gone = wait_for(lambda: all(w != popup for w in windows_shown(app)) or None)
        report.check("pop-up", bool(gone), "still shown after pressing 'No'")
    else:
        report.fail("pop-up", "'No' could not be pressed")


def check_several_boxes(report, app, main):
    """Names of several answer boxes, on the first paper whose first page has them."""
    for tab in subject_tabs(main):
        press(tab)
        for paper in range(1, 6):
            practice = open_paper(report, app, main, paper)
            if practice is None:
                return
            if len(answer_boxes(practice)) > 1:
                boxes = check_answer_boxes(report, "practice window", practice)
                report.summary.append("%-15s %4d answer boxes on page 1 of %r" % ("", boxes, name_of(practice)))
                check_focus_stops_named(report, "practice window", practice)
                return
    report.notes.append("no paper of the first topics starts with several answer boxes: only 'Answer (a)' "
                        "was checked")


def run(program, course, report):
    data = tempfile.TemporaryDirectory(prefix="quorvale-a11y-")
    command = [program, "--data-dir", data.name] + (["--course", course] if course else [])
    # Its messages go to a file: a full pipe would stop the program.
    errors = tempfile.TemporaryFile()
    # A session of its own, so every process the program starts goes with it.
    child = subprocess.Popen(command, start_new_session=True, stdout=subprocess.DEVNULL, stderr=errors)
    step = "starting the program"
    try:
        app = find_application(child.pid)
        if app is None:
            report.fail("program", "not found on the accessibility desktop (is the accessibility bus up?)")
            return
        step = "finding the main window"
        main = wait_for(lambda: windows_shown(app))
        if not report.check("main window", bool(main), "did not show"):
            return
        main = main[0]
        step = "checking the main window"
        report.count("main window", main)
        check_main_window(report, main)

        step = "opening paper 1"
        # Back to the first subject's home page, where the papers are.
        tabs = subject_tabs(main)
        if tabs:
            press(tabs[0])
        practice = open_paper(report, app, main, 1)
        if practice is None:
            return
        step = "checking the practice window"
        boxes = check_practice_window(report, practice)
        report.count("practice window", practice)

        step = "checking the marking pop-up"
        check_marking_pop_up(report, app, main, practice)

        if boxes < 2:
            step = "looking for a page with several answer boxes"
            check_several_boxes(report, app, main)
    except WalkStopped:
        report.fail("walk", "%s while %s" % (stopped[0], step))
    finally:
        signal.alarm(0)
        for number in STOP_SIGNALS:
            signal.signal(number, signal.SIG_IGN)
        end(child, errors, report)
        data.cleanup()


def end(child, errors, report):
    """Ends the program as logout does; it must end by itself, cleanly."""
    if child.poll() is None:
        child.send_signal(signal.SIGTERM)
    try:
        status = child.wait(timeout=END_SECONDS)
        report.check("program", status == 0, "ended with status %s on SIGTERM, not 0" % status)
    except subprocess.TimeoutExpired:
        report.fail("program", "did not end within %d s of SIGTERM" % END_SECONDS)
    # Whatever the program started (the web engine's helpers) goes too.
    try:
        os.killpg(child.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    if child.poll() is None:
        child.kill()
        child.wait()
    errors.seek(0)
    messages = errors.read().decode(errors="replace")
    errors.close()
    report.program_messages = messages.splitlines()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--course")
    args = parser.parse_args()

    for number in STOP_SIGNALS:
        signal.signal(number, on_stop)
    signal.alarm(WALK_SECONDS)
    report = Report()
    run(args.program, args.course, report)

    print("What a screen reader sees:")
    for line in report.summary:
        print("  " + line)
    for note in report.notes:
        print("  note: " + note)
    print("%d checks passed, %d failed" % (report.passed, len(report.failures)))
    for failure in report.failures:
        print("FAIL: " + failure)
    if report.failures and report.program_messages:
        print("The program's last messages:")
        for line in report.program_messages[-20:]:
            print("  " + line)
    if stopped and "interrupted" in stopped[0]:
        return 130
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
