#pragma once

#include "ui/popups/select_popup.h"

// "Android Storage Permission": says why the game asks for the storage permission, and lets the player give it,
// postpone it or refuse to be asked again.
class AndroidStoragePermission : public SelectPopup {
    Q_OBJECT
    QML_ELEMENT
    // "Don't ask again" is the switch instead of a button.
    Q_PROPERTY(bool dontShowAsToggle MEMBER _dontShowAsToggle NOTIFY toggleChanged)

public:
    // With `mode` the device may still ask for the permission; without, the player is sent to the system's settings.
    // The very first request, and any after "don't ask", completes at once. The back key does not complete.
    static void CreateAndShow(bool mode, std::function<void()> onComplete);
    static int ShowCount();

    bool Show(bool mode);

signals:
    void toggleChanged();

private:
    void Choose(const QString& button);
    void Report(const QString& event, const QString& name, const QString& value) const;

    bool _dontShowAsToggle = false;
    bool _mode = false;
    std::function<void()> _onComplete = [] {};
};
