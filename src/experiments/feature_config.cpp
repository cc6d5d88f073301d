/*
 * Loads the features' states from the app's resources when the singleton is made, and answers from
 * a map afterwards. ReadValue turns the members of an entry into enumeration values.
 */
#include "experiments/feature_config.h"

#include "base/format.h"
#include "engine/io/files.h"
#include "log/d.h"

namespace {

// A value by its number or by its name in any letter case; anything else is the first value.
template <typename T>
T ReadValue(const Json& entry, const char* member) {
    const auto text = JsonMember<QString>(entry, member);
    bool isNumber = false;
    // The texts "4", "Cursor" and "cursor" all give Feature::Cursor.
    if (const int number = text.toInt(&isNumber); isNumber) return T{number};
    const QMetaEnum values = QMetaEnum::fromType<T>();
    for (int index = 0; index < values.keyCount(); ++index) {
        if (text.compare(QLatin1String(values.key(index)), Qt::CaseInsensitive) == 0) return T{values.value(index)};
    }
    // For an availability that is missing or misspelt this means AlwaysDisabled.
    return T{};
}

} // namespace

FeatureConfig::FeatureConfig() {
    // A list that does not parse makes value() throw, so the game does not run on with an empty
    // map.
    Load(ParseJson(Files::Read(":/assets/config/features.json").value()).value());
}

void FeatureConfig::Load(const Json& featureInfos) {
    _featuresDict.clear();
    for (const Json& entry : featureInfos) {
        const auto feature = ReadValue<Feature>(entry, "feature");
        // emplace does not overwrite: for a repeated feature it returns false, and the entry is
        // only logged.
        if (_featuresDict.emplace(feature, ReadValue<FeatureState>(entry, "availability")).second) continue;
        const QString name = QMetaEnum::fromType<Feature>().valueToKey(static_cast<int>(feature));
        D::LogError(Format("Multiple settings for single feature. - {0}", name));
    }
}

FeatureState FeatureConfig::GetState(Feature feature) const {
    if (const auto found = _featuresDict.find(feature); found != _featuresDict.end()) return found->second;
    D::LogError("Couldn't find the feature.");
    return FeatureState::AlwaysDisabled;
}
