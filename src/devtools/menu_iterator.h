#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QVariant>

#include "devtools/menu_iterator_provider.h"
#include "engine/frame/routine.h"

namespace CX {

// A screenshot pass: it follows a list of instructions, once for each language, and reports every screen state to its
// provider. At most one exists. It belongs to the window, so it outlasts every screen, and ends with its cycle.
class MenuIterator : public QObject {
    Q_OBJECT

public:
    // One instruction. Every step is optional.
    struct IterationDescription {
        // "{0}" stands for the element's name, which otherwise goes at the end.
        QString name = "Screen ";
        QVariantList list;
        std::function<Routine(QVariant)> activateObject;
        std::function<Routine(QVariant)> disableObject;
        std::function<Routine()> onStart;
        std::function<Routine()> onFinish;
        std::function<QString(const QVariant&)> getScreenName;
        std::function<bool(const QVariant&)> skipCondition;
    };
    using Instructions = std::vector<IterationDescription>;

    // The running iterator, or null.
    static MenuIterator* Instance();
    // A full cycle; nothing happens while one is running. The game itself lists no instructions and no languages.
    static void StartMenuIteration(Instructions instructions = {}, QStringList languages = {});
    // A single cycle in the present language, on the same terms.
    static void StartCapturing(Instructions instructions);
    // Starts a full cycle if the provider wants one.
    static bool CheckAutoStartCaster();

    // For use inside an instruction: they run another beside it, and do nothing without an iterator.
    static JobHandle DoInstruction(IterationDescription instruction);
    // Captures the screen after `action` for each of the options, which may also be a single value.
    static JobHandle ExtraOptions(const QString& name, const QVariant& options,
                                  std::function<void(const QVariant&)> action, std::function<void()> onFinish = {});

    void CaptureFrame(const QString& name) { _provider->OnScreenChanged(name); }

private:
    MenuIterator();

    static std::unique_ptr<IMenuIteratorProvider> GetProvider() { return std::make_unique<MenuIteratorAndroid>(); }

    Routine RunFullCycle(Instructions instructions, QStringList languages);
    Routine ProceedInstruction(IterationDescription instruction);

    std::unique_ptr<IMenuIteratorProvider> _provider = GetProvider();
};

// Starts a screenshot pass when the device sends "StartScreenCast" to "[ScreenCaster]".
class MenuIteratorListener : public QObject {
public:
    // It belongs to the window.
    static void Instantiate();
};

} // namespace CX
