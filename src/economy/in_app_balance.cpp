/*
 * Turns a flat JSON object into a balance that is either wholly valid or absent, and works out
 * where a player stands between two gifts. FromJson runs four readers over one shared balance; a
 * reader refuses by returning false or by throwing, which is logged and becomes false. Values pass
 * through TextOf and mostly Integer, so numbers may also be written as texts. ReadNumbers must
 * come first, because the others rely on its check of the object's shape.
 */
#include "economy/in_app_balance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <QRegularExpression>

#include "base/json.h"
#include "log/d.h"
#include "marketing/marketing.h"

namespace {

using MarkerType = InAppBalance::MarkerType;

// Converting a double outside the range of int is undefined, so it is clamped first: 3000000000
// becomes INT_MAX.
int Saturated(double value) {
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

[[noreturn]] void Reject(const QString& reason) {
    throw std::invalid_argument(reason.toStdString());
}

// A JSON string is taken without its quotes, so 5 and "5" both give the text 5.
QString TextOf(const Json& value) {
    return value.is_string() ? value.get<QString>() : ToJsonText(value);
}

int Integer(const QString& text) {
    // At most 300 digits keep the value within a double's range, about 1.8e308, so Saturated gets
    // a finite number. Texts such as 1.5 or 1e3 are refused.
    static const QRegularExpression wholeNumber(R"(^\s*[-+]?\d{1,300}\s*$)");
    if (!wholeNumber.match(text).hasMatch()) Reject("'" + text + "' is not an integer");
    return Saturated(text.toDouble());
}

// The callers differ on an unknown marker: for the free coins it makes the balance invalid, for a
// pack it counts as no marker.
std::optional<MarkerType> Marker(const QString& text) {
    if (text == "no" || text == "0") return MarkerType::no;
    if (text == "most_popular" || text == "1") return MarkerType::most_popular;
    if (text == "best_deal" || text == "2") return MarkerType::best_deal;
    return std::nullopt;
}

bool ReadNumbers(const Json& object, InAppBalance& balance) {
    // Text that could not be parsed arrives as a null value and is refused here too.
    if (!object.is_object()) Reject("It is not a JSON object");
    for (const auto& [key, value] : object.items()) {
        if (value.is_structured()) Reject("'" + QString::fromStdString(key) + "' is neither a number nor a text");
    }
    // A missing key counts as 0, but a key that is present must hold a proper number.
    const auto text = [&](const char* key) { return TextOf(object.value(key, Json(0))); };
    balance.Economics = {
        .StartCoins = Integer(text("start_coins")),
        .LevelCompletedCoins = Integer(text("level_completed_coins")),
        .WinScreenCoins = Integer(text("win_screen_coins")),
        .OutOfLivesPrice = Integer(text("out_of_lives_price")),
        .HintPrice = Integer(text("hint_price")),
    };
    bool isNumber = false;
    balance.StarterPack = {
        .Coins = Integer(text("starter_pack_coins")),
        .Lives = Integer(text("starter_pack_lives")),
        .Time = text("starter_pack_time").toDouble(&isNumber),
    };
    // Qt also accepts "inf" and "nan" as numbers, hence the second test.
    if (!isNumber || !std::isfinite(balance.StarterPack.Time)) Reject("'starter_pack_time' is not a number");
    return true;
}

bool ReadMilestones(const Json& object, InAppBalance& balance) {
    const QString prefix = "gift_coins_level_";
    auto& gifts = balance.ProgressBarMotivation;
    // Marks the step as not found. A missing or negative step fails the part; 0 is valid and means
    // that no gift repeats.
    gifts.MilestoneStep = -1;
    for (const auto& [name, value] : object.items()) {
        const QString key = QString::fromStdString(name);
        // Tested before the general prefix, which this key also has: "step" would be refused as a
        // level.
        if (key == prefix + "step") {
            gifts.MilestoneStep = Integer(TextOf(value));
        } else if (key.startsWith(prefix)) {
            // The key gift_coins_level_15 with the value 40 gives level 15, reward 40. Nothing
            // sorts the list by level, and GetMilestoneProgress does not need it sorted.
            gifts.DefinedMilestones.push_back({Integer(key.mid(prefix.size())), Integer(TextOf(value))});
        }
    }
    return gifts.MilestoneStep >= 0;
}

bool ReadFreeCoins(const Json& object, InAppBalance& balance) {
    auto& free = balance.FreeCoins;
    free.Name = "bank_free";
    // Unlike in ReadNumbers, a missing key is an error: at() throws.
    free.Coins = Integer(TextOf(object.at("bank_free_coins")));
    free.Limit = Integer(TextOf(object.at("bank_free_limit")));
    free.RemoveAds = Integer(TextOf(object.at("bank_free_ads"))) > 0;
    const auto marker = Marker(TextOf(object.at("bank_free_marker")));
    free.Marker = marker.value_or(MarkerType::no);
    return marker.has_value();
}

bool ReadPacks(const Json& object, InAppBalance& balance) {
    constexpr int LastPack = 6;
    const QString prefix = "bank_pack";
    auto& packs = balance.BankPacks;
    for (const auto& [name, value] : object.items()) {
        const QString key = QString::fromStdString(name);
        if (!key.startsWith(prefix)) continue;
        // The search starts behind the prefix, which has an underscore of its own. In
        // bank_pack3_coins it finds position 10, which leaves "3" as the number.
        const qsizetype separator = key.indexOf('_', prefix.size());
        if (separator < 0) Reject("'" + key + "' names no property of a pack");
        const int number = Integer(key.left(separator).mid(prefix.size()));
        if (number < 1 || number > LastPack) return false;

        const QString packName = prefix + QString::number(number);
        // A pack's properties are spread over several keys, so the first one seen adds the row and
        // the rest fill it in.
        auto pack = std::ranges::find(packs, packName, &InAppBalance::InAppBankItem::Name);
        if (pack == packs.end()) pack = packs.insert(pack, {.Name = packName});
        if (key.endsWith("_coins")) pack->Coins = Integer(TextOf(value));
        if (key.endsWith("_ads")) pack->RemoveAds = Integer(TextOf(value)) > 0;
        if (key.endsWith("_marker")) pack->Marker = Marker(TextOf(value)).value_or(MarkerType::no);
    }
    return true;
}

} // namespace

std::optional<InAppBalance> InAppBalance::FromJson(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const Json object = ParseJson(text).value_or(Json());
    InAppBalance balance;
    const auto read = [&](bool (*part)(const Json&, InAppBalance&), const QString& complaint) {
        try {
            return part(object, balance);
        } catch (const std::exception& error) {
            D::LogError(D::Tag::Config, complaint + ":\n" + error.what());
            return false;
        }
    };
    if (!read(ReadNumbers, "Couldn't parse in-app settings")) return std::nullopt;
    // All three are read, so that the log names every faulty part at once.
    bool valid = read(ReadMilestones, "Error parsing progress motivation");
    valid &= read(ReadFreeCoins, "Error parsing bank free coins");
    valid &= read(ReadPacks, "Error parsing bank packs");
    return valid ? std::optional(balance) : std::nullopt;
}

InAppBalance::MilestoneProgress InAppBalance::InAppProgressBarMotivation::GetMilestoneProgress() const {
    return GetMilestoneProgress(Marketing::Instance().LevelsFinished());
}

InAppBalance::MilestoneProgress InAppBalance::InAppProgressBarMotivation::GetMilestoneProgress(
    int levelsFinished) const {
    const MilestoneInfo* next = nullptr;
    const MilestoneInfo* lastPassed = nullptr;
    int passedCount = 0;
    for (const MilestoneInfo& milestone : DefinedMilestones) {
        // A milestone reached just now still counts as next, so the bar can show it full and its
        // reward is given. With milestones 5 and 15, level 5 gives progress 5 of 5 and the reward;
        // level 6 gives 1 of 10.
        if (milestone.Level < levelsFinished) {
            ++passedCount;
            if (!lastPassed || milestone.Level > lastPassed->Level) lastPassed = &milestone;
        } else if (!next || milestone.Level < next->Level) {
            next = &milestone;
        }
    }
    if (next) {
        const int from = lastPassed ? std::max(lastPassed->Level, 0) : 0;
        return {levelsFinished - from, next->Level - from, passedCount + 1,
                next->Level == levelsFinished ? next->Reward : 0};
    }
    // With no milestones, or no step after the last one, the target stays 0: there is no next
    // gift.
    if (!lastPassed || MilestoneStep <= 0) return {};
    // Taking 1 off here and adding it back below makes progress run from 1 to the step, not from
    // 0. With milestones 5 and 15 and step 10, level 25 gives 10 of 10, gift 3 and the reward;
    // level 26 gives 1 of 10 and gift 4.
    const int64_t beyond = int64_t{levelsFinished} - lastPassed->Level - 1;
    const int progress = static_cast<int>(beyond % MilestoneStep) + 1;
    return {progress, MilestoneStep, Saturated(static_cast<double>(passedCount + beyond / MilestoneStep + 1)),
            progress == MilestoneStep ? lastPassed->Reward : 0};
}
