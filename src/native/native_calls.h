#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "base/json.h"
#include "engine/io/native_names.h"
#include "engine/io/native_port.h"

// What all bridges share: typed calls through the port, and the small texts that plugins take and send.
// A call that fails, or whose result is of another type, throws.
namespace Native {

using Arguments = std::vector<NativeValue>;

// The result as a bool, a number or a QString. A missing text reads as an empty one.
template <class Result>
Result As(const NativeValue& value) {
    if constexpr (std::is_same_v<Result, QString>) {
        return std::holds_alternative<std::monostate>(value) ? QString() : std::get<QString>(value);
    } else if constexpr (std::is_same_v<Result, bool>) {
        return std::get<bool>(value);
    } else if constexpr (std::is_integral_v<Result>) {
        return static_cast<Result>(std::get<int64_t>(value));
    } else {
        return static_cast<Result>(std::get<double>(value));
    }
}

NativeValue Call(const QString& className, const QString& method, Arguments arguments = {});
// The same, followed by a line in the log.
NativeValue CallNative(const QString& className, const QString& method, Arguments arguments = {});

template <class Result>
Result CallNativeWithResult(const QString& className, const QString& method, Arguments arguments = {}) {
    return As<Result>(CallNative(className, method, std::move(arguments)));
}

NativeValue TextOrNone(const std::optional<QString>& text);

// Tells a plugin where to answer and whether to log. The plugins expect a capitalised flag, so this is not JSON.
QString InitText(const QString& object, bool logs);

// Throws when the answer is not a JSON object.
Json ReadAnswer(const QString& answer);

// The place of a value's name among the names of its enumeration. Letter case counts.
std::optional<int> IndexOfName(std::span<const char* const> names, const QString& name);

// The same for the "state" of an answer. One that is missing or unknown is logged and counts as the first.
int GetStateEnum(const QString& message, std::span<const char* const> names, const QString& typeName);

} // namespace Native
