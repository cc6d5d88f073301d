#include <QGuiApplication>

#include "app/app.h"
#include "engine/frame/real_time_driver.h"

int main(int argc, char** argv) {
    // Rendering on the main thread keeps Qt's animations on the game's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    const App app(
        {.engine = {.now = RealTimeDriver::SystemTime(), .seed = std::random_device()(), .useSoundDevice = true}});
    const RealTimeDriver driver;
    return QGuiApplication::exec();
}
