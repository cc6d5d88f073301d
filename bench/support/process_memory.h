#pragma once

#include <QFile>

// A figure that the kernel keeps of a process, in megabytes: "VmRSS" is its resident memory, "VmHWM" the peak of that.
inline double ProcessMegabytes(const QByteArray& figure, const QString& process = "self") {
    QFile status("/proc/" + process + "/status");
    status.open(QFile::ReadOnly);
    const QByteArrayList words = status.readAll().simplified().split(' ');
    const qsizetype label = words.indexOf(figure + ':');
    if (label < 0) throw std::runtime_error("The kernel does not tell " + figure.toStdString());
    return words[label + 1].toDouble() / 1024;
}
