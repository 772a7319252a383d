#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quendry: Orbilux"));
    window.resize(1024, 756);
    window.show();
    return app.exec();
}
