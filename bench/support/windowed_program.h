#pragma once

#include <QCoreApplication>
#include <QProcess>

// The game or the empty window as a process of its own, on the folders of the current Profile. Qt logs its frames.
class WindowedProgram : public QProcess {
public:
    explicit WindowedProgram(const QString& name,
                             QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.remove("QT_QPA_UPDATE_IDLE_TIME");
        setProcessEnvironment(environment);
        setProcessChannelMode(MergedChannels);
        start(QCoreApplication::applicationDirPath() + "/" + name, {});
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
    }
    // Lets it run, and tells how many frames it has drawn since the last call.
    qsizetype RunFor(int seconds) {
        if (waitForFinished(seconds * 1000)) throw std::runtime_error(program().toStdString() + " has ended");
        return readAll().count(FrameLine);
    }

private:
    static constexpr const char* FrameLine = "Frame rendered";
};
