// The yardstick of the start-up benchmark: a bare Qt Widgets window of the
// main window's size (as wide as the screen's work area, as the main window
// spans the top of the screen, and the main window's least height), built
// with the same compiler and build type, timed to the same point
// (StartupProbe).

#include "app/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    const QScreen* screen = QGuiApplication::primaryScreen();
    window.resize(screen ? screen->availableGeometry().width() : 640, 229);
    klv::armStartupProbe(&window);
    window.show();
    return app.exec();
}
