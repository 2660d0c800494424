/*
 * Ends the program over a fatal error, showing its words in a message box when it can.
 */
#include "platform/fatal_error.h"

#include <QApplication>
#include <QMessageBox>

#include "common/words.h"
#include "shell/standard_ends.h"

namespace orvalen {

void ReportFatalError(const std::string& message) {
    ReportErrorAndEnd(message, [](const std::string& words) {
        // Message boxes need a QApplication.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QMessageBox::critical(nullptr, QString::fromUtf8(ProgramTitle), QString::fromLocal8Bit(words));
    });
}

}  // namespace orvalen
