/*
 * Pairs native calls with the actions that wait for their answers, by method name. Call stores the
 * action and sends the name along; the answer has to repeat it, so that HandleCallback can find
 * the action and Complete can run it.
 */
#include "native/invokation_with_callback.h"

#include "log/d.h"
#include "native/native_calls.h"

InvokationWithCallback::InvokationWithCallback(QString nativeClass, QString object, QString callbackMethod)
    : _nativeClass(std::move(nativeClass)), _object(std::move(object)), _callbackMethod(std::move(callbackMethod)) {
    NativePort::Instance().Listen(&_lifetime, _object, _callbackMethod,
                                  [this](const QString& answer) { HandleCallback(answer); });
}

void InvokationWithCallback::Call(const QString& method, std::function<void()> onComplete) {
    // Stored before the call, so that an answer arriving during it finds its action. try_emplace
    // leaves an action that is already pending as it is.
    if (!_callbacks.try_emplace(method, std::move(onComplete)).second) return;
    try {
        const Json request{{"object", _object}, {"method", _callbackMethod}, {"androidMethod", method}};
        Native::Call(_nativeClass, method, {ToJsonText(request)});
    } catch (const std::exception& failure) {
        D::LogError(D::Tag::Modules, failure.what());
        Complete(method);
    }
}

void InvokationWithCallback::HandleCallback(const QString& answer) {
    const Json json = ParseJson(answer).value_or(Json());
    const auto method = JsonMember<QString>(json, "androidMethod");
    // The parameters must be present, but their content is not read.
    if (!_callbacks.contains(method) || !json.contains("callbackParameters")) {
        D::LogError(D::Tag::Modules, "This answer completes no pending call: " + answer);
        return;
    }
    Complete(method);
}

void InvokationWithCallback::Complete(const QString& method) {
    // Taken out first, so that an action that throws does not leave the method pending for good.
    const auto pending = _callbacks.extract(method);
    // An empty function is allowed and means that nobody waits.
    if (pending.mapped()) pending.mapped()();
}
