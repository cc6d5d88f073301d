#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include "support/timing.h"

// The game or the empty window as a process of its own, on the folders of the current Profile. Qt logs its frames, and
// which scene graph draws them.
class WindowedProgram : public QProcess {
public:
    explicit WindowedProgram(const QString& name,
                             QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                             const QStringList& arguments = {}) {
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true;qt.scenegraph.general=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.remove("QT_QPA_UPDATE_IDLE_TIME");
        setProcessEnvironment(environment);
        setProcessChannelMode(MergedChannels);
        start(QCoreApplication::applicationDirPath() + "/" + name, arguments);
    }
    ~WindowedProgram() override {
        terminate();
        waitForFinished();
    }

    // Throws std::runtime_error when none comes.
    void AwaitFirstFrame() {
        while (!peek(bytesAvailable()).contains(FrameLine)) {
            if (!waitForReadyRead()) throw std::runtime_error("No frame was drawn by " + program().toStdString());
        }
        _drawsInSoftware = peek(bytesAvailable()).contains("Loading backend software");
    }
    // Known from the first frame on.
    bool DrawsInSoftware() const { return _drawsInSoftware; }
    // Lets it run, and tells how many frames it has drawn since the last call; adds the milliseconds of each to
    // `times`.
    qsizetype RunFor(int seconds, Samples* times = nullptr) {
        if (waitForFinished(seconds * 1000)) throw std::runtime_error(program().toStdString() + " has ended");
        const QString log = QString::fromUtf8(readAll());
        if (times) {
            static const QRegularExpression took(QString(FrameLine) + R"(\D* in (\d+)ms)");
            for (const QRegularExpressionMatch& frame : took.globalMatch(log)) times->Add(frame.captured(1).toDouble());
        }
        return log.count(FrameLine);
    }

private:
    // What each render loop logs of a frame: "Frame rendered with" or "frame rendered in".
    static constexpr const char* FrameLine = "rendered";
    bool _drawsInSoftware = false;
};
