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
    QLocale::setDefault(QLocale::c());
    tervo::setSystemSeparators({u'.', u','});
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
