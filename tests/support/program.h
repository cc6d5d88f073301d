#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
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
    // Reads the log until it has said this, and if given, said it after `earlier`. A game that goes on logging
    // other things is given a minute.
    bool Logs(const QByteArray& text, const QByteArray& earlier = {}) {
        setReadChannel(StandardError);
        const auto said = [&] {
            const QByteArray log = peek(bytesAvailable());
            const qsizetype from = log.indexOf(earlier);
            return from >= 0 && log.indexOf(text, from) >= 0;
        };
        const QDeadlineTimer deadline(60'000);
        while (!said()) {
            if (deadline.hasExpired() || !waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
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
