#ifndef TESTMAIN_H
#define TESTMAIN_H

// The test programs' main: QtTest's, with one change.  A debug or info line
// of a thread other than the main one is written out here, whole, and not
// handed to QtTest's logger: QtTest prefixes each line with the name of the
// current test function and row, which the main thread changes as it moves
// on, and the device library's threads and the workers, which write such
// lines all the time, read them while they changed and crashed the run now
// and then.  The main thread's lines, and warnings and worse of any thread
// (rare, and what QTest::ignoreMessage is asked to expect), go through
// QtTest as before.
//
// DVR_TEST_MAIN, DVR_TEST_GUILESS_MAIN and DVR_TEST_APPLESS_MAIN stand for
// QtTest's QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN; a test
// with a main of its own calls TestMain::exec in place of QTest::qExec.

#include <QtTest>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace TestMain {

// QTest::qExec with the handler above in front of QtTest's own.
int exec(QObject *test, int argc, char **argv);

} // namespace TestMain

#define DVR_TEST_MAIN_WITH_APP(AppClass, TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QTest::Internal::callInitMain<TestObject>(); \
        AppClass app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return TestMain::exec(&tc, argc, argv); \
    }

#ifdef QT_WIDGETS_LIB
#define DVR_TEST_MAIN(TestObject) DVR_TEST_MAIN_WITH_APP(QApplication, TestObject)
#endif
#define DVR_TEST_GUILESS_MAIN(TestObject) DVR_TEST_MAIN_WITH_APP(QCoreApplication, TestObject)
#define DVR_TEST_APPLESS_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return TestMain::exec(&tc, argc, argv); \
    }

#endif
