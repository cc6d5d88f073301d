#pragma once

#include "localization/localized_rich_text.h"

// A label that says on which day the current event begins.
class SeasonalEventStartText : public LocalizedRichText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textKey MEMBER _textKey)
    // The date goes on a line of its own.
    Q_PROPERTY(bool newLine MEMBER _newLine)
    Q_PROPERTY(bool upperCase MEMBER _upperCase)

protected:
    void componentComplete() override;

private:
    QString _textKey = "ce_event_start";
    bool _newLine = false;
    bool _upperCase = false;
};
