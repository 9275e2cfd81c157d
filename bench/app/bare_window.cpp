// The yardstick of korvex_ui_bench's launch_to_window: the least a Qt program
// does to put a window of the main window's size on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1010, 650);
    window.show();
    return QApplication::exec();
}
