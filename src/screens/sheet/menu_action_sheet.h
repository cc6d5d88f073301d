#pragma once

#include "picture/difficulty.h"
#include "ui/popups/custom_action_sheet.h"

// "New Game". Configured, it is the choice of a difficulty; other screens fill it with actions of their own and may
// show a picture above it.
class MenuActionSheet : public CustomActionSheet {
    Q_OBJECT
    QML_ELEMENT

public:
    using CustomActionSheet::CustomActionSheet;

    // Opens an empty one.
    static MenuActionSheet& Show();

    // Offers the available difficulties; the game starts once the sheet has closed.
    void Configure();
    void AddPicture(const QImage& sprite, const QString& name);

protected:
    void OnActivate() override;
    void DisableScreen() override;

private:
    void StartNewGame(Difficulty difficulty);
    void OnCancel();

    bool _openGameScreenOnClose = false;
};
