// The least that a Qt Quick program can be: the yardstick for the game's start-up time.

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(540, 1080);
    window.show();
    return QGuiApplication::exec();
}
