// Plumetta2: starts the window; play begins at once.
#include <QApplication>

#include "toolkit/qt/qt_toolkit.h"
#include "window/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plumetta::QtToolkit toolkit;
    plumetta::Form1 form(toolkit);
    toolkit.attach(form);
    toolkit.start();
    return app.exec();
}
