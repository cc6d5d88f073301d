#pragma once

#include "base/date_time.h"

// The texts in which dates are kept in the settings store. The readers give nothing for an unreadable text or "0".
namespace DateTimeExtensions {

// The ticks in decimal; the kind is not kept.
QString ToStableString(DateTime date);
// With `compatibility`, a date written in the device's own format, as older versions stored it, is read too.
std::optional<DateTime> TryFromStableString(const QString& text, bool compatibility = false);

// The kind in the top two bits over the ticks, in decimal. A local date is kept as UTC and so survives a change of
// zone.
QString ToBinString(DateTime date);
std::optional<DateTime> TryFromBin(const QString& text);

// "05.03.2021 07:09", for logs.
QString ToStringSafe(DateTime date, bool seconds = false);

} // namespace DateTimeExtensions
