#pragma once

#include <functional>
#include <map>

#include <QStringList>

// Integers and texts in the settings store, under a prefix. Every write asks for one shared save a second later.
// A value is remembered from its first read, fallback included, until it is written or removed.
class TrackingData {
public:
    explicit TrackingData(QString dataPrefix = "__td_param_") : _dataPrefix(std::move(dataPrefix)) {}

    int GetValue(const QString& key, int defaultValue = 0) const;
    void SetValue(const QString& key, int value);
    QString GetText(const QString& key) const;
    void SetText(const QString& key, const QString& value);

    // With `inPrefs`, whether it is stored; without, whether it was read or written in this run.
    bool HasKey(const QString& key, bool inPrefs = true) const;
    void RemoveKey(const QString& key);
    // The text keys or the integer keys read or written in this run, that `compare` accepts when it is given.
    QStringList GetKeys(const std::function<bool(const QString&)>& compare, bool strData) const;

    // While on, writes are dropped; removals are not.
    void SetWritesDisabled(bool disabled) { _writesDisabled = disabled; }

    static void SaveImmediately();
    static void SetPrefsDirty();

private:
    QString _dataPrefix;
    mutable std::map<QString, int> _data;
    mutable std::map<QString, QString> _dataStr;
    bool _writesDisabled = false;
};
