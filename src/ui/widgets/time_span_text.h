#pragma once

#include <QString>

#include "base/time_span.h"

// The text of every countdown: "2h 30m", or in the short view "2h". A round length borrows from its higher unit, so
// one hour reads "60m". A negative length counts as zero.
QString TimeSpanToString(TimeSpan time, bool shortView);
