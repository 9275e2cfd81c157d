// An application for the desktop tests: one GTK 4 window whose app id (on
// Wayland) and WM_CLASS (on X11) are the name it is given, and whose title
// is "NAME window". Usage: gjs window.js NAME
imports.gi.versions.Gtk = '4.0';
const {GLib, Gtk} = imports.gi;

const name = ARGV[0];
GLib.set_prgname(name);
Gtk.init();
const loop = GLib.MainLoop.new(null, false);
const w = new Gtk.Window({title: `${name} window`, default_width: 320, default_height: 200});
w.set_child(new Gtk.Label({label: name}));
w.connect('close-request', () => {
    loop.quit();
    return false;
});
w.present();
loop.run();
