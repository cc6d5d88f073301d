/*
 * Runs the tests under a headless application, with two listeners that turn template warnings and
 * unwatched logged exceptions into failures of the running test.
 */
#include <gtest/gtest.h>

#include "playtest/headless.h"
#include "support/log_watch.h"
#include "support/template_warning.h"

namespace {

QtMessageHandler writeMessage = nullptr;

void FailOnTemplateWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsTemplateWarning(type, context, message)) ADD_FAILURE() << message.toStdString();
    // Installing a handler replaces the previous one, so the message is handed on to keep it
    // visible.
    writeMessage(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Set before the application exists, so that local times do not depend on the machine.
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
