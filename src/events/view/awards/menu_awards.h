#pragma once

#include "events/view/awards/awards_list.h"
#include "ui/menu_screen.h"

// "Awards": every card and medal that the player has won, newest first. A tap shows one large.
class MenuAwards : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AwardsList* grid MEMBER _grid)

protected:
    void OnOpen() override;
    double AnimateAppear() override;
    double AnimateDisappear() override;

private:
    void OnClickItem(int index);

    AwardsList* _grid = nullptr;
};
