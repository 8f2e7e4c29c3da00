/*
 * Runs the command line against standard output and error, printing the usage text and exiting
 * with 0 when no command was given.
 */
#include "app/CommandLine.h"
#include "util/QixUtils.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tervo::initSystemSeparatorsFromLocale();

    QTextStream out(stdout);
    QTextStream err(stderr);
    tervo::CommandLine commandLine(QCoreApplication::arguments());
    if (const std::optional<int> code = commandLine.run(out, err))
        return *code;
    out << tervo::CommandLine::usage();
    return 0;
}
