#pragma once

#include "economy/happy_hours/happy_counter.h"
#include "picture/picture_data.h"
#include "screens/win/win_reveal.h"
#include "screens/win/win_rewards.h"
#include "ui/menu_popup.h"

// The "Win Screen". Open it the moment a picture is solved, then call SetupWinScreen. It runs the reveal, lets a rate
// dialog or an interstitial in between its halves, hands out the rewards, and knows where each kind of game goes on.
class MenuGameFinished : public MenuPoPup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WinReveal* reveal READ RevealPart CONSTANT)
    Q_PROPERTY(WinRewards* rewards READ RewardsPart CONSTANT)
    Q_PROPERTY(MenuButton* continueButton MEMBER _continueButton)
    Q_PROPERTY(MenuButton* menuButton MEMBER _menuButton)
    Q_PROPERTY(MenuButton* practiceButton MEMBER _practiceButton)
    // The subtitle: its line, its text and its icon.
    Q_PROPERTY(QQuickItem* dcCaption MEMBER _dcCaption)
    Q_PROPERTY(LocalizedRichText* dcDate MEMBER _dcDate)
    Q_PROPERTY(SvgImage* dcIco MEMBER _dcIco)
    Q_PROPERTY(HappyCounter* happyCounter MEMBER _happyCounter)

public:
    explicit MenuGameFinished(QQuickItem* parent = nullptr);

    // The picture starts from `board`.
    void SetupWinScreen(const PictureData& picture, bool isTutor, QQuickItem* board);

    Q_INVOKABLE void OnContinueClicked();
    Q_INVOKABLE void OnBackToMenuClicked();
    Q_INVOKABLE void StartNewGame();
    void HandleBackButton() override {}
    void OnReturnToScreen() override { _rewards.OnReturnToScreen(); }

protected:
    void OnActivate() override;
    void OnAppear() override;
    void OnBlock() override { _rewards.OnBlock(); }
    void OnHide() override;
    void OnSizeChanged() override;
    double AnimateAppear() override;
    double AnimateDisappear() override;

private:
    WinReveal* RevealPart() { return &_reveal; }
    WinRewards* RewardsPart() { return &_rewards; }

    void SetupPictureLabel(const PictureData& picture);
    void SetupButtons();
    void ReportWin();
    void AppearSubtitleIfNeeded();
    void ResumeAppearAnimation();
    void OnWinAnimationComplete();
    // Ends the reveal now, with all that follows it.
    void CompleteReveal();
    void Leave(std::function<void()> leave);
    void Continue();
    void BackToMenu();
    void UpdateHappyHours();
    void ShowTutorialMessageIfNeeded();
    void FinishShortTutorial();

    WinReveal _reveal;
    WinRewards _rewards{*this};
    MenuButton* _continueButton = nullptr;
    MenuButton* _menuButton = nullptr;
    MenuButton* _practiceButton = nullptr;
    QQuickItem* _dcCaption = nullptr;
    LocalizedRichText* _dcDate = nullptr;
    SvgImage* _dcIco = nullptr;
    HappyCounter* _happyCounter = nullptr;

    bool _isTutorScreen = false;
    bool _isControlsAppeared = false;
    bool _isAnimationComplete = false;
    bool _isLeaving = false;
    std::function<void()> _leaveOnActivate;
};
