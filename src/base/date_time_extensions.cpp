/*
 * Turns dates into decimal numbers for storage and back. Both readers rely on toLongLong giving 0
 * for a text that is no number, and pass the ticks through FromCheckedTicks, so values out of
 * range give nothing rather than a clamped date.
 */
#include "base/date_time_extensions.h"

#include <QLocale>

#include "base/format.h"

namespace DateTimeExtensions {
namespace {

constexpr int KindShift = 62;
constexpr uint64_t TicksMask = (uint64_t{1} << KindShift) - 1;

std::optional<DateTime> FromCheckedTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > DateTime::Max().Ticks()) return std::nullopt;
    return DateTime::FromTicks(ticks, kind);
}

} // namespace

QString ToStableString(DateTime date) {
    return QString::number(date.Ticks());
}

std::optional<DateTime> TryFromStableString(const QString& text, bool compatibility) {
    if (compatibility) {
        if (const auto iso = DateTime::FromIso(text)) return iso;
        const QDateTime written = QLocale::system().toDateTime(text, QLocale::ShortFormat);
        // Goes through the ISO text, so the result has whole seconds and an unspecified kind.
        if (written.isValid()) return DateTime::FromIso(written.toString("yyyy-MM-ddTHH:mm:ss"));
    }
    const int64_t ticks = text.toLongLong();
    return ticks == 0 ? std::nullopt : FromCheckedTicks(ticks, DateTimeKind::Unspecified);
}

QString ToBinString(DateTime date) {
    const int64_t ticks = date.Kind() == DateTimeKind::Local ? date.ToUtc().Ticks() : date.Ticks();
    // Ticks stay below 2^62, so the kind does not mix with them. Local, kind 2, sets the top bit,
    // which makes the decimal number negative.
    const uint64_t bits = static_cast<uint64_t>(date.Kind()) << KindShift | static_cast<uint64_t>(ticks);
    return QString::number(static_cast<int64_t>(bits));
}

std::optional<DateTime> TryFromBin(const QString& text) {
    const auto bits = static_cast<uint64_t>(text.toLongLong());
    if (bits == 0) return std::nullopt;
    const uint64_t kind = bits >> KindShift;
    const auto ticks = static_cast<int64_t>(bits & TicksMask);
    const auto date = FromCheckedTicks(ticks, kind == 0 ? DateTimeKind::Unspecified : DateTimeKind::Utc);
    // Kinds 2 and 3 both count as local; their ticks were read as UTC and are converted to the
    // device's present zone.
    return date && kind >= static_cast<uint64_t>(DateTimeKind::Local) ? date->ToLocal() : date;
}

QString ToStringSafe(DateTime date, bool seconds) {
    const QString text =
        Format("{0:00}.{1:00}.{2} {3:00}:{4:00}", date.Day(), date.Month(), date.Year(), date.Hour(), date.Minute());
    return seconds ? text + Format(":{0}", date.Second()) : text;
}

} // namespace DateTimeExtensions
