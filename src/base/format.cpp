/*
 * Formats text with fmt after WithNumberFormats has rewritten number pictures such as 00, 0.00 and
 * F2, which fmt does not read that way.
 */
#include "base/format.h"

#include <QRegularExpression>
#include <fmt/format.h>

namespace {

// Rewrites the number pictures of a pattern in the notation of fmt.
QString WithNumberFormats(const QString& pattern, const fmt::format_args& arguments) {
    if (!pattern.contains(u':')) return pattern;
    static const QRegularExpression place(R"(\{(\d+):(?:(0+)|0\.(0+)|F(\d))\})");
    QString result;
    qsizetype copied = 0;
    for (const auto& match : place.globalMatch(pattern)) {
        const qsizetype digits = match.capturedLength(2);
        const qsizetype decimals = match.capturedLength(3) + match.captured(4).toInt();
        // The type of the argument matters: fmt rejects the f notation for integers, so they get
        // their decimals as plain text.
        const bool fractional =
            fmt::visit_format_arg([](auto value) { return std::is_floating_point_v<decltype(value)>; },
                                  arguments.get(match.captured(1).toInt()));
        // "{0:00}" with the integer 5 becomes "{0:02}" and prints 05.
        QString spec = digits > 0 ? "0" + QString::number(digits) : QString();
        if (fractional) spec += "." + QString::number(decimals) + "f";
        result += pattern.mid(copied, match.capturedStart() - copied) + "{" + match.captured(1) + ":" + spec + "}";
        // "{0:0.00}" with the integer 3 becomes "{0:}.00" and prints 3.00; with 2.5 it becomes
        // "{0:.2f}" and prints 2.50.
        if (!fractional && decimals > 0) result += "." + QString(decimals, u'0');
        copied = match.capturedEnd();
    }
    return result + pattern.mid(copied);
}

} // namespace

QString detail::FormatArguments(const QString& pattern, fmt::format_args arguments) {
    try {
        return QString::fromStdString(fmt::vformat(WithNumberFormats(pattern, arguments).toStdString(), arguments));
    } catch (const fmt::format_error&) {
        // A pattern that fmt rejects, or one that names a missing argument, comes back as it was
        // written.
        return pattern;
    }
}
