#pragma once

#include "base/date_time.h"
#include "base/json.h"

// The forms in which the daily challenge keeps its records.
namespace Corvane::DailyChallenge::StoredText {

// Compact JSON in which every fraction is a 32-bit float: 7 digits, or 9 where 7 would not read back, and never bare.
QString Write(const Json& value);

// "2021-03-05T00:00:00".
std::string FromDay(DateTime day);
// Both throw std::invalid_argument for a text that is no date.
DateTime ToDateTime(const std::string& text);
DateTime ToDay(const std::string& text);

} // namespace Corvane::DailyChallenge::StoredText
