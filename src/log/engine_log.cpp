/*
 * Each entry is printed to standard error with a prefix for its level, then emitted to the
 * listeners of one shared signal. A caught exception is first turned into text that begins with
 * its readable type name.
 */
#include "log/engine_log.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

namespace EngineLog {
namespace {

void Write(const char* level, const Entry& entry) {
    std::fprintf(stderr, "pelmora: %s%s\n", level, qUtf8Printable(entry.message));
    MessageReceived().Emit(entry);
}

QString NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it must go back through free. On failure the
    // pointer is null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // Readers of an entry split it at the first colon.
    return QString(name ? name.get() : type.name()).replace("::", ".");
}

} // namespace

void Info(const QString& message) {
    Write("", {Type::Info, message, {}});
}

void Warning(const QString& message) {
    Write("warning: ", {Type::Warning, message, {}});
}

void Error(const QString& message) {
    Write("error: ", {Type::Error, message, {}});
}

void CurrentException(const char* place) {
    QString message = "UnknownException: no text";
    try {
        // Rethrows the exception being handled to learn its type. With none being handled, a bare
        // throw ends the program.
        throw;
    } catch (const std::exception& exception) {
        // typeid on the reference yields the thrown type, not the base: a std::runtime_error reads
        // "std.runtime_error: text".
        message = NameOf(typeid(exception)) + ": " + exception.what();
    } catch (...) { // The message above stands.
    }
    Write("exception: ", {Type::Exception, message, QString(place) + " ()"});
}

Signal<const Entry&>& MessageReceived() {
    static Signal<const Entry&> received;
    return received;
}

} // namespace EngineLog
