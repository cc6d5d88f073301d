#pragma once

#include <optional>

#include "daily_challenge/view/game/pelmora_dc_controller.h"
#include "ui/menu_screen.h"
#include "ui/widgets/tab_bar_view.h"

namespace Corvane::DailyChallenge {

// The calendar screen, "DC Screen". It stays under a daily game, so that the game can close back onto it.
class MenuDCScreen : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvane::DailyChallenge::DCController* dcController MEMBER _dcController)
    Q_PROPERTY(TabBarView* tabBar MEMBER _tabBar)

public:
    static constexpr const char* ScreenName = "DC Screen";

    using MenuScreen::MenuScreen;

    // The one in the stack, or null.
    static MenuDCScreen* Find();
    PelmoraDCController& DailyChallenge() { return _ndcController.value(); }

    QString AnalyticsName() const override { return TutorIsOpened() ? "dctutor" : Name; }
    bool AllowPopUpInterruption() const override { return _dcController->AllowPopup(); }

protected:
    void OnActivate() override;
    void OnBackButton() override;
    void OnSizeChanged() override;
    double AnimateAppear() override;
    double AnimateDisappear() override;

private:
    bool TutorIsOpened() const { return _dcController->masterController->tutorController->TutorIsOpened(); }

    DCController* _dcController = nullptr;
    TabBarView* _tabBar = nullptr;
    std::optional<PelmoraDCController> _ndcController;
};

} // namespace Corvane::DailyChallenge
