#pragma once

// Opening the display: the window system chosen before Qt picks its
// platform, and a clear word where there is no display at all.

#include <memory>

#include "shell/session_choice.h"

class QApplication;

namespace orvalen {

// Gathers what the session offers, and asks Qt for the platform of the path
// ChooseWindowPath takes.
WindowPath ChooseSession();

// Makes the application object. Where Qt opens no display it would abort
// with words about reinstalling; the program ends instead with
// NoDisplayMessage on standard error and status 1. Qt's own messages while
// it starts are held back until then, so that only that line is left.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);

}  // namespace orvalen
