/*
 * Finds the function stored for a class and method name, and runs it.
 */
#include "host/method_table.h"

#include <stdexcept>

void MethodTable::AddConstant(const QString& className, const QString& method, const NativeValue& result) {
    // The function takes no parameters, so whatever arguments a call brings are ignored.
    Add(className, method, [result] { return result; });
}

NativeValue MethodTable::Call(const NativeCall& call) const {
    const auto found = _methods.find({call.className, call.method});
    if (found == _methods.end())
        throw std::runtime_error(("No method " + call.className + "." + call.method).toStdString());
    return found->second(call.arguments);
}
