// The yardstick of the command line's start-up (bench/run_benchmarks.sh): the least a Qt Core program
// does, which is to create its application object and end.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    return 0;
}
