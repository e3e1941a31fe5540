// Start-up probe for the yardstick: the least a Qt Widgets program with a
// similar window does. A window of the main window's size holding a toolbar
// of three commands and a tab widget with two empty pages, shown and painted
// once (see StartupProbe.h).
#include "StartupProbe.h"

#include <QApplication>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    startup::Mark("main entered");
    QApplication app(argc, argv);
    startup::Mark("QApplication");

    auto* window = new QWidget;
    window->resize(739, 538);
    auto* toolBar = new QToolBar(window);
    toolBar->setGeometry(0, 0, 739, 29);
    for (const char* command : {"Autor", "Hinweise", "Beenden"})
        toolBar->addAction(QString::fromLatin1(command));
    auto* tabs = new QTabWidget(window);
    tabs->setGeometry(24, 32, 689, 481);
    tabs->addTab(new QWidget, QStringLiteral("Enigma ohne Steckbrett"));
    tabs->addTab(new QWidget, QStringLiteral("Rivest-Schema"));
    startup::Mark("window");

    startup::QuitAfterFirstPaint probe(window);
    window->show();
    startup::Mark("show");
    const int result = QApplication::exec();

    delete window;
    startup::Mark("windows deleted");
    return result;
}
