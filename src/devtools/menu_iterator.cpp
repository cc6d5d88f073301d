/*
 * Walks through lists of screens and has each one captured. StartMenuIteration creates an iterator
 * under the window and starts RunFullCycle, which hands every instruction to ProceedInstruction
 * for each language in turn. DoInstruction and ExtraOptions let a running instruction start a
 * further one on the same iterator. The window's child list is the only record of a running pass,
 * so Instance looks there.
 */
#include "devtools/menu_iterator.h"

#include "engine/game_window.h"
#include "engine/io/native_port.h"
#include "log/engine_log.h"

namespace CX {

MenuIterator::MenuIterator() : QObject(&GameWindow::Instance()) {
    setObjectName("[MenuIterator]");
}

MenuIterator* MenuIterator::Instance() {
    return GameWindow::Instance().findChild<MenuIterator*>({}, Qt::FindDirectChildrenOnly);
}

void MenuIterator::StartMenuIteration(Instructions instructions, QStringList languages) {
    EngineLog::Info("[MenuIterator]: Start Iteration!");
    if (Instance()) return;
    auto* iterator = new MenuIterator;
    StartRoutine(iterator, iterator->RunFullCycle(std::move(instructions), std::move(languages)));
}

void MenuIterator::StartCapturing(Instructions instructions) {
    // The single empty language makes the cycle run once; with an empty list no instruction would
    // be carried out.
    StartMenuIteration(std::move(instructions), {QString()});
}

bool MenuIterator::CheckAutoStartCaster() {
    // Without a running pass, a temporary provider is asked.
    const bool wanted = Instance() ? Instance()->_provider->ShouldAutoStart() : GetProvider()->ShouldAutoStart();
    if (wanted) StartMenuIteration();
    return wanted;
}

Routine MenuIterator::RunFullCycle(Instructions instructions, QStringList languages) {
    _provider->SetSaveScreens(true);
    _provider->PrepareFullScreenSet();
    for (const QString& language : languages) {
        _provider->OnStartLocale(language);
        for (const IterationDescription& instruction : instructions) {
            Routine step = ProceedInstruction(instruction);
            co_await std::move(step);
        }
    }
    _provider->OnFinished();
    // Leaving the window makes Instance return null at once, so a new pass can start. The deletion
    // itself is put off because this routine is still running on the object.
    setParent(nullptr);
    deleteLater();
}

// The instruction is taken by value so that its functions live in this routine's frame. A step
// written as a coroutine lambda uses its captures after it resumes, so the lambda must outlast it.
Routine MenuIterator::ProceedInstruction(IterationDescription instruction) {
    if (instruction.onStart)
        co_await instruction.onStart();
    else
        co_await NextFrame();

    // "Screen " with the element "Shop" becomes "Screen Shop", while "Tab {0} open" becomes "Tab
    // Shop open".
    const QString mask = instruction.name.contains("{0}") ? instruction.name : QString(instruction.name + "{0}");
    for (const QVariant& element : std::as_const(instruction.list)) {
        // A skipped element is neither activated, captured nor disabled.
        if (instruction.skipCondition && instruction.skipCondition(element)) continue;
        if (instruction.activateObject) {
            Routine activation = instruction.activateObject(element);
            co_await std::move(activation);
        }
        CaptureFrame(QString(mask).replace(
            "{0}", instruction.getScreenName ? instruction.getScreenName(element) : element.toString()));
        co_await NextFrame();
        if (instruction.disableObject) {
            Routine disabling = instruction.disableObject(element);
            co_await std::move(disabling);
        }
    }
    if (instruction.onFinish) co_await instruction.onFinish();
}

JobHandle MenuIterator::DoInstruction(IterationDescription instruction) {
    MenuIterator* iterator = Instance();
    return iterator ? StartRoutine(iterator, iterator->ProceedInstruction(std::move(instruction))) : JobHandle();
}

JobHandle MenuIterator::ExtraOptions(const QString& name, const QVariant& options,
                                     std::function<void(const QVariant&)> action, std::function<void()> onFinish) {
    // A single value becomes a list of one. A plain string counts as a single value too.
    const bool isList = options.typeId() == QMetaType::QVariantList || options.typeId() == QMetaType::QStringList;
    IterationDescription instruction{.name = name, .list = isList ? options.toList() : QVariantList{options}};
    instruction.activateObject = [action = std::move(action)](QVariant option) -> Routine {
        action(option);
        // The frame between the action and the capture gives the screen time to show the change.
        co_await NextFrame();
    };
    instruction.onFinish = [onFinish = std::move(onFinish)]() -> Routine {
        if (onFinish) onFinish();
        co_return;
    };
    return DoInstruction(std::move(instruction));
}

void MenuIteratorListener::Instantiate() {
    auto* listener = new MenuIteratorListener;
    listener->setParent(&GameWindow::Instance());
    listener->setObjectName("[ScreenCaster]");
    // A message that comes during a pass has no effect, as StartMenuIteration returns early.
    NativePort::Instance().Listen(listener, listener->objectName(), "StartScreenCast",
                                  [](const QString&) { MenuIterator::StartMenuIteration(); });
    MenuIterator::CheckAutoStartCaster();
}

} // namespace CX
