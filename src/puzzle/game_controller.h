#pragma once

#include <QQuickItem>

#include "localization/localized_rich_text.h"
#include "picture/picture_progress_data.h"
#include "puzzle/board_input.h"
#include "puzzle/classic_mode.h"
#include "puzzle/colors_panel.h"
#include "puzzle/game_screen.h"
#include "puzzle/gameplay_clock.h"
#include "puzzle/hint_controller.h"
#include "puzzle/lives_controller.h"
#include "puzzle/view/cross_grid.h"
#include "puzzle/zoom_controller.h"

// The game in progress. It lives with the game screen and is reused from one picture to the next. It loads, saves and
// finishes games and follows every move through; touches, lives, hints, classic mode, colours and zoom each have a
// collaborator, whose state the template shows.
class GameController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CrossGrid* grid MEMBER _grid REQUIRED)
    Q_PROPERTY(LocalizedRichText* caption MEMBER _caption)
    // The control bar, which slides up to y = 0 when a new picture appears.
    Q_PROPERTY(QQuickItem* controls MEMBER _controls)
    Q_PROPERTY(bool markMode READ Mode NOTIFY modeChanged)
    Q_PROPERTY(LivesController* lives READ LivesPart CONSTANT)
    Q_PROPERTY(HintController* hints READ HintsPart CONSTANT)
    Q_PROPERTY(ClassicMode* classic READ ClassicPart CONSTANT)
    Q_PROPERTY(ColorsPanel* colors READ ColorsPart CONSTANT)
    Q_PROPERTY(ZoomController* zoom READ ZoomPart CONSTANT)
    Q_PROPERTY(BoardInput* input READ InputPart CONSTANT)

public:
    explicit GameController(QQuickItem* parent = nullptr);
    ~GameController() override;

    void SetScreen(IGameScreen* screen) { _screen = screen; }
    IGameScreen& Screen() const { return *_screen; }
    CrossGrid& Grid() const { return *_grid; }
    const Board& Model() const { return _grid->Model(); }
    LivesController& Lives() { return _lives; }
    HintController& Hints() { return _hints; }
    ClassicMode& Classic() { return _classic; }
    ColorsPanel& Colors() { return _colors; }
    ZoomController& Zoom() { return _zoom; }
    BoardInput& Touches() { return _input; }

    // The record is blank until the first game is loaded.
    PictureProgressData& Data() { return _data; }
    bool HasRecord() const { return _data.Picture() != nullptr; }
    virtual std::shared_ptr<PictureData> Picture() const { return _data.Picture(); }
    virtual bool IsTutorial() const { return false; }
    // The name of the tutorial's running step.
    virtual QString LoadedStepName() const { return {}; }

    QString LevelId() const;
    // The screen that the game was opened from.
    QString OpenedFrom() const { return _openedFrom; }
    bool IsFinished() const { return IsResult; }
    // False only while a newly loaded picture is untouched.
    bool HasChanges() const { return !_untouched; }
    bool IsHeartlessMode() const { return Model().HeartlessMode(); }
    bool IsMulticolor() const { return Model().IsMulticolor(); }
    bool ZoomEnabled() const;
    bool IsZoomed() const;
    int SolidsTotal() const { return Model().SolidsTotal(); }
    int GetAmountOf(CellState state) const { return Model().GetAmountOf(state); }
    int GetAmountOfRight() const { return Model().GetAmountOfRight(); }
    int GetAmountOfWrong() const { return Model().GetAmountOfWrong(); }
    float GetSolvedPercent(bool dots) const { return Model().GetSolvedPercent(dots); }
    // The share of the picture that is rightly marked; below 1 until the game is won.
    float GetProgress() const;
    // The share of the set cells that were set through the cursor.
    float CursorPercentage() const;
    // The clue of the first complete line, or nothing.
    QString GetSomeSolvedColumnDescription() const;
    bool IsGameplayTimerActive() const { return _clock.IsRunning(); }

    // The screen has opened or is uncovered; another covers it or it closes.
    void OnActivate();
    void OnDeactivate();

    virtual void LoadNewPicture();
    void LoadPicture(const std::shared_ptr<PictureData>& picture);
    bool LoadSavedGame(const QString& text);
    void UpdateCaption();
    void SaveCurrentGame();
    // For the end of a stroke that affected a cell: every fifth saves.
    void AutoSaveGameIfNeeded();

    // Applies the running stroke to a cell. True when the cell was affected, even by a mistake.
    virtual bool TryToChangeCell(QPoint at);
    virtual void CheckFinish();
    virtual void FinishPicture();
    // Of the cells that `changes` sets, only the first `sounds` are heard.
    void WithCellSounds(int sounds, const std::function<void()>& changes);
    // Sends an analytics event about this game.
    void Fire(const QString& event);

    // True for marks, false for crosses. Setting it also leaves hint mode.
    bool Mode() const { return _isMarkMode; }
    void SetMode(bool mark);
    void ToggleMode();
    // The switch has the cross on its left half and the mark on its right.
    Q_INVOKABLE void OnClickToggleMode(QQuickItem* modeSwitch);
    bool FollowsMistakeClosely() const;

    // The board refuses input: for a while, and because the picture is solved.
    bool IsDisabledDrawing = false;
    bool IsResult = false;

signals:
    void modeChanged();

protected:
    void componentComplete() override;

    QPoint LastUpdated;

private:
    // The play time, hearts, hints, bonus lives and mode of a new game.
    void SetNewGameCounts(PictureProgressData& record) const;
    void SetupGameForStart(float crossesOnStart, bool forceHeartless);
    void OnScreenAppear(bool preparationOnly);
    void OnCellUpdated(QPoint at);
    void PlayCellSound();
    void ListenToApp();
    // Once until the app has its focus again.
    void ReportQuit();
    bool IsBeingPlayed() const;

    LivesController* LivesPart() { return &_lives; }
    HintController* HintsPart() { return &_hints; }
    ClassicMode* ClassicPart() { return &_classic; }
    ColorsPanel* ColorsPart() { return &_colors; }
    ZoomController* ZoomPart() { return &_zoom; }
    BoardInput* InputPart() { return &_input; }

    IGameScreen* _screen = nullptr;
    CrossGrid* _grid = nullptr;
    LocalizedRichText* _caption = nullptr;
    QQuickItem* _controls = nullptr;

    PictureProgressData _data;
    GameplayClock _clock{_data};
    LivesController _lives{*this};
    HintController _hints{*this};
    ClassicMode _classic{*this};
    ColorsPanel _colors{*this};
    ZoomController _zoom{*this};
    BoardInput _input{*this};

    QString _openedFrom;
    bool _isMarkMode = true;
    bool _hasLoadedLevel = false;
    bool _untouched = false;
    bool _entrancePending = false;
    bool _isQuitReported = false;
    int _unSavedActionsCounter = 0;
    std::optional<int> _cellSoundsLeft;
};
