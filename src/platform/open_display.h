#pragma once

// Opening the display: the window system chosen before Qt picks its
// platform, and a clear word where there is no display at all.

#include <memory>

class QApplication;

namespace orvalen {

// Reads the environment and asks Qt for its X11 platform when TakeX11Path
// says so.
void ChooseSession();

// Makes the application object. Where Qt opens no display it would abort
// with words about reinstalling; the program ends instead with
// NoDisplayMessage on standard error and status 1. Qt's own messages while
// it starts are held back until then, so that only that line is left.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);

}  // namespace orvalen
