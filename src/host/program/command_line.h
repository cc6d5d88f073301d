#pragma once

#include <optional>

#include <QStringList>

// What the program was asked to do. It is read before any window exists, so --help works without a display.
struct CommandLine {
    bool tablet = false;
    bool verbose = false;
    // The program is its own child, asked only which renderer OpenGL has.
    bool probeOpenGL = false;
    // The program is started again, as the scene graph chosen first could not start.
    bool drawInSoftware = false;
    // Set when there is nothing to run: the program prints `message` and ends with this code.
    std::optional<int> exitCode;
    QString message;

    static CommandLine Parse(const QStringList& arguments, const QString& version);
};
