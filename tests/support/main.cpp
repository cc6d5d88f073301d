#include <gtest/gtest.h>

#include "playtest/headless.h"
#include "support/log_watch.h"

namespace {

QtMessageHandler writeMessage = nullptr;

// Qt warns of a faulty template or a missing drawing and carries on; a test must not.
void FailOnTemplateWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString place = QString(context.category) + " " + context.file + " " + message;
    const bool isOurs =
        place.contains(".qml") || place.contains("qrc:") || place.contains(":/assets") || place.startsWith("qt.svg");
    if (type != QtDebugMsg && type != QtInfoMsg && isOurs) ADD_FAILURE() << message.toStdString();
    writeMessage(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("TZ", "UTC");
    const HeadlessApplication application;
    writeMessage = qInstallMessageHandler(FailOnTemplateWarning);
    const QObject lifetime;
    EngineLog::MessageReceived().Connect(&lifetime, [](const EngineLog::Entry& entry) {
        if (entry.type == EngineLog::Type::Exception && !LogWatch::AnyAlive())
            ADD_FAILURE() << entry.message.toStdString();
    });
    return RUN_ALL_TESTS();
}
