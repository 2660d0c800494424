#include "platform/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "common/words.h"

namespace orvalen {

void ReportFatalError(const std::string& message) {
    std::fprintf(stderr, "orvalen: %s\n", message.c_str());
    std::fflush(stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QString::fromUtf8(ProgramTitle), QString::fromLocal8Bit(message));
    std::_Exit(1);
}

}  // namespace orvalen
