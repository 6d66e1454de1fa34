// The date and time fields: lock mode, section walk and date or clock
// arithmetic on the current section.
#include <QLineEdit>
#include <QtTest>

#include "tdate.h"
#include "ttime.h"
#include "viewfixture.h"
#include "windowpointer.h"
#include "testmain.h"

// Steps TDate and TTime fields through their keys and checks the value, the current section and
// the lock after each key. Most tests build a fresh field without a window, lock it with
// setLock(1), choose a section and call isLock(key) directly; a result of 1 means the field used
// the key, 0 that it is left to the owner. The pointer and key press tests show a window instead,
// because they depend on real events and focus. Throughout, m_lock and the read-only state are
// opposites: a locked field is not read-only, an unlocked one is.
class TstDateTime : public QObject
{
    Q_OBJECT
private slots:
    void dateStep_data();
    void dateStep();
    void timeStep_data();
    void timeStep();
    void unlockedLeavesEveryKey();
    void sectionWalkWraps_data();
    void sectionWalkWraps();
    void lockedKeys_data();
    void lockedKeys();
    void escapeUnlocks();
    void wheelUsesDirectionOnly();
    void pointerLocksAndUnlocks();
    void keyPressOnFieldLocks();
};

// Sections and keys are cast to int because QFETCH must name exactly the type its column was added
// with.
void TstDateTime::dateStep_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("to");
    // 2024 is a leap year, so one day before 1 March is 29 February, not the 28th.
    QTest::newRow("day back into leap February") << QDate(2024, 3, 1) << (int)QDateTimeEdit::DaySection
                                                 << (int)Qt::Key_Down << QDate(2024, 2, 29);
    QTest::newRow("day past month end") << QDate(2024, 1, 31) << (int)QDateTimeEdit::DaySection
                                        << (int)Qt::Key_Up << QDate(2024, 2, 1);
    QTest::newRow("day past year end") << QDate(2024, 12, 31) << (int)QDateTimeEdit::DaySection
                                       << (int)Qt::Key_Up << QDate(2025, 1, 1);
    // There is no 31 February, so the day is cut to the month's last one, 29 in 2024, and does not
    // spill over into March.
    QTest::newRow("month from 31st") << QDate(2024, 1, 31) << (int)QDateTimeEdit::MonthSection
                                     << (int)Qt::Key_Up << QDate(2024, 2, 29);
    // The month carries into the year: January less one is December 2023, with the day kept at 15.
    QTest::newRow("month back across year") << QDate(2024, 1, 15) << (int)QDateTimeEdit::MonthSection
                                            << (int)Qt::Key_Down << QDate(2023, 12, 15);
    // 2025 has no 29 February, so the day is cut to 28.
    QTest::newRow("year from 29 February") << QDate(2024, 2, 29) << (int)QDateTimeEdit::YearSection
                                           << (int)Qt::Key_Up << QDate(2025, 2, 28);
}

void TstDateTime::dateStep()
{
    QFETCH(QDate, from);
    QFETCH(int, section);
    QFETCH(int, key);
    QFETCH(QDate, to);
    TDate f(nullptr);
    // The format has to come before setCurrentSection, since QDateTimeEdit ignores a section its
    // display format does not show.
    f.setDisplayFormat("yyyy/MM/dd");
    f.setDate(from);
    f.setLock(1);
    f.setCurrentSection((QDateTimeEdit::Section)section);
    // The call itself makes the step; the return value only says that the key was used.
    QCOMPARE(f.isLock(key), 1);
    QCOMPARE(f.date(), to);
    // Even when a day step changes the month or year, the section stays, so a repeated key goes on
    // stepping the same unit.
    QCOMPARE((int)f.currentSection(), section);
    QVERIFY(!f.isReadOnly());
}

// The format is a column here because the AM/PM section exists only in a format with AP.
void TstDateTime::timeStep_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<QTime>("to");
    // A time has no date to carry into, so 23:15 plus one hour wraps to 00:15.
    QTest::newRow("hour past midnight") << "HH:mm:ss" << QTime(23, 15, 0) << (int)QDateTimeEdit::HourSection
                                        << (int)Qt::Key_Up << QTime(0, 15, 0);
    // The minute carries instead of wrapping within its section: 10:59:30 plus 60 s is 11:00:30.
    QTest::newRow("minute into next hour") << "HH:mm:ss" << QTime(10, 59, 30) << (int)QDateTimeEdit::MinuteSection
                                           << (int)Qt::Key_Up << QTime(11, 0, 30);
    QTest::newRow("second back past midnight") << "HH:mm:ss" << QTime(0, 0, 0) << (int)QDateTimeEdit::SecondSection
                                               << (int)Qt::Key_Down << QTime(23, 59, 59);
    QTest::newRow("am to pm") << "hh:mm:ss AP" << QTime(9, 0, 0) << (int)QDateTimeEdit::AmPmSection
                              << (int)Qt::Key_Up << QTime(21, 0, 0);
    // Both directions move by 12 hours around the clock: 9 + 12 = 21, and 9 - 12 = -3, which wraps
    // to 21 as well.
    QTest::newRow("am back wraps") << "hh:mm:ss AP" << QTime(9, 0, 0) << (int)QDateTimeEdit::AmPmSection
                                   << (int)Qt::Key_Down << QTime(21, 0, 0);
}

void TstDateTime::timeStep()
{
    QFETCH(QString, format);
    QFETCH(QTime, from);
    QFETCH(int, section);
    QFETCH(int, key);
    QFETCH(QTime, to);
    TTime f(nullptr);
    f.setDisplayFormat(format);
    f.setTime(from);
    f.setLock(1);
    f.setCurrentSection((QDateTimeEdit::Section)section);
    QCOMPARE(f.isLock(key), 1);
    QCOMPARE(f.time(), to);
    QCOMPARE((int)f.currentSection(), section);
}

void TstDateTime::unlockedLeavesEveryKey()
{
    TDate d(nullptr);
    TTime t(nullptr);
    const QDate date = d.date();
    // 14 and 15 are the jog codes that walk the sections left and right once the field is locked.
    for (int key : {(int)Qt::Key_Enter, (int)Qt::Key_Return, (int)Qt::Key_Up, (int)Qt::Key_Down,
                    (int)Qt::Key_Left, (int)Qt::Key_Right, 14, 15, (int)Qt::Key_Escape, (int)Qt::Key_5}) {
        QCOMPARE(d.isLock(key), 0);
        QCOMPARE(t.isLock(key), 0);
    }
    QCOMPARE(d.m_lock, 0);
    // Catches a key that is reported as unused but has still stepped the date.
    QCOMPARE(d.date(), date);
    QVERIFY(d.isReadOnly());
}

// The walk follows the order of the format, year, month, day, and joins its ends: right from day
// gives year, left from year gives day.
void TstDateTime::sectionWalkWraps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right on last") << (int)QDateTimeEdit::DaySection << (int)Qt::Key_Right << (int)QDateTimeEdit::YearSection;
    QTest::newRow("left on first") << (int)QDateTimeEdit::YearSection << (int)Qt::Key_Left << (int)QDateTimeEdit::DaySection;
    QTest::newRow("jog right on last") << (int)QDateTimeEdit::DaySection << 15 << (int)QDateTimeEdit::YearSection;
    QTest::newRow("jog left on first") << (int)QDateTimeEdit::YearSection << 14 << (int)QDateTimeEdit::DaySection;
    QTest::newRow("right in the middle") << (int)QDateTimeEdit::YearSection << (int)Qt::Key_Right << (int)QDateTimeEdit::MonthSection;
}

void TstDateTime::sectionWalkWraps()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, to);
    TDate f(nullptr);
    f.setDisplayFormat("yyyy/MM/dd");
    f.setLock(1);
    f.setCurrentSection((QDateTimeEdit::Section)start);
    // The date is read after all the setup, so a difference at the end can come only from the walk
    // key.
    const QDate date = f.date();
    QCOMPARE(f.isLock(key), 1);
    QCOMPARE((int)f.currentSection(), to);
    QCOMPARE(f.date(), date);
}

// A locked field swallows digits without acting on them, while Menu and Tab return 0 and stay with
// the owner.
void TstDateTime::lockedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("used");
    QTest::newRow("digit 0") << (int)Qt::Key_0 << 1;
    QTest::newRow("digit 9") << (int)Qt::Key_9 << 1;
    QTest::newRow("remote 10") << (int)Qt::Key_F30 << 1;
    QTest::newRow("enter") << (int)Qt::Key_Enter << 1;
    QTest::newRow("menu") << (int)Qt::Key_Menu << 0;
    QTest::newRow("tab") << (int)Qt::Key_Tab << 0;
}

void TstDateTime::lockedKeys()
{
    QFETCH(int, key);
    QFETCH(int, used);
    TTime f(nullptr);
    f.setDisplayFormat("HH:mm:ss");
    // The three sections hold different values away from their limits, so a stray step or a typed
    // digit would show in any of them.
    f.setTime(QTime(12, 34, 56));
    f.setLock(1);
    QCOMPARE(f.isLock(key), used);
    QCOMPARE(f.time(), QTime(12, 34, 56));
    QCOMPARE(f.m_lock, 1);
}

void TstDateTime::escapeUnlocks()
{
    for (int key : {(int)Qt::Key_Escape, (int)Qt::Key_Backspace}) {
        TDate f(nullptr);
        f.setLock(1);
        // The key that unlocks is itself used up, so one press does not also act on the owner.
        QCOMPARE(f.isLock(key), 1);
        QCOMPARE(f.m_lock, 0);
        QVERIFY(f.isReadOnly());
        // The next Escape is the owner's.
        QCOMPARE(f.isLock(key), 0);
    }
}

void TstDateTime::wheelUsesDirectionOnly()
{
    TDate f(nullptr);
    f.setDisplayFormat("yyyy/MM/dd");
    f.setDate(QDate(2024, 5, 10));
    f.setCurrentSection(QDateTimeEdit::DaySection);
    // The size of the step is dropped and its sign kept: 5 moves the 10th to the 11th, -3 moves it
    // back by one, and 0 moves nothing.
    f.stepBy(5);
    QCOMPARE(f.date(), QDate(2024, 5, 11));
    f.stepBy(-3);
    QCOMPARE(f.date(), QDate(2024, 5, 10));
    f.stepBy(0);
    QCOMPARE(f.date(), QDate(2024, 5, 10));
}

// The pointer locks the field, with the focus, when it moves over it, and
// unlocks it when it leaves.  A window that comes or goes over a resting
// pointer has the window system report the pointer over the field: the
// field takes nothing until the pointer's next movement.
void TstDateTime::pointerLocksAndUnlocks()
{
    QWidget top;
    top.resize(200, 60);
    TTime f(&top);
    f.setDisplayFormat("HH:mm:ss");
    f.setGeometry(10, 10, 120, 30);
    QLineEdit other(&top);
    other.setGeometry(140, 10, 50, 30);
    showActive(&top);
    // Another widget holds the focus first, so that the checks on f's focus show what the pointer
    // did.
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    WindowPointer::restsOn(&f);
    QCoreApplication::processEvents();
    QCOMPARE(f.m_lock, 0);
    QVERIFY(f.isReadOnly());
    QVERIFY(!f.hasFocus());
    WindowPointer::movesOnto(&f, f.rect().center() + QPoint(1, 0));
    QCOMPARE(f.m_lock, 1);
    QVERIFY(!f.isReadOnly());
    QTRY_VERIFY(f.hasFocus());
    // The hour is current when the field locks, so one step right reaches the minute.
    QCOMPARE(f.isLock(Qt::Key_Right), 1);
    QCOMPARE((int)f.currentSection(), (int)QDateTimeEdit::MinuteSection);
    // The point (190, 50) lies outside both children, so the pointer leaves f without landing on
    // the other field.
    WindowPointer::moves(&top, top.mapToGlobal(QPoint(190, 50)));
    QCOMPARE(f.m_lock, 0);
    QVERIFY(f.isReadOnly());
    QVERIFY(!f.hasFocus());
    // The section in use when the pointer left is the one taken up again.
    QCOMPARE((int)f.m_section, (int)QDateTimeEdit::MinuteSection);
    QCOMPARE(f.isLock(Qt::Key_Up), 0);
}

void TstDateTime::keyPressOnFieldLocks()
{
    QWidget top;
    top.resize(200, 60);
    TDate f(&top);
    f.setDisplayFormat("yyyy/MM/dd");
    f.setDate(QDate(2024, 5, 10));
    f.setGeometry(10, 10, 120, 30);
    showActive(&top);
    // On an unlocked field the key press only locks; the date is still 10 May when the next key
    // arrives.
    sendKey(&f, Qt::Key_Space);
    QCOMPARE(f.m_lock, 1);
    // Typing never edits the text.
    sendKey(&f, Qt::Key_7);
    QCOMPARE(f.date(), QDate(2024, 5, 10));
    // Locking left the first section of the format current, the year, so Up gives 2025 and not
    // another day.
    sendKey(&f, Qt::Key_Up);
    QCOMPARE(f.date(), QDate(2025, 5, 10));
    sendKey(&f, Qt::Key_Escape);
    QCOMPARE(f.m_lock, 0);
    QVERIFY(f.isReadOnly());
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it.
DVR_TEST_MAIN(TstDateTime)
#include "tst_datetime.moc"
