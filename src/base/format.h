#pragma once

#include <string>
#include <type_traits>

#include <QString>
#include <fmt/core.h>

namespace detail {

QString FormatArguments(const QString& pattern, fmt::format_args arguments);

template <class T>
auto FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::is_array_v<T>) {
        return std::string(value);
    } else {
        return value;
    }
}

} // namespace detail

// Fills the places "{0}", "{1}"... of a pattern. A place may ask for a least number of digits ("{0:00}") or for fixed
// decimals ("{0:0.00}", "{0:F2}"). Numbers never depend on the locale, and flags read "True" or "False". A pattern that
// does not fit its arguments, as a faulty translation may not, comes back as it is.
template <class... Args>
QString Format(const QString& pattern, const Args&... args) {
    return [&](const auto&... converted) {
        return detail::FormatArguments(pattern, fmt::make_format_args(converted...));
    }(detail::FormatArgument(args)...);
}
