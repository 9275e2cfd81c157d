// Exports the focused window on the session bus: org.korvex.Focus at
// /org/korvex/Focus on the shell's own connection, with GetFocus and a
// FocusChanged signal: the app id (empty for a window the shell ties to no
// .desktop file: its "window:N" names nothing), the title, the pid, and both
// halves of WM_CLASS (on Wayland the shell gives both the app id the client
// set). It never calls the Korvex program. GNOME 42 to 44.
const {Gio, GLib, Shell} = imports.gi;

const IFACE = `<node><interface name="org.korvex.Focus">
  <method name="GetFocus"><arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="i" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/></method>
  <signal name="FocusChanged"><arg type="s"/><arg type="s"/><arg type="i"/><arg type="s"/><arg type="s"/></signal>
</interface></node>`;

function describe() {
    const w = global.display.focus_window;
    if (!w) return ['', '', 0, '', ''];
    const app = Shell.WindowTracker.get_default().get_window_app(w);
    const id = app && !app.is_window_backed() && app.get_id() ? app.get_id().replace(/\.desktop$/, '') : '';
    return [id, w.get_title() || '', w.get_pid() > 0 ? w.get_pid() : 0, w.get_wm_class_instance() || '',
        w.get_wm_class() || ''];
}

class KorvexFocus {
    enable() {
        this._dbus = Gio.DBusExportedObject.wrapJSObject(IFACE, {GetFocus: () => describe()});
        this._dbus.export(Gio.DBus.session, '/org/korvex/Focus');
        const emit = () => this._dbus.emit_signal('FocusChanged', new GLib.Variant('(ssiss)', describe()));
        this._focus = global.display.connect('notify::focus-window', emit);
    }
    disable() {
        global.display.disconnect(this._focus);
        this._dbus.unexport();
        this._dbus = null;
    }
}

function init() {
    return new KorvexFocus();
}
