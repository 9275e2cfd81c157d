// For the desktop tests only: org.gnome.Shell.Eval answers once unsafe mode
// is on, and the tests move the focus through it.
function init() {
    return {
        enable() {
            global.context.unsafe_mode = true;
        },
        disable() {
            global.context.unsafe_mode = false;
        },
    };
}
