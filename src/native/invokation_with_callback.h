#pragma once

#include <functional>
#include <map>

#include <QObject>
#include <QString>

// Native calls that complete later, with an answer. Each method has at most one call pending.
class InvokationWithCallback {
public:
    // Answers come to `callbackMethod` of the receiver named `object`.
    InvokationWithCallback(QString nativeClass, QString object, QString callbackMethod);

    // `onComplete` runs at the answer, or at once when the call fails. While `method` is pending, a second call of
    // it is dropped together with its `onComplete`.
    void Call(const QString& method, std::function<void()> onComplete);

private:
    void HandleCallback(const QString& answer);
    void Complete(const QString& method);

    QString _nativeClass;
    QString _object;
    QString _callbackMethod;
    std::map<QString, std::function<void()>> _callbacks;
    QObject _lifetime;
};
