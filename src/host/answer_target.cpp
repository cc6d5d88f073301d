#include "host/answer_target.h"

#include "base/json.h"
#include "engine/io/native_names.h"
#include "engine/io/native_port.h"

// Most init texts are not quite JSON, so the name is cut out rather than parsed.
AnswerTarget::AnswerTarget(const QString& initText)
    : _object(initText.section(QString("\"%1\":").arg(AnswerObjectKey), 1).section('"', 1, 1)) {}

void AnswerTarget::Send(const QString& method, const QString& text) const {
    NativePort::Instance().SendMessage(_object, method, text);
}

void AnswerTarget::SendState(const QString& method, const char* state) const {
    Send(method, ToJsonText({{"state", state}}));
}
