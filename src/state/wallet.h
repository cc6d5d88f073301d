#pragma once

#include "base/date_time.h"
#include "base/signal.h"
#include "marketing/coins_balance_data.h"

class TrackingData;

// What the player owns: coins, hints and bonus lives, with the gifts that a new player gets once.
class Wallet {
public:
    explicit Wallet(TrackingData& params) : _params(params) {}

    Signal<> OnCoinsChanged;

    int CoinsAmount() const;
    // Never stores less than 0.
    void SetCoinsAmount(int value);
    // Both report the change to analytics, and ignore amounts of 0 or less.
    void AddCoins(int amount, CoinsBalanceData data);
    void SubstractCoins(int amount, CoinsBalanceData data);
    static void SendBalanceEvent(int amount, const CoinsBalanceData& data);

    int BonusHints() const;
    void SetBonusHints(int value);
    // Reads 0 while in-app offers are off.
    int BonusLives() const;
    void SetBonusLives(int value);
    // The minimum date unless a period of unlimited hints is running.
    DateTime UnlimitedHintsEnd() const;
    void SetUnlimitedHintsEnd(DateTime end);

    // The first free hints, which every player gets.
    void FillPlayerData();

protected:
    // The gifts that depend on the A/B groups.
    void InitFreeHints();
    void InitCoinsBalance(int startCoins);

private:
    bool ClaimOnce(const QString& marker);
    void GrantHintsOnce(const QString& marker);

    TrackingData& _params;
};
