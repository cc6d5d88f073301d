#pragma once

#include <QObject>

#include "economy/happy_hours/bonus_hearts_controller.h"
#include "puzzle/view/hearts_row.h"
#include "puzzle/view/mistake_effect.h"

class GameController;

// Lives mode's answer to a wrong move: it costs a bonus life or a heart, the board is locked while the error is shown,
// and then the cell gets its right state.
class LivesController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(HeartsRow* heartsRow MEMBER _hearts)
    // It is shaken by its x.
    Q_PROPERTY(BonusHeartsController* bonusHearts MEMBER _bonusHearts)

public:
    explicit LivesController(GameController& game) : _game(game) {}

    // The hearts of a game started now.
    int ActiveHeartsCount() const { return _activeHeartsCount; }
    // The first heart, to which a restored life flies.
    QQuickItem* GetHeartPlace() const { return _hearts ? _hearts->Heart(0) : nullptr; }

    void OnActivate();
    void OnNewGame();
    void SetLives(int count);
    void RestoreLives(int count);
    void OnMistake(QPoint at);

    void HideForEntrance();
    void AnimateEntrance();

    // Has a rewarded video ready for when the lives run out.
    static void CacheRewarded();

private:
    bool CanUseBonusLives() const;
    void ShowBonusLives();
    void LoseBonusLife(QPoint at);
    void LoseHeart(QPoint at);
    void ShowError(QPoint at, MistakeEffect::Kind kind);
    bool CorrectionWins(QPoint at) const;
    void OnLivesFinished(QPoint at);

    GameController& _game;
    HeartsRow* _hearts = nullptr;
    BonusHeartsController* _bonusHearts = nullptr;
    int _activeHeartsCount = 3;
};
