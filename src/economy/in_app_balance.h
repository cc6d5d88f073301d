#pragma once

#include <optional>
#include <vector>

#include <QString>

// The coin economy as one value: prices, rewards, the starter pack, the gift milestones and the shop's rows.
struct InAppBalance {
    struct InAppEconomics {
        int StartCoins = 0;
        int LevelCompletedCoins = 0;
        int WinScreenCoins = 0;
        int OutOfLivesPrice = 0;
        int HintPrice = 0;
    };

    struct InAppStarterPack {
        int Coins = 0;
        int Lives = 0;
        double Time = 0; // How long it is on offer, in hours.
    };

    struct MilestoneProgress {
        int Progress = 0;    // Levels finished since the last gift.
        int TargetValue = 0; // Levels from the last gift to the next; 0 when there is no next.
        int Number = 0;      // Which gift is next, counting from 1.
        int Reward = 0;      // Its coins when it is reached just now, else 0.

        bool operator==(const MilestoneProgress&) const = default;
    };

    // The gifts for finishing levels. After the highest milestone its gift repeats at every step.
    struct InAppProgressBarMotivation {
        struct MilestoneInfo {
            int Level = 0;
            int Reward = 0;
        };

        std::vector<MilestoneInfo> DefinedMilestones;
        int MilestoneStep = 0;

        MilestoneProgress GetMilestoneProgress(int levelsFinished) const;
        // For the levels that the player has finished.
        MilestoneProgress GetMilestoneProgress() const;
    };

    enum class MarkerType { no, most_popular, best_deal };

    struct InAppBankItem {
        QString Name; // "bank_free", or "bank_pack1" to "bank_pack6".
        int Coins = 0;
        MarkerType Marker = MarkerType::no;
        bool RemoveAds = false;
    };

    struct InAppBankFreeCoins : InAppBankItem {
        int Limit = 0; // Videos in a calendar day.
    };

    InAppEconomics Economics;
    InAppStarterPack StarterPack;
    InAppProgressBarMotivation ProgressBarMotivation;
    InAppBankFreeCoins FreeCoins;
    std::vector<InAppBankItem> BankPacks;

    // Reads one flat JSON object, like assets/economy/default_economy.json. Nothing unless all of it is valid.
    static std::optional<InAppBalance> FromJson(const QString& text);
};
