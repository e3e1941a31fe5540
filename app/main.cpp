#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Enigma und Rivest-Schema"));
    window.resize(755, 577);
    window.show();
    return app.exec();
}
