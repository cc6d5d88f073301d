#pragma once

#include <QStringList>

// What is wrong with the top screen, a sentence for each fault: a text that overflows, runs out of its control or into
// another text, a translation key, tag or placeholder that shows, or a text or control outside the window. What a list
// has scrolled away is inspected too, but may lie anywhere.
QStringList InspectTopScreen();
