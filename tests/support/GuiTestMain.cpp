#include "util/NumberText.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

// The window tests need a widget application; like the other suites they fix the locale and the
// number separators so that nothing depends on the machine.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    tervo::setSystemSeparators({u'.', u','});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
