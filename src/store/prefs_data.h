#pragma once

#include <functional>

#include "store/prefs.h"

namespace Utils {

// A value kept as JSON in the settings store; T needs to_json and from_json. Writes reach the disk with the store's
// next save. A stored text that cannot be read is set aside and the default takes its place.
template <class T>
class PrefsData {
public:
    explicit PrefsData(const QString& id, std::function<T()> getDefault = {})
        : _dataKey("_data_" + id), _getDefault(std::move(getDefault)) {}

    const QString& DataKey() const { return _dataKey; }
    bool HasData() const { return Prefs::Instance().HasKey(_dataKey); }

    // Call Save after changing it.
    T& Data() {
        if (!_data) _data = Prefs::Instance().GetJson<T>(_dataKey);
        if (!_data) SetData(_getDefault ? _getDefault() : T());
        return *_data;
    }

    void SetData(T data) {
        _data = std::move(data);
        Save();
    }

    void Save() { Prefs::Instance().SetJson(_dataKey, Json(Data())); }

private:
    QString _dataKey;
    std::function<T()> _getDefault;
    std::optional<T> _data;
};

} // namespace Utils
