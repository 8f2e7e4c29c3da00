// tervo_save_skin_index DATA_FOLDER N [USER_FILE]: loads the configuration of the data folder (with the
// user's file USER_FILE read over it) as the desktop program does, sets the skin to N and saves it as
// the program does at exit. The interrupted-write tests run it under the rename killer; exit code 0
// when the save succeeded.

#include "cli/ConsoleUserInterface.h"
#include "config/Configuration.h"
#include "config/DataLocation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4)
        return 2;
    QTextStream err(stderr);
    tervo::ConsoleUserInterface ui(&err);
    tervo::Configuration config;
    config.LoadConfiguration(
        tervo::DataLocation{arguments[1], QStringLiteral("tervo"), arguments.value(3, QString())}, ui);
    config.SkinIndex = arguments[2].toInt();
    return config.SaveChoices(ui) ? 0 : 1;
}
