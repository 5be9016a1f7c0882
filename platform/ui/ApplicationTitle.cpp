/*
 * Gives the application name, else the executable's file name without its last suffix, and
 * "Application" when no application object exists yet.
 */
#include "ui/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

std::string ApplicationTitle()
{
    if (!QCoreApplication::instance()) return "Application";
    QString title = QCoreApplication::applicationName();
    if (title.isEmpty())
        title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return title.toStdString();
}
