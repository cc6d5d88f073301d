#pragma once

#include "puzzle/game_controller.h"
#include "puzzle/tutorial/tutorial_advice.h"
#include "puzzle/tutorial/tutorial_board.h"

// The tutorial: a game that plays a script of steps instead of a level, on the same board and with the same controls.
// Its place in the script, a level and a step, is kept in GameData; nothing else is saved. Hints are free, and the
// hearts never run out.
class GameTutorial : public GameController {
    Q_OBJECT
    QML_ELEMENT
    // The script; it needs at least one level.
    Q_PROPERTY(QQmlListProperty<TutorialLevel> levelsData READ LevelsData)
    // Its grid must be the controller's.
    Q_PROPERTY(TutorialBoard* board MEMBER _board NOTIFY panelsChanged REQUIRED)
    Q_PROPERTY(TutorialAdvice* advice MEMBER _advice REQUIRED)
    // The parent of what a step puts on the screen.
    Q_PROPERTY(QQuickItem* toClear MEMBER _toClear REQUIRED)
    // The cross is on its left half and the mark on its right.
    Q_PROPERTY(QQuickItem* modeSwitch MEMBER _modeSwitch REQUIRED)
    Q_PROPERTY(QQuickItem* hintButton MEMBER _hintButton NOTIFY panelsChanged REQUIRED)
    Q_PROPERTY(bool showsHearts MEMBER _showsHearts NOTIFY panelsChanged)
    // A tap anywhere would end the step.
    Q_PROPERTY(bool awaitsTap MEMBER _awaitsTap NOTIFY panelsChanged)
    Q_PROPERTY(bool canSkip MEMBER _canSkip NOTIFY panelsChanged)

public:
    using GameController::GameController;

    std::shared_ptr<PictureData> Picture() const override { return _picture; }
    bool IsTutorial() const override { return true; }
    QString LoadedStepName() const override { return _step ? _step->Name : QString(); }
    void LoadNewPicture() override;
    bool TryToChangeCell(QPoint at) override;
    void CheckFinish() override;
    // Ends the step.
    void FinishPicture() override;

    void LoadCurrentTutorial();
    Q_INVOKABLE void OnClickNext();
    Q_INVOKABLE void OnClickHints();
    Q_INVOKABLE void SkipTutorial();

    // For the script.
    Q_INVOKABLE QString Translate(const QString& key) const;
    // The copy lasts until the step ends.
    Q_INVOKABLE void AddTemplateToField(QQmlComponent* component);
    Q_INVOKABLE void TakeUpCross() { SetMode(false); }
    Q_INVOKABLE void TakeUpHint() { Hints().SetIsHintMode(true); }
    Q_INVOKABLE void AnimateAdvice() { _advice->AnimateAdvice(); }
    Q_INVOKABLE void AnimateGridExpandRow() { _board->AnimateGridExpandRow({}); }
    // Back to the first step of the level or, from there, of the level before.
    Q_INVOKABLE void ResetTutor();

    // For the pointers.
    TutorialBoard& Field() const { return *_board; }
    QQuickItem& ModeSwitch() const { return *_modeSwitch; }
    // Locks the mode switch along with the board.
    void SetDisableDrawing(bool disable);

signals:
    void panelsChanged();

protected:
    void componentComplete() override;

private:
    QQmlListProperty<TutorialLevel> LevelsData() { return {this, &_levels}; }
    const TutorialLevel& CurrentLevel() const;
    TutorialStep::CvToFinishStep FinishMode() const { return _step ? _step->mode : TutorialStep::Nothing; }

    void LoadTutorialLevel(TutorialStep& step);
    void LoadBoard();
    void SetupGridForStep();
    void WaitForTap();
    void ClearField();
    void OnFinishCurrentStep();
    bool TryGuidedMove(QPoint at);
    bool TryFreeMove(QPoint at);

    QList<TutorialLevel*> _levels;
    TutorialBoard* _board = nullptr;
    TutorialAdvice* _advice = nullptr;
    QQuickItem* _toClear = nullptr;
    QQuickItem* _modeSwitch = nullptr;
    QQuickItem* _hintButton = nullptr;
    bool _showsHearts = false;
    bool _awaitsTap = false;
    bool _canSkip = false;

    QPoint _progress;
    TutorialStep* _step = nullptr;
    std::shared_ptr<PictureData> _picture;
    std::vector<QPointer<QQuickItem>> _placed;
    // The wait before a tap counts, or the one before the next step.
    JobHandle _timer;
};
