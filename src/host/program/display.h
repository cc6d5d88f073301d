#pragma once

#include <memory>

#include <QGuiApplication>

// Starts Qt on the player's display. Where there is none, the process ends with one sentence and a failure code, in
// place of Qt's own page of advice and abort.
std::unique_ptr<QGuiApplication> ConnectToDisplay(int& argc, char** argv);
