/*
 * Formats the lives, such as "+3", and the round's length, then signals once for both.
 */
#include "economy/happy_hours/happy_pop_up_info.h"

#include "base/format.h"
#include "ui/widgets/time_span_text.h"

void HappyPopUpInfo::Show(int bonusLives, TimeSpan duration) {
    _counter = Format("+{0}", bonusLives);
    _timerText = TimeSpanToString(duration, true);
    emit infoChanged();
}
