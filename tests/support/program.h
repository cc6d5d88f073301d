#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

// One of the project's programs, started on the folders of the current Profile.
struct Program : QProcess {
    void Start(const QString& name, const QStringList& arguments = {}) {
        start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }
    // The exit code, or -1 for a crash or a program that does not end.
    int Finish() {
        return (state() == NotRunning || waitForFinished(60'000)) && exitStatus() == NormalExit ? exitCode() : -1;
    }
    // Reads the log until it has said this.
    bool Logs(const QByteArray& text) {
        setReadChannel(StandardError);
        while (!peek(bytesAvailable()).contains(text)) {
            if (!waitForReadyRead(60'000)) return false;
        }
        return true;
    }
    void ExpectRefusal(const char* reason) {
        EXPECT_GT(Finish(), 0);
        const QByteArray said = readAllStandardError();
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(reason));
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    }
};
