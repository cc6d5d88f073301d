#pragma once

#include <ostream>

#include <QSizeF>

#include "base/date_time.h"

// How GoogleTest shows our values. Every test gets this through its precompiled header.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const DateTime& date, std::ostream* out) {
    *out << date.ToIso().toStdString();
}
inline void PrintTo(const QSizeF& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}
