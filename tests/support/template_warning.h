#pragma once

#include <QString>

// Qt warns of a faulty template or a missing drawing and carries on; a test must not.
inline bool IsTemplateWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString place = QString(context.category) + " " + context.file + " " + message;
    const bool isOurs =
        place.contains(".qml") || place.contains("qrc:") || place.contains(":/assets") || place.startsWith("qt.svg");
    return type != QtDebugMsg && type != QtInfoMsg && isOurs;
}
