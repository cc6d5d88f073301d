#pragma once

#include <functional>

#include <QString>

// What a generic popup shows and does. A part whose text is empty is left out.
struct PopUpSettings {
    QString Name;
    QString caption;         // translation key
    QString text;            // translation key
    QString icon;            // a drawing, such as "art/mascot"
    QString contentTemplate; // path of a template shown under the caption
    QString icon_text;       // shown on the icon as it is
    QString action_text;     // translation key
    QString close_text;      // translation key
    double delay = 0;        // seconds before the popup appears
    bool closeBeforeAction = false;
    bool dontCloseOnAction = false;
    bool trackParamFrom = false;
    std::function<void()> onAction;
    std::function<void()> onClose;
};
