#pragma once

#include <QString>

// Says where a change of the coin balance came from. It travels with the change to the
// analytics event "g_coins_balance"; GameData's coin operations fill in the action.
struct CoinsBalanceData {
    QString action;
    QString placement;
    QString price;
    QString status;

    static CoinsBalanceData CreateInAppData(const QString& placement, const QString& price, bool isSuccess) {
        return {{}, placement, price, isSuccess ? "success" : "error"};
    }

    static CoinsBalanceData CreateAdData(const QString& placement, bool isSuccess) {
        return CreateInAppData(placement, {}, isSuccess);
    }

    static CoinsBalanceData CreateSimpleData(const QString& placement) { return CreateAdData(placement, true); }
};
