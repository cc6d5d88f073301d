/*
 * Wraps the port to the device for the bridges and reads the answers. Call passes a request on as
 * it is, while CallNative also logs it with its result. The JSON helpers build on each other:
 * ReadAnswer parses, IndexOfName looks a name up, and GetStateEnum joins the two.
 */
#include "native/native_calls.h"

#include <algorithm>

#include <QStringList>

#include "base/format.h"
#include "log/d.h"

namespace {

QString Describe(const NativeValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            // Decided at compile time, so Format is never instantiated for the empty value.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return QString();
            } else {
                return Format("{0}", held);
            }
        },
        value);
}

} // namespace

NativeValue Native::Call(const QString& className, const QString& method, Arguments arguments) {
    return NativePort::Instance().Call({className, method, std::move(arguments)});
}

NativeValue Native::CallNative(const QString& className, const QString& method, Arguments arguments) {
    QStringList texts;
    // Written out before the call, which moves the arguments away.
    std::ranges::transform(arguments, std::back_inserter(texts), Describe);
    const NativeValue result = Call(className, method, std::move(arguments));
    const QString outcome = std::holds_alternative<std::monostate>(result) ? QString() : " = " + Describe(result);
    // A call that throws does not get this far and leaves no line.
    D::Log(D::Tag::Native, Format("[CorvUtils] {0}.{1}({2}){3}", className, method, texts.join(','), outcome));
    return result;
}

NativeValue Native::TextOrNone(const std::optional<QString>& text) {
    return text ? NativeValue(*text) : NativeValue();
}

QString Native::InitText(const QString& object, bool logs) {
    // The outer braces stay outside Format, where braces mark places to fill. The object's name is
    // not escaped, so it must hold no quotes or backslashes.
    return '{' + Format(R"("{0}":"{1}","logs":{2})", AnswerObjectKey, object, logs) + '}';
}

Json Native::ReadAnswer(const QString& answer) {
    auto json = ParseJson(answer);
    // An array or a bare number is refused too, so callers may look up members directly.
    if (!json || !json->is_object()) throw std::runtime_error("The answer is no JSON object: " + answer.toStdString());
    return std::move(*json);
}

std::optional<int> Native::IndexOfName(std::span<const char* const> names, const QString& name) {
    const auto found = std::ranges::find_if(names, [&](const char* candidate) { return name == candidate; });
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

int Native::GetStateEnum(const QString& message, std::span<const char* const> names, const QString& typeName) {
    const auto state = IndexOfName(names, JsonMember<QString>(ReadAnswer(message), "state"));
    if (!state) D::LogError(D::Tag::Modules, "Cant parse: " + message + " to type: " + typeName);
    // An unknown name gives 0, so the first name of a list also stands for whatever is not in it.
    return state.value_or(0);
}
