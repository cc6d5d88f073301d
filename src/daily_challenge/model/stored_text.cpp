/*
 * Writes JSON values as compact text by walking them recursively, and converts days to and from
 * ISO text. Fractions are narrowed to 32-bit floats on the way, so a double loses its further
 * digits.
 */
#include "daily_challenge/model/stored_text.h"

#include <fmt/core.h>

namespace Corvane::DailyChallenge::StoredText {
namespace {

std::string FloatText(float value) {
    QByteArray text = QByteArray::number(value, 'g', 7);
    // A float of 1/3 first gives 0.3333333, which reads back as a different float, so it is
    // written as 0.333333343.
    if (text.toFloat() != value) text = QByteArray::number(value, 'g', 9);
    // 2 becomes 2.0, so that it is still a fraction when it is read again.
    if (!text.contains('.') && !text.contains('e')) text += ".0";
    return text.toStdString();
}

// The store is written at every save of a game, and Json::dump sets up a whole writer for each value.
std::string ScalarText(const Json& value) {
    if (value.is_boolean()) return value ? "true" : "false";
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    // NaN and infinity have no form in JSON and end up as null below.
    if (value.is_number_float() && std::isfinite(value.get<float>())) return FloatText(value.get<float>());
    return value.is_string() ? value.dump() : "null";
}

// The names of members are our own, and need no escapes.
void Append(std::string& text, const Json& value) {
    if (!value.is_structured()) {
        text += ScalarText(value);
        return;
    }
    text += value.is_object() ? '{' : '[';
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin()) text += ',';
        if (value.is_object()) text.append("\"").append(member.key()).append("\":");
        Append(text, *member);
    }
    text += value.is_object() ? '}' : ']';
}

} // namespace

QString Write(const Json& value) {
    std::string text;
    Append(text, value);
    return QString::fromStdString(text);
}

std::string FromDay(DateTime day) {
    const QDate date = day.ToQDate();
    return fmt::format("{:04}-{:02}-{:02}T00:00:00", date.year(), date.month(), date.day());
}

DateTime ToDateTime(const std::string& text) {
    // An unreadable text is quoted in the exception, which ToDay passes on.
    if (const auto date = DateTime::FromIso(QString::fromStdString(text))) return *date;
    throw std::invalid_argument("Not a date: " + text);
}

DateTime ToDay(const std::string& text) {
    return ToDateTime(text).Date();
}

} // namespace Corvane::DailyChallenge::StoredText
