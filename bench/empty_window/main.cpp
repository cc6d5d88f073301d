// The least that a Qt Quick program can be: the yardstick for the game's start-up time.
//
//     empty_window [width height]    of 540 x 1080 unless told

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QStringList size = QGuiApplication::arguments().mid(1);
    QQuickWindow window;
    window.resize(size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize(540, 1080));
    window.show();
    return QGuiApplication::exec();
}
