/*
 * Swaps Qt's message handler while the application is constructed, because Qt reports a missing
 * display there as a fatal message and then aborts.
 */
#include "host/program/display.h"

#include <cstdio>
#include <cstdlib>

#include "log/d.h"

namespace {

void ExplainNoDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    D::LogWarning(D::Tag::ThirdParty, message);
    // Lesser messages are only logged, and the start goes on.
    if (type != QtFatalMsg) return;
    std::fputs("Pelmora needs a graphical display and could not connect to one.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::unique_ptr<QGuiApplication> ConnectToDisplay(int& argc, char** argv) {
    const QtMessageHandler usual = qInstallMessageHandler(ExplainNoDisplay);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(usual);
    return application;
}
