// The yardstick of the start-up benchmark: a bare Qt Widgets window of the
// main window's size, built with the same compiler and build type, timed to
// the same point (StartupProbe).

#include "app/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 229);
    klv::armStartupProbe(&window);
    window.show();
    return app.exec();
}
