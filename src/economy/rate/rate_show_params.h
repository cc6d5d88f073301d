#pragma once

#include "experiments/config_object.h"

// One rate screen's remote settings, and the stored record of how often the player has been asked.
class RateShowParams {
public:
    explicit RateShowParams(const QString& configName);

    const ConfigObject Config;

    bool CanShow() const;
    int ShownCount() const { return _shownCount; }
    void RecordShowing();
    void SetRated();

private:
    void Load();
    void Save() const;

    bool _wasShown = false;
    int _lastCompletedAmount = 0;
    bool _isRated = false;
    int _shownCount = 0;
};
