#include "util/NumberText.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Tests must not depend on the machine's locale: the C locale for the runtime, and full stop and
    // comma as the program's separators unless a test sets others.
    std::setlocale(LC_ALL, "C");
    // The interface language of a program that was not told one follows the system's: the tests, and
    // the programs they start, run on a Russian one unless a test chooses otherwise.
    qputenv("LANGUAGE", "ru");
    QLocale::setDefault(QLocale::c());
    tervo::setSystemSeparators({u'.', u','});
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
