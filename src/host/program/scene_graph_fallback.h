#pragma once

#include <functional>

#include <QQuickWindow>
#include <QStringList>

// Where the scene graph that was chosen cannot start (a graphics card whose driver has gone, a backend that this
// machine lacks), Qt would end the process before the first frame, and as Qt picks its scene graph once a process,
// the game cannot change it while running. So the game quits in good order, and the program starts again in its place
// drawing in software.
namespace SceneGraphFallback {

// What the program started again is told, besides the player's own options.
constexpr const char* Option = "draw-in-software";
// What the event loop ends with when the scene graph could not start.
constexpr int ExitToStartAgain = 75;

// Where Qt is to draw with Vulkan, and this machine has no Vulkan driver, Qt crashes rather than report a failure, so
// Vulkan is tried first, and where it fails the software scene graph takes its place, with a line in the log. Called
// after the choice is applied and before the window is made.
void SoftwareInPlaceOfAMissingVulkan();
// From now on a scene graph of `window` that cannot start is logged, told to `failed`, and ends the event loop with
// ExitToStartAgain.
void Watch(QQuickWindow& window, std::function<void()> failed);
// Replaces this process with the program, given `arguments` (the program's name first) and Option. Returns only where
// that fails, with the reason.
QString StartAgainInSoftware(const QStringList& arguments);

} // namespace SceneGraphFallback
