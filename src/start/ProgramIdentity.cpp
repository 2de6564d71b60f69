#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>

void setProgramIdentity()
{
    QApplication::setApplicationName(QStringLiteral("QOR"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(QStringLiteral("Q"));
    // Lets Wayland desktops match the windows with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("qor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/qor.ico")));
}
