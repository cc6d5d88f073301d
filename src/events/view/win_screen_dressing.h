#pragma once

#include <QQuickItem>

#include "events/model/event_win_screen_customizer.h"

// Dresses the win screen after an event level. The event's ground is laid into `background`, under its other children.
// The rays, which may be null, and every part of them that has a `color` take the event's tint.
void CustomizeScreen(const EventWinScreenCustomizer& customizer, QQuickItem* background, QQuickItem* rays);
