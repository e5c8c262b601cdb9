#!/usr/bin/python3
# A bare window of WebKitGTK for the browser tests: the window is the
# viewport (no toolbar, any size), GDK_SCALE gives its device pixels, and the
# page's data (IndexedDB, the service worker and its cache) is kept in a
# folder of its own, so a reload or a restart on that folder finds it again.
# SIGUSR1 hides (unmaps) every window, which makes the page hidden as a
# minimized window does; SIGUSR2 shows them again. Its process id is written
# to DATA/window.pid.
#
#   webkit_window.py --data DIR [--size WxH] [--scale N] [--automation] [URL]
#
# With --automation it is the browser of a WebKitWebDriver session: each
# browsing context the driver asks for is a view of its own in a window of
# its own. The page's console goes to the standard output ("CONSOLE ERROR
# ...", "CONSOLE JS ERROR ..."), where the driver's caller reads it.
import argparse
import os
import signal

parser = argparse.ArgumentParser()
parser.add_argument('--data', required=True)
parser.add_argument('--size', default='390x844')
parser.add_argument('--scale', type=int, default=1)
parser.add_argument('--automation', action='store_true')
parser.add_argument('url', nargs='?', default='about:blank')
args, _ = parser.parse_known_args()
os.environ['GDK_SCALE'] = str(args.scale)  # read when GTK opens the display

import gi  # noqa: E402
gi.require_version('Gtk', '3.0')
gi.require_version('WebKit2', '4.1')
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

width, height = (int(v) for v in args.size.split('x'))
os.makedirs(args.data, exist_ok=True)
with open(os.path.join(args.data, 'window.pid'), 'w') as pid_file:
    pid_file.write(str(os.getpid()))
data = WebKit2.WebsiteDataManager(base_data_directory=os.path.join(args.data, 'data'),
                                  base_cache_directory=os.path.join(args.data, 'cache'))
context = WebKit2.WebContext(website_data_manager=data)
windows = []


def closed(window):
    windows.remove(window)
    if not windows:
        Gtk.main_quit()


def new_view(automation):
    view = WebKit2.WebView(web_context=context, is_controlled_by_automation=automation)
    view.get_settings().set_property('enable-write-console-messages-to-stdout', True)
    window = Gtk.Window()
    window.set_default_size(width, height)
    window.add(view)
    window.connect('destroy', closed)
    view.connect('close', lambda _: window.destroy())
    window.show_all()
    windows.append(window)
    return view


def automation_started(_, session):
    info = WebKit2.ApplicationInfo()
    info.set_name('vantora-webkit-window')
    info.set_version(1, 0, 0)
    session.set_application_info(info)
    session.connect('create-web-view', lambda _: new_view(True))


def shown(show):
    for window in windows:
        if show:
            window.show()
        else:
            window.hide()
    return GLib.SOURCE_CONTINUE


if args.automation:
    context.set_automation_allowed(True)
    context.connect('automation-started', automation_started)
else:
    new_view(False).load_uri(args.url)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, shown, False)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR2, shown, True)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, Gtk.main_quit)
Gtk.main()
