"""What a screen reader learns of one program over AT-SPI.

Usage: accessibility.py enable | COMMAND PID [ARGUMENT...]
  enable                   tells the session's programs that assistive technology
                           is on, as a desktop does when a screen reader runs
  tree PID                 every object of the program: role, name, description, actions
  description PID          the description of the program's first window
  listen PID SECONDS       prints "listening", then every description change the
                           program reports within SECONDS, one line each
  press PID NAME ACTION    does the named action of the object of that name
Exits with status 1 when the program or the object is not there.
"""

import sys

import pyatspi
from gi.repository import Gio, GLib


def enable():
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 5000)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application of process {pid} on the accessibility bus")


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(obj, depth=0):
    yield depth, obj
    for child in obj:
        if child is not None:
            yield from walk(child, depth + 1)


def tree(pid):
    for depth, obj in walk(application(pid)):
        line = f"{'  ' * depth}{obj.getRoleName()} | {obj.name} | {obj.description}"
        names = actions(obj)
        print(line + (f" | actions: {', '.join(names)}" if names else ""))


def description(pid):
    app = application(pid)
    if app.childCount == 0:
        sys.exit("the program has no window")
    print(app[0].description)


def listen(pid, seconds):
    # The event names the object; its new words are asked of it.
    def changed(event):
        if event.host_application and event.host_application.get_process_id() == pid:
            print(f"{event.source.name}: {event.source.description}", flush=True)

    application(pid)
    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-description")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start(gil=False)


def press(pid, name, action_name):
    for _, obj in walk(application(pid)):
        if obj.name != name:
            continue
        names = actions(obj)
        if action_name in names:
            obj.queryAction().doAction(names.index(action_name))
            return
        sys.exit(f"{name} has no action {action_name}, only {names}")
    sys.exit(f"nothing named {name}")


def main(argv):
    if argv[1:] == ["enable"]:
        enable()
        return
    command, pid, rest = argv[1], int(argv[2]), argv[3:]
    if command == "tree":
        tree(pid)
    elif command == "description":
        description(pid)
    elif command == "listen":
        listen(pid, float(rest[0]))
    elif command == "press":
        press(pid, rest[0], rest[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
