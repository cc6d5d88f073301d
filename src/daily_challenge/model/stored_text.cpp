#include "daily_challenge/model/stored_text.h"

namespace Corvane::DailyChallenge::StoredText {
namespace {

std::string FloatText(float value) {
    QByteArray text = QByteArray::number(value, 'g', 7);
    if (text.toFloat() != value) text = QByteArray::number(value, 'g', 9);
    if (!text.contains('.') && !text.contains('e')) text += ".0";
    return text.toStdString();
}

void Append(std::string& text, const Json& value) {
    if (!value.is_structured()) {
        const bool isFraction = value.is_number_float() && std::isfinite(value.get<float>());
        text += isFraction ? FloatText(value.get<float>()) : value.dump();
        return;
    }
    text += value.is_object() ? '{' : '[';
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin()) text += ',';
        if (value.is_object()) text += Json(member.key()).dump() + ':';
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
    return DateTime::FromTicks(day.Date().Ticks()).ToIso().toStdString();
}

DateTime ToDateTime(const std::string& text) {
    if (const auto date = DateTime::FromIso(QString::fromStdString(text))) return *date;
    throw std::invalid_argument("Not a date: " + text);
}

DateTime ToDay(const std::string& text) {
    return ToDateTime(text).Date();
}

} // namespace Corvane::DailyChallenge::StoredText
